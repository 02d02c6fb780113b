#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/FundsListPresenter.h"

#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/DataSource/FundsListDataSource.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/Interactor/FundsListInteractorInput.h"
#include "Controllers/MainWorkflow/FundsList/FundsListWireframe.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListView.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListViewInterface.h"
#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/TableView.h"

FundsListPresenter::FundsListPresenter(std::shared_ptr<FundsListInteractorInput> interactor,
                                       std::shared_ptr<FundsListWireframe> wireframe,
                                       std::shared_ptr<FundsListDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

void FundsListPresenter::setUserInterface(FundsListViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

FundsListPresenter::~FundsListPresenter() = default;

void FundsListPresenter::viewDidSetup()
{
    if (FundsListViewInterface* view = userInterface_.get()) {
        view->showLoading(true);
    }
    interactor_->loadData();
}

void FundsListPresenter::viewStateChanged(bool isDisappearing)
{
    interactor_->setShown(!isDisappearing);
    if (isDisappearing) {
        interactor_->stopUpdates();
    } else {
        viewDidSetup();
    }
}

void FundsListPresenter::didSelectFund(const QString& id)
{
    wireframe_->openFundDetails(id);
}

void FundsListPresenter::didLoadSomething()
{
    if (FundsListViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
        view->showLoading(false);
    }
}

void FundsListPresenter::didLoadFunds(const std::vector<FundDomainModel>& funds, const TitleDomainModel& title)
{
    didLoadSomething();
    dataSource_->setFunds(funds, title);
}

void FundsListPresenter::didLoadCandlesticks(const std::vector<CandlestickDomainModel>& candlesticks, double min,
                                             double max)
{
    didLoadSomething();
    dataSource_->setCandlesticks(candlesticks, min, max);
}

void FundsListPresenter::didRefreshTitle(const ProductUpdateModel& update)
{
    dataSource_->applyTitleUpdate(update);
}

void FundsListPresenter::didFailLoading(const ErrorBuilder& error)
{
    if (FundsListViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

void FundsListPresenter::receiveProductUpdates(const std::vector<ProductUpdateModel>& updates)
{
    dataSource_->applyProductUpdates(updates, ProductSorting::isByPriceChange());
}

void FundsListPresenter::receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates)
{
    dataSource_->applyCandlestickUpdates(updates, ProductSorting::isByPriceChange());
}

void FundsListPresenter::receiveCandlesticks(const std::vector<CandlestickUpdateModel>& candlesticks, double min,
                                             double max)
{
    dataSource_->applyCandlesticks(candlesticks, ProductSorting::isByPriceChange(), min, max);
}

bool FundsListPresenter::isParentOnTop() const
{
    const FundsListViewInterface* view = userInterface_.get();
    return view && view->isParentOnTop();
}

void FundsListPresenter::reloadCollectionView()
{
    if (FundsListViewInterface* view = userInterface_.get()) {
        view->reloadCollectionView();
    }
}

void FundsListPresenter::reloadTableView()
{
    if (FundsListViewInterface* view = userInterface_.get()) {
        view->reloadTableView();
    }
}
