/*
 * Passes view events to the interactor, and the interactor's results to the data source, which
 * writes them into the storages the view shows. Requests come back the other way: the data source
 * asks for a reload or for details, and these go on to the view or the wireframe. The view may be
 * absent, so each call to it is guarded, while data still reaches the data source without it.
 */
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListPresenter.h"

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSource.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/Interactor/UnderlyingsListInteractorInput.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListWireframe.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListView.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListViewInterface.h"
#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/TableView.h"

UnderlyingsListPresenter::UnderlyingsListPresenter(std::shared_ptr<UnderlyingsListInteractorInput> interactor,
                                                   std::shared_ptr<UnderlyingsListWireframe> wireframe,
                                                   std::shared_ptr<UnderlyingsListDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

void UnderlyingsListPresenter::setUserInterface(UnderlyingsListViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

UnderlyingsListPresenter::~UnderlyingsListPresenter() = default;

// Also runs on each reappearance, through viewStateChanged(), so it must stand being called
// repeatedly. The indicator goes up before the load starts, so an answer that comes at once can
// still take it down.
void UnderlyingsListPresenter::viewDidSetup()
{
    if (UnderlyingsListViewInterface* view = userInterface_.get()) {
        view->showLoading(true);
    }
    interactor_->loadData();
}

void UnderlyingsListPresenter::viewStateChanged(bool isDisappearing)
{
    // Set before loading or stopping, so the interactor already knows the new state when either
    // call reaches it.
    interactor_->setShown(!isDisappearing);
    if (isDisappearing) {
        interactor_->stopUpdates();
    } else {
        viewDidSetup();
    }
}

void UnderlyingsListPresenter::didSelectProduct(const QString& id)
{
    // The interactor may have no index id yet; the check before the dereference then sends the tap
    // to the share's details. With index id "5", a tap on "5" opens the index and a tap on "7"
    // opens a share.
    const std::optional<QString> indexId = interactor_->indexId();
    openDetails(indexId && *indexId == id ? K::StockDetails::ModuleType::indexInfo(id)
                                          : K::StockDetails::ModuleType::underlyingInfo(id));
}

// Shared by both kinds of load, so whichever arrives first ends the loading state. A failure does
// not come through here and leaves the loaded-once mark untouched.
void UnderlyingsListPresenter::didLoadSomething()
{
    if (UnderlyingsListViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
        view->showLoading(false);
    }
}

void UnderlyingsListPresenter::didLoadUnderlyings(const std::vector<UnderlyingDomainModel>& underlyings,
                                                  const IndexDomainModel& index)
{
    didLoadSomething();
    dataSource_->setUnderlyings(underlyings, index);
}

void UnderlyingsListPresenter::didLoadCandlesticks(const std::vector<CandlestickDomainModel>& candlesticks,
                                                   const std::optional<CandlestickDomainModel>& indexCandlestick,
                                                   double min, double max)
{
    didLoadSomething();
    dataSource_->setCandlesticks(candlesticks, indexCandlestick, min, max);
}

void UnderlyingsListPresenter::didFailLoading(const ErrorBuilder& error)
{
    if (UnderlyingsListViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

void UnderlyingsListPresenter::receiveProductUpdates(const std::vector<ProductUpdateModel>& updates)
{
    // The sort setting is read for each batch, so a change to it takes effect with the next one.
    dataSource_->applyProductUpdates(updates, ProductSorting::isByPriceChange());
}

void UnderlyingsListPresenter::receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates)
{
    dataSource_->applyCandlestickUpdates(updates, ProductSorting::isByPriceChange());
}

void UnderlyingsListPresenter::receiveCandlesticks(const std::vector<CandlestickUpdateModel>& candlesticks, double min,
                                                   double max)
{
    // Unlike receiveCandlestickUpdates(), this brings the axis bounds too, and the data source
    // decides from them whether the whole table must be redrawn.
    dataSource_->applyCandlesticks(candlesticks, ProductSorting::isByPriceChange(), min, max);
}

void UnderlyingsListPresenter::receiveIndexUpdate(const ProductUpdateModel& update)
{
    dataSource_->applyIndexUpdate(update);
}

bool UnderlyingsListPresenter::isParentOnTop() const
{
    const UnderlyingsListViewInterface* view = userInterface_.get();
    // Without a view the answer is false.
    return view && view->isParentOnTop();
}

void UnderlyingsListPresenter::reloadCollectionView()
{
    if (UnderlyingsListViewInterface* view = userInterface_.get()) {
        view->reloadCollectionView();
    }
}

void UnderlyingsListPresenter::reloadTableView()
{
    if (UnderlyingsListViewInterface* view = userInterface_.get()) {
        view->reloadTableView();
    }
}

void UnderlyingsListPresenter::openDetails(const K::StockDetails::ModuleType& moduleType)
{
    wireframe_->openDetails(moduleType);
}
