/*
 * Stands between the warrants list's view, its rows and header in the data source, and the loading
 * in the interactor. Loads start from the view's setup, from scrolling or from a changed filter,
 * and end in didLoadWarrants or didFailLoading, which turn the network activity off. The filter,
 * the list's kind and the product live in the interactor and are read from there on demand, so no
 * copy here can go stale. The view is looked up anew for each use and skipped when it is gone,
 * while rows and loading carry on without it.
 */
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/WarrantsPresenter.h"

#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/DataSource/WarrantsDataSource.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractorInput.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsViewInterface.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsWireframe.h"

WarrantsPresenter::WarrantsPresenter(std::shared_ptr<WarrantsInteractorInput> interactor,
                                     std::shared_ptr<WarrantsWireframe> wireframe,
                                     std::shared_ptr<WarrantsDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

WarrantsPresenter::~WarrantsPresenter() = default;

void WarrantsPresenter::setUserInterface(WarrantsViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void WarrantsPresenter::viewDidSetup()
{
    if (WarrantsViewInterface* view = userInterface_.get()) {
        view->showNetworkActivity(true);
    }
    // The header is filled before the first load, without a filter text; a saved filter that
    // arrives later replaces it through restart().
    dataSource_->updateHeader(std::nullopt);
    interactor_->loadWarrants();
}

void WarrantsPresenter::backSelected()
{
    wireframe_->close(true);
}

void WarrantsPresenter::loadNextPage()
{
    // Can be called repeatedly while scrolling: the interactor ignores the call when no page is
    // due or one is still under way.
    interactor_->loadWarrants();
}

void WarrantsPresenter::warrantSelected(const WarrantDomainModel& warrant)
{
    wireframe_->openWarrantDetails(warrant.id);
}

void WarrantsPresenter::filterApplied(const FilterDomainModel& filter)
{
    restart(filter);
}

// Shared by the filter screen, the saved filter and the reset; std::nullopt means no filter.
void WarrantsPresenter::restart(const std::optional<FilterDomainModel>& filter)
{
    if (WarrantsViewInterface* view = userInterface_.get()) {
        view->showNetworkActivity(true);
    }
    // Rows and header are cleared before the interactor starts again, so a page of the new filter
    // is never added below rows of the old one or wiped after it arrives.
    dataSource_->removeAll();
    dataSource_->updateHeader(filter);
    interactor_->applyFilter(filter);
}

std::optional<K::Warrants::ModuleType> WarrantsPresenter::moduleType() const
{
    return interactor_->moduleType();
}

void WarrantsPresenter::setModuleType(K::Warrants::ModuleType type)
{
    // Both need the kind: the interactor for what it requests and the data source for what the
    // list shows. Setting one alone would let them disagree.
    interactor_->setModuleType(type);
    dataSource_->setModuleType(type);
}

std::optional<QString> WarrantsPresenter::productId() const
{
    return interactor_->productId();
}

void WarrantsPresenter::setProductId(const QString& productId)
{
    interactor_->setProductId(productId);
}

std::optional<FilterDomainModel> WarrantsPresenter::filter() const
{
    return interactor_->filterModel();
}

void WarrantsPresenter::applyFilter(const FilterDomainModel& filter)
{
    // The opener's way in goes straight to the interactor and, unlike restart(), leaves rows,
    // header and network activity as they are.
    interactor_->applyFilter(filter);
}

void WarrantsPresenter::didLoadWarrants(const std::vector<WarrantDomainModel>& warrants)
{
    if (WarrantsViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
        view->showNetworkActivity(false);
        // The page just received decides: an empty page after full ones shows the text behind the rows.
        view->setEmptyViewHidden(!warrants.empty());
    }
    // Pages are appended, so rows of earlier pages stay; this happens even when the view is gone.
    dataSource_->add(warrants);
}

void WarrantsPresenter::didFailLoading(const ErrorBuilder& error)
{
    if (WarrantsViewInterface* view = userInterface_.get()) {
        view->showNetworkActivity(false);
        view->showError(error);
    }
}

void WarrantsPresenter::didLoadSavedFilter(const FilterDomainModel& filter)
{
    // The interactor only reports the saved filter; it comes into force when restart() hands it
    // back through applyFilter().
    restart(filter);
}

void WarrantsPresenter::reloadData()
{
    if (WarrantsViewInterface* view = userInterface_.get()) {
        view->reloadData();
    }
}

void WarrantsPresenter::filtersSelected()
{
    // This is a copy: the product put in below reaches the filter screen but not the interactor,
    // so opening the screen and leaving it changes nothing in the list.
    std::optional<FilterDomainModel> filter = interactor_->filterModel();
    if (!filter) {
        filter.emplace();
        if (const std::optional<QString> product = interactor_->productId()) {
            filter->productFilterModel = ProductFilterModel { *product, QString() };
        }
    }
    // weak_from_this() needs the presenter to be owned by a shared_ptr; otherwise the filter
    // screen would get an empty delegate and the applied filter would be lost.
    wireframe_->openFilter(*filter, interactor_->moduleType(), weak_from_this());
}

void WarrantsPresenter::filtersReset()
{
    restart(std::nullopt);
}
