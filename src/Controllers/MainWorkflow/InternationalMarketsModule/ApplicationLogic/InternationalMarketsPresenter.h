#pragma once

#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/Interactor/InternationalMarketsInteractorOutput.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/InternationalMarketsModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class InternationalMarketsDataSource;
class InternationalMarketsInteractorInput;
class InternationalMarketsViewInterface;
class InternationalMarketsWireframe;

// Connects the indices page's interactor, view controller and data source: loads once the view
// is set up and on every appearance, runs the feed while the page is shown, and opens the details
// of a tapped index that has them.
class InternationalMarketsPresenter : public InternationalMarketsModuleInterface,
                                      public InternationalMarketsInteractorOutput,
                                      public InternationalMarketsDataSourceDelegate
{
public:
    InternationalMarketsPresenter(std::shared_ptr<InternationalMarketsInteractorInput> interactor,
                                  std::shared_ptr<InternationalMarketsWireframe> wireframe,
                                  std::shared_ptr<InternationalMarketsDataSource> dataSource);
    ~InternationalMarketsPresenter() override;

    void setUserInterface(InternationalMarketsViewInterface* userInterface);
    const std::shared_ptr<InternationalMarketsDataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<InternationalMarketsInteractorInput>& interactor() const { return interactor_; }

    // InternationalMarketsModuleInterface
    void viewDidSetup() override;
    void viewStateChanged(bool isDisappearing) override;
    void didSelectIndex(const IndexDomainModel& index) override;

    // InternationalMarketsInteractorOutput
    void didLoadIndices(const std::vector<IndexDomainModel>& indices) override;
    void didFailLoading(const ErrorBuilder& error) override;
    void didUpdateLastDate(const QDateTime& date) override;
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) override;
    void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>&) override { }
    void receiveCandlesticks(const std::vector<CandlestickUpdateModel>&, double, double) override { }
    bool isParentOnTop() const override;

    // InternationalMarketsDataSourceDelegate
    void reloadData() override;
    void refreshHeader() override;

private:
    std::shared_ptr<InternationalMarketsInteractorInput> interactor_;
    std::shared_ptr<InternationalMarketsWireframe> wireframe_;
    std::shared_ptr<InternationalMarketsDataSource> dataSource_;
    WeakUserInterface<InternationalMarketsViewInterface> userInterface_;
};
