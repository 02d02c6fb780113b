/*
 * Declares the presenter that the opener configures, the view sends its events to and the
 * interactor answers. It owns the interactor and the wireframe, while its links to the view and to
 * the opener's delegate do not keep those alive. The view has to be set before the opener's
 * settings arrive.
 */
#pragma once

#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/Interactor/LandscapeChartInteractorOutput.h"
#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/LandscapeChartModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class LandscapeChartInteractorInput;
class LandscapeChartViewInterface;
class LandscapeChartWireframe;

class LandscapeChartPresenter : public LandscapeChartModuleInterface,
                                public LandscapeChartInteractorOutput,
                                public std::enable_shared_from_this<LandscapeChartPresenter>
{
public:
    LandscapeChartPresenter(std::shared_ptr<LandscapeChartInteractorInput> interactor,
                            std::shared_ptr<LandscapeChartWireframe> wireframe);

    // Call this before setTabs, configure and setTitle: they hand their values straight to the
    // view, so without one the tabs, the first period and the title are lost.
    void setUserInterface(LandscapeChartViewInterface* userInterface);

    // LandscapeChartModuleInterface
    void viewDidSetup() override { }
    void backSelected() override;
    void setModuleDelegate(std::weak_ptr<LandscapeChartModuleDelegate> delegate) override;
    void setTabs(const std::vector<K::Chart::Period>& tabs) override;
    void configure(const QString& productId, K::Chart::Period period) override;
    void setTitle(const QString& title) override;
    void loadPerformance(K::Chart::Period period) override;

    // LandscapeChartInteractorOutput
    void didLoadPerformance(const ChartDataDomainModel& series) override;
    void didFailToLoadPerformance(const ErrorBuilder& error) override;

private:
    std::shared_ptr<LandscapeChartInteractorInput> interactor_;
    std::shared_ptr<LandscapeChartWireframe> wireframe_;
    WeakUserInterface<LandscapeChartViewInterface> userInterface_;
    // Locked at each use; a delegate that has gone is simply not told.
    std::weak_ptr<LandscapeChartModuleDelegate> moduleDelegate_;
};
