#pragma once

#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartViewDelegate.h"
#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"

#include <memory>

class LandscapeChartModuleInterface;
class LandscapeChartView;

// The full-screen chart, presented over everything. It asks for landscape-left at presentation,
// so the window turns to landscape while the chart covers it, and does not rotate by itself.
class LandscapeChartVC : public ModuleVC<LandscapeChartViewInterface>, public LandscapeChartViewDelegate
{
    Q_OBJECT

public:
    explicit LandscapeChartVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~LandscapeChartVC() override;

    std::shared_ptr<LandscapeChartModuleInterface> eventHandler;

    LandscapeChartView* contentView() const { return contentView_; }

    // The orientation asked for at presentation, and no rotation of its own.
    Qt::ScreenOrientation preferredInterfaceOrientationForPresentation() const override
    {
        return Qt::InvertedLandscapeOrientation;
    }
    bool shouldAutorotate() const { return false; }

    // LandscapeChartViewInterface
    void setTabs(const std::vector<K::Chart::Period>& tabs) override;
    void setPeriod(K::Chart::Period period) override;
    void setTitle(const QString& title) override;
    void updateChart(const ChartDataDomainModel& series) override;
    K::Chart::Period selectedPeriod() const override;

    // LandscapeChartViewDelegate
    void didSelectPeriod(K::Chart::Period period) override;
    void didTapBack() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

private:
    LandscapeChartView* contentView_;
};
