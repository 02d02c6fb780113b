/*
 * Passes events between the screen, the interactor and the data source. A load starts in
 * viewDidSetup() and returns through didLoadWarrants() or didFail(); loaded rows go to the data
 * source, which answers through reloadData(). Appearances and disappearances switch the feed,
 * whose batches go straight to the data source. The view is held weakly and checked at each use,
 * so a late result is harmless once the screen has gone.
 */
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/MostActivePresenter.h"

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSource.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/Interactor/MostActiveInteractorInput.h"
#include "Controllers/MainWorkflow/MostActiveModule/MostActiveWireframe.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveView.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveViewInterface.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Platform/Widgets/TableView.h"

#include <L10n.h>

MostActivePresenter::MostActivePresenter(std::shared_ptr<MostActiveInteractorInput> interactor,
                                         std::shared_ptr<MostActiveWireframe> wireframe,
                                         std::shared_ptr<MostActiveDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

void MostActivePresenter::setUserInterface(MostActiveViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

MostActivePresenter::~MostActivePresenter() = default;

void MostActivePresenter::viewDidSetup()
{
    if (MostActiveViewInterface* view = userInterface_.get()) {
        // Shown before the request, so that the result, however soon it comes, is what hides it.
        view->showLoading(true);
    }
    interactor_->loadWarrants();
}

void MostActivePresenter::backSelected()
{
    wireframe_->close(true);
}

void MostActivePresenter::viewStateChanged(bool isDisappearing)
{
    // The interactor learns the visibility first, because a hidden tab starts no feed and the
    // calls below depend on that state.
    interactor_->setShown(!isDisappearing);
    if (isDisappearing) {
        interactor_->stopUpdates();
        return;
    }
    // A list left dead by a failed first load is asked for again.
    if (!interactor_->hasWarrants() && !interactor_->isLoading()) {
        viewDidSetup();
    }
    // Has no effect while no list has arrived. In that case the interactor starts the feed itself
    // when the list comes.
    interactor_->startUpdates();
}

void MostActivePresenter::didSelectWarrant(const QString& id)
{
    wireframe_->openWarrantDetails(id);
}

void MostActivePresenter::didLoadWarrants(const std::vector<WarrantDomainModel>& warrants)
{
    if (MostActiveViewInterface* view = userInterface_.get()) {
        // The view's state is settled before the rows are replaced, since setWarrants() ends in
        // reloadData(). An empty list unhides the empty view; a list with one warrant or more
        // hides it.
        view->showLoading(false);
        view->setDataLoadedOnce(true);
        view->setEmptyViewHidden(!warrants.empty());
    }
    dataSource_->setWarrants(warrants);
}

void MostActivePresenter::didFail(const ErrorBuilder& error)
{
    // The data source is not touched, so rows that were already there stay.
    if (MostActiveViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

void MostActivePresenter::receiveProductUpdates(const std::vector<ProductUpdateModel>& updates)
{
    dataSource_->update(updates);
}

bool MostActivePresenter::isViewOnTop() const
{
    const MostActiveViewInterface* view = userInterface_.get();
    // Without a view the answer is false, which the interactor hands on to the feed.
    return view && view->isTopViewController();
}

void MostActivePresenter::reloadData()
{
    if (MostActiveViewInterface* view = userInterface_.get()) {
        view->reloadData();
    }
}

std::optional<QString> MostActivePresenter::emptyViewText() const
{
    return L10n::placeholderEmptyWarrantsTitle();
}
