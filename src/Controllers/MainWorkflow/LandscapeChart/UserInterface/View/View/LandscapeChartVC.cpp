/*
 * Passes the presenter's calls on to the content view and the content view's events to
 * eventHandler. A selected period goes through didSelectPeriod to the presenter, and its series
 * comes back through updateChart. The content view exists from construction on, so tabs, period
 * and title can be set before the controller's view is loaded.
 */
#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartVC.h"

#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/LandscapeChartModuleInterface.h"
#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartView.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/ReusableViews/Chart/ChartView.h"
#include "Platform/Widgets/CollectionView.h"

LandscapeChartVC::LandscapeChartVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new LandscapeChartView())
{
    // Passed as the delegate and again as the QObject whose lifetime guards that pointer.
    contentView_->setDelegate(this, this);
}

LandscapeChartVC::~LandscapeChartVC()
{
    // The content view is created without a parent and handed over only in loadView, so a
    // controller whose view was not loaded has to delete it here.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

void LandscapeChartVC::loadView()
{
    setView(contentView_);
}

void LandscapeChartVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
}

void LandscapeChartVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(safeAreaInsets());
}

void LandscapeChartVC::setTabs(const std::vector<K::Chart::Period>& tabs)
{
    contentView_->chartView()->setTabs(tabs);
    contentView_->chartView()->tabsCollectionView()->reloadData();
}

void LandscapeChartVC::setPeriod(K::Chart::Period period)
{
    contentView_->setPeriod(period);
}

void LandscapeChartVC::setTitle(const QString& title)
{
    contentView_->setTitle(title);
}

void LandscapeChartVC::updateChart(const ChartDataDomainModel& series)
{
    contentView_->updateChart(series);
}

K::Chart::Period LandscapeChartVC::selectedPeriod() const
{
    return contentView_->period();
}

void LandscapeChartVC::didSelectPeriod(K::Chart::Period period)
{
    if (eventHandler) {
        eventHandler->loadPerformance(period);
    }
}

void LandscapeChartVC::didTapBack()
{
    if (eventHandler) {
        eventHandler->backSelected();
    }
}
