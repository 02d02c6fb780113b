/*
 * Coordinates the list: taps and view events come in from the view and the data source, loading
 * goes to the interactor, and navigation goes to the wireframe. Loaded pages are added to the data
 * source, which reports changes back through reloadData. The filter in force is kept by the
 * interactor and not here, so each filter change passes through restart, which brings the rows,
 * the header and the loading into step. The view may be absent, so it is checked before each use.
 */
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/MiniFuturesPresenter.h"

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/DataSource/MiniFuturesDataSource.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/Interactor/MiniFuturesInteractorInput.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesWireframe.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesViewInterface.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"

MiniFuturesPresenter::MiniFuturesPresenter(std::shared_ptr<MiniFuturesInteractorInput> interactor,
                                           std::shared_ptr<MiniFuturesWireframe> wireframe,
                                           std::shared_ptr<MiniFuturesDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

MiniFuturesPresenter::~MiniFuturesPresenter() = default;

void MiniFuturesPresenter::setUserInterface(MiniFuturesViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void MiniFuturesPresenter::viewDidSetup()
{
    if (MiniFuturesViewInterface* view = userInterface_.get()) {
        view->showNetworkActivity(true);
    }
    // Gives the header its state without a filter before any page has arrived.
    dataSource_->updateHeader(std::nullopt);
    interactor_->loadMiniFutures();
}

void MiniFuturesPresenter::backSelected()
{
    wireframe_->close(true);
}

void MiniFuturesPresenter::loadNextPage()
{
    interactor_->loadMiniFutures();
}

void MiniFuturesPresenter::miniFutureSelected(const MiniFutureDomainModel& miniFuture)
{
    wireframe_->openMiniFutureDetails(miniFuture.id);
}

void MiniFuturesPresenter::filterApplied(const MiniFuturesFilterDomainModel& filter)
{
    restart(filter);
}

// Shared by an applied filter, a saved filter and a reset; no value means no filter.
void MiniFuturesPresenter::restart(const std::optional<MiniFuturesFilterDomainModel>& filter)
{
    if (MiniFuturesViewInterface* view = userInterface_.get()) {
        view->showNetworkActivity(true);
    }
    // The old rows go before the new load is started, so that pages of the new filter are never
    // added below rows of the previous one.
    dataSource_->removeAll();
    dataSource_->updateHeader(filter);
    interactor_->applyFilter(filter);
}

std::optional<K::MiniFutures::ModuleType> MiniFuturesPresenter::moduleType() const
{
    return interactor_->moduleType();
}

// Both need the kind: the interactor for its requests, the data source for the wording of the
// header's filter text. Set it before viewDidSetup, which builds the header and starts loading.
void MiniFuturesPresenter::setModuleType(K::MiniFutures::ModuleType type)
{
    interactor_->setModuleType(type);
    dataSource_->setModuleType(type);
}

std::optional<QString> MiniFuturesPresenter::productId() const
{
    return interactor_->productId();
}

void MiniFuturesPresenter::setProductId(const QString& productId)
{
    interactor_->setProductId(productId);
}

void MiniFuturesPresenter::didLoadMiniFutures(const std::vector<MiniFutureDomainModel>& miniFutures)
{
    if (MiniFuturesViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
        view->showNetworkActivity(false);
        // The page just received decides: an empty page after full ones shows the text behind the rows.
        view->setEmptyViewHidden(!miniFutures.empty());
    }
    // The rows are added after the view's state is set, so a reload this causes finds the
    // indicator off and the empty text already decided.
    dataSource_->add(miniFutures);
}

// Rows already shown stay, and the empty text is left as it was, since a failure says nothing
// about whether there are mini-futures.
void MiniFuturesPresenter::didFailLoading(const ErrorBuilder& error)
{
    if (MiniFuturesViewInterface* view = userInterface_.get()) {
        view->showNetworkActivity(false);
        view->showError(error);
    }
}

// Applying the saved filter starts the loading again through the interactor, just as a filter
// chosen by the user does.
void MiniFuturesPresenter::didLoadSavedFilter(const MiniFuturesFilterDomainModel& filter)
{
    restart(filter);
}

void MiniFuturesPresenter::reloadData()
{
    if (MiniFuturesViewInterface* view = userInterface_.get()) {
        view->reloadData();
    }
}

void MiniFuturesPresenter::filtersSelected()
{
    std::optional<MiniFuturesFilterDomainModel> filter = interactor_->filterModel();
    if (!filter) {
        // Works on a local copy: the prefilled underlying does not become the interactor's filter
        // unless the filter screen hands it back through filterApplied.
        filter.emplace();
        if (const std::optional<QString> product = interactor_->productId()) {
            filter->productFilterModel = ProductFilterModel { *product, QString() };
        }
    }
    // May run only after a login, so it holds the wireframe and this presenter weakly and keeps
    // its own copies of the filter and the kind as they were at the tap. If the wireframe is gone
    // by then, nothing opens.
    const auto open = [wireframe = std::weak_ptr<MiniFuturesWireframe>(wireframe_), filter = *filter,
                       moduleType = interactor_->moduleType(), delegate = weak_from_this()] {
        if (const auto target = wireframe.lock()) {
            target->openFilter(filter, moduleType, delegate);
        }
    };
    if (StoredSettings::isSubscriber()) {
        open();
    } else if (ui::ViewController* list = wireframe_->viewController()) {
        // The login needs a controller to start from; without one the tap has no effect.
        wireframe_->requiredAuthorizationWireframe()->performAuthorized(list, open);
    }
}

// Clears only the filter; the product id given through setProductId stays set in the interactor.
void MiniFuturesPresenter::filtersReset()
{
    restart(std::nullopt);
}
