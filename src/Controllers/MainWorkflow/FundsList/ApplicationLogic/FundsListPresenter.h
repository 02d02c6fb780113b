#pragma once

#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/DataSource/FundsListDataSourceDelegate.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/FundsListModuleInterface.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/Interactor/FundsListInteractorOutput.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class FundsListDataSource;
class FundsListInteractorInput;
class FundsListViewInterface;
class FundsListWireframe;

// Connects the fund list's interactor, view controller and data source: loads on every
// appearance, stops on every disappearance, and hands results and batches to the data source in
// the order the stored setting asks for.
class FundsListPresenter : public FundsListModuleInterface,
                           public FundsListInteractorOutput,
                           public FundsListDataSourceDelegate
{
public:
    FundsListPresenter(std::shared_ptr<FundsListInteractorInput> interactor,
                       std::shared_ptr<FundsListWireframe> wireframe, std::shared_ptr<FundsListDataSource> dataSource);
    ~FundsListPresenter() override;

    void setUserInterface(FundsListViewInterface* userInterface);
    const std::shared_ptr<FundsListDataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<FundsListInteractorInput>& interactor() const { return interactor_; }

    // FundsListModuleInterface
    void viewDidSetup() override;
    void viewStateChanged(bool isDisappearing) override;
    void didSelectFund(const QString& id) override;

    // FundsListInteractorOutput
    void didLoadFunds(const std::vector<FundDomainModel>& funds, const TitleDomainModel& title) override;
    void didLoadCandlesticks(const std::vector<CandlestickDomainModel>& candlesticks, double min, double max) override;
    void didRefreshTitle(const ProductUpdateModel& update) override;
    void didFailLoading(const ErrorBuilder& error) override;
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) override;
    void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates) override;
    void receiveCandlesticks(const std::vector<CandlestickUpdateModel>& candlesticks, double min, double max) override;
    bool isParentOnTop() const override;

    // FundsListDataSourceDelegate
    void reloadCollectionView() override;
    void reloadTableView() override;

private:
    void didLoadSomething();

    std::shared_ptr<FundsListInteractorInput> interactor_;
    std::shared_ptr<FundsListWireframe> wireframe_;
    std::shared_ptr<FundsListDataSource> dataSource_;
    WeakUserInterface<FundsListViewInterface> userInterface_;
};
