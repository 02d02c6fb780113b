/*
 * Turns the page's events into interactor and wireframe calls, and the interactor's answers into
 * view calls. Set-up shows the loading indicator and asks for the warrant; whichever answer comes
 * (a warrant, none or a failure) hides it again. The buttons read the warrant back from the
 * interactor when they need it. The view pointer is tested before use, because an answer may come
 * when there is no view to write to.
 */
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/WarrantDetailsPresenter.h"

#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/DataSource/WarrantDetailsDataSource.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/Interactor/WarrantDetailsInteractorInput.h"
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsWireframe.h"

WarrantDetailsPresenter::WarrantDetailsPresenter(std::shared_ptr<WarrantDetailsInteractorInput> interactor,
                                                 std::shared_ptr<WarrantDetailsWireframe> wireframe,
                                                 std::shared_ptr<WarrantDetailsDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

// The screen's events

void WarrantDetailsPresenter::viewDidSetup()
{
    if (auto* view = userInterface_.get()) {
        view->showLoading(true);
    }
    interactor_->loadWarrant();
}

void WarrantDetailsPresenter::backSelected()
{
    wireframe_->close(true);
}

void WarrantDetailsPresenter::viewStateChanged(bool isDisappearing)
{
    if (isDisappearing) {
        interactor_->stopUpdates();
    } else {
        interactor_->startUpdates();
    }
}

void WarrantDetailsPresenter::watchlistSelected()
{
    // The action may run only after a login, by when the page can be gone. The weak pointer keeps
    // a waiting action from holding the presenter alive, and it needs the presenter to be owned by
    // a shared_ptr.
    std::weak_ptr<WarrantDetailsPresenter> weakSelf = weak_from_this();
    wireframe_->performAuthorized([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->toggleWatchlist();
        }
    });
}

void WarrantDetailsPresenter::toggleWatchlist()
{
    auto* view = userInterface_.get();
    if (view) {
        view->showLoading(true);
    }
    // Read when the action runs, not when the button was tapped, so a warrant or flag that changed
    // during the login counts.
    const std::optional<WarrantDomainModel>& warrant = interactor_->warrant();
    // No warrant or no flag: nothing goes out, and the indicator goes again at once.
    if (!warrant || !warrant->isInWatchList) {
        if (view) {
            view->showLoading(false);
        }
        return;
    }
    // True sends a removal, false an addition. The button keeps its state and the indicator stays
    // up until didChangeWatchlistState() or didFail() answers.
    if (*warrant->isInWatchList) {
        interactor_->removeFromWatchlist(warrant->id);
    } else {
        interactor_->addToWatchlist(warrant->id);
    }
}

void WarrantDetailsPresenter::setAlertSelected()
{
    // Before a warrant is loaded the tap does nothing. The editor gets this presenter as a weak
    // delegate and reports back through didSaveAlerts().
    if (const std::optional<WarrantDomainModel>& warrant = interactor_->warrant()) {
        wireframe_->openSetAlert(K::AlertModuleType::warrant(*warrant), weak_from_this());
    }
}

void WarrantDetailsPresenter::didSaveAlerts()
{
    // The service put the warrant on the watchlist with its alerts.
    interactor_->markInWatchList();
    if (auto* view = userInterface_.get()) {
        view->setWatchlistSelected(true);
    }
}

// The interactor's answers

void WarrantDetailsPresenter::didLoadWarrant(const WarrantDomainModel& warrant)
{
    auto* view = userInterface_.get();
    if (view) {
        view->setDataLoadedOnce(true);
        view->showLoading(false);
    }
    // The rows are filled even without a view; what follows only writes to the screen.
    dataSource_->setup(warrant);
    if (!view) {
        return;
    }
    view->showTitles(warrant.title, warrant.parentName.value_or(QString()));
    // An unknown flag shows the button unselected, and toggleWatchlist() then sends nothing.
    view->setWatchlistSelected(warrant.isInWatchList.value_or(false));
    // An empty optional equals neither value, so the dereference below has a category. Other
    // categories get no badge.
    if (warrant.categoryType == K::CategoryType::knockOut || warrant.categoryType == K::CategoryType::range) {
        view->showCategory(*warrant.categoryType);
    }
    if (warrant.strikeType) {
        view->showStrikeType(*warrant.strikeType);
    }
}

void WarrantDetailsPresenter::didLoadNoWarrant()
{
    if (auto* view = userInterface_.get()) {
        view->showLoading(false);
    }
}

void WarrantDetailsPresenter::didChangeWatchlistState(bool isInWatchList)
{
    if (auto* view = userInterface_.get()) {
        view->showLoading(false);
        view->setWatchlistSelected(isInWatchList);
    }
}

void WarrantDetailsPresenter::didFail(const ErrorBuilder& error)
{
    if (auto* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

bool WarrantDetailsPresenter::isViewOnTop() const
{
    auto* view = userInterface_.get();
    return view && view->isTopViewController();
}

void WarrantDetailsPresenter::receiveProductUpdates(const std::vector<ProductUpdateModel>& updates)
{
    // Every update in arrival order; each changed row is bound once for the batch.
    dataSource_->update(updates);
}
