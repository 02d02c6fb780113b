/*
 * Declares the presenter at the centre of the performance page, which takes calls from the detail
 * page, the interactor, the data source, the view and the full-screen chart through one interface
 * each. It shares ownership of the interactor, wireframe and data source, and reaches the view
 * through a holder that can be empty. The view is set after construction, so the presenter has to
 * work without one.
 */
#pragma once

#include "Controllers/MainWorkflow/LandscapeChart/LandscapeChartModuleDelegate.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/DataSource/PerformanceDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/Interactor/PerformanceInteractorOutput.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/PerformanceModuleInterface.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceControllerDelegate.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class PerformanceDataSource;
class PerformanceInteractorInput;
class PerformanceViewInterface;
class PerformanceWireframe;

// Must be owned by a shared_ptr: didTapExpand calls shared_from_this to hand itself to the
// full-screen chart as its delegate, which throws without such an owner.
class PerformancePresenter : public PerformanceModuleInterface,
                             public PerformanceInteractorOutput,
                             public PerformanceDataSourceDelegate,
                             public PerformanceControllerDelegate,
                             public LandscapeChartModuleDelegate,
                             public std::enable_shared_from_this<PerformancePresenter>
{
public:
    PerformancePresenter(std::shared_ptr<PerformanceInteractorInput> interactor,
                         std::shared_ptr<PerformanceWireframe> wireframe,
                         std::shared_ptr<PerformanceDataSource> dataSource);

    // Separate from the constructor because the wireframe, a constructor argument, is itself built
    // from the view controller.
    void setUserInterface(PerformanceViewInterface* userInterface);
    const std::shared_ptr<PerformanceDataSource>& dataSource() const { return dataSource_; }

    // PerformanceModuleInterface
    void viewDidSetup() override;
    void configure(const K::Performance::ModuleType& type) override;
    void update(const ProductUpdateModel& update) override;
    void setModuleDelegate(std::weak_ptr<PerformanceModuleDelegate> delegate) override;

    // PerformanceInteractorOutput
    void didLoadPerformance(const ChartDataDomainModel& series) override;
    void didFailToLoadPerformance(const ErrorBuilder& error) override;

    // PerformanceDataSourceDelegate (with the chart row's taps)
    void reloadData() override;
    // Called for a tab tap and also when the presenter itself selects a new period on the chart
    // cell.
    void didSelectPeriod(K::Chart::Period period) override;
    void didTapExpand() override;

    // PerformanceControllerDelegate
    void didSelectTopWarrants() override;

    // LandscapeChartModuleDelegate
    void didCloseLandscapeChart(K::Chart::Period period) override;

private:
    // The chart row's cell, when one shows the chart, selects the period as a tab tap would.
    void selectPeriodOnChart(K::Chart::Period period);

    // Holds the current product and period; the presenter keeps no copy of its own and asks for
    // them when needed.
    std::shared_ptr<PerformanceInteractorInput> interactor_;
    std::shared_ptr<PerformanceWireframe> wireframe_;
    std::shared_ptr<PerformanceDataSource> dataSource_;
    // Test get() for null before each use.
    WeakUserInterface<PerformanceViewInterface> userInterface_;
    std::weak_ptr<PerformanceModuleDelegate> moduleDelegate_;
};
