/*
 * Connects the page's interactor, data source, view and wireframe. A product goes from configure
 * to the interactor and the data source, and its series comes back through didLoadPerformance into
 * the chart row. Period choices, from a tab or from the closed full-screen chart, go through the
 * chart cell and return as didSelectPeriod, which starts the load. The view may be absent at any
 * time, so each use of it is checked, while the data source is updated regardless.
 */
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/PerformancePresenter.h"

#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/LandscapeChartModuleInterface.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/DataSource/PerformanceDataSource.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/Interactor/PerformanceInteractorInput.h"
#include "Controllers/MainWorkflow/Performance/PerformanceWireframe.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCellViewModel.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartUpdateDelegate.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceViewInterface.h"

PerformancePresenter::PerformancePresenter(std::shared_ptr<PerformanceInteractorInput> interactor,
                                           std::shared_ptr<PerformanceWireframe> wireframe,
                                           std::shared_ptr<PerformanceDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

void PerformancePresenter::setUserInterface(PerformanceViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void PerformancePresenter::viewDidSetup()
{
    // Without a product there are no rows to build and nothing to request, so this whole step is
    // skipped.
    if (const auto& type = interactor_->currentType()) {
        if (PerformanceViewInterface* view = userInterface_.get()) {
            view->setDataLoadedOnce(true);
        }
        // The rows take the product before its series is requested, so that a reply finds the
        // chart row set up for that product.
        dataSource_->setModuleType(*type);
        interactor_->loadPerformance();
    }
    if (const auto period = interactor_->period()) {
        selectPeriodOnChart(*period);
    }
}

void PerformancePresenter::configure(const K::Performance::ModuleType& type)
{
    // Must come first: viewDidSetup reads the product and period back from the interactor.
    interactor_->setModuleType(type);
    viewDidSetup();
}

void PerformancePresenter::update(const ProductUpdateModel& update)
{
    dataSource_->update(update);
}

void PerformancePresenter::setModuleDelegate(std::weak_ptr<PerformanceModuleDelegate> delegate)
{
    moduleDelegate_ = std::move(delegate);
}

void PerformancePresenter::didLoadPerformance(const ChartDataDomainModel& series)
{
    if (PerformanceViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
    }
    dataSource_->updateChart(series);
}

void PerformancePresenter::didFailToLoadPerformance(const ErrorBuilder& error)
{
    if (PerformanceViewInterface* view = userInterface_.get()) {
        view->showError(error);
    }
    // The chart keeps its series; its cell stops the loading animation that a tab tap started.
    dataSource_->refreshChart();
}

void PerformancePresenter::reloadData()
{
    if (PerformanceViewInterface* view = userInterface_.get()) {
        view->reloadData();
    }
}

void PerformancePresenter::didSelectPeriod(K::Chart::Period period)
{
    // The period is stored before loading, because loadPerformance takes it from the interactor
    // and replies are checked against it.
    interactor_->setPeriod(period);
    interactor_->loadPerformance();
}

void PerformancePresenter::didTapExpand()
{
    const std::optional<QString> productId = interactor_->productId();
    const std::optional<QString> title = interactor_->productTitle();
    const std::optional<K::Chart::Period> period = interactor_->period();
    const auto& type = interactor_->currentType();
    // A cryptocurrency has no productId here, so its expand tap ends at this check, as does a tap
    // without a title.
    if (!productId || !title || !period || !type) {
        return;
    }
    std::weak_ptr<LandscapeChartModuleDelegate> delegate = shared_from_this();
    const std::vector<K::Chart::Period> tabs = type->tabs();
    // The closure owns copies of its values and holds the presenter only weakly, so keeping it
    // does not prolong the presenter's life. The optionals can be dereferenced inside because they
    // were checked above.
    wireframe_->openLandscapeChart(
        [delegate, tabs, productId, title, period](const std::shared_ptr<LandscapeChartModuleInterface>& chart) {
            chart->setModuleDelegate(delegate);
            chart->setTabs(tabs);
            chart->configure(*productId, *period);
            chart->setTitle(*title);
        });
}

void PerformancePresenter::didSelectTopWarrants()
{
    if (const std::optional<FilterDomainModel> filter = interactor_->topWarrantsFilter()) {
        wireframe_->openTopWarrants(*filter);
    }
}

void PerformancePresenter::didCloseLandscapeChart(K::Chart::Period period)
{
    // If the period differs from the selected tab, the cell reports it through didSelectPeriod,
    // which stores and loads it; nothing is loaded directly here.
    selectPeriodOnChart(period);
}

void PerformancePresenter::selectPeriodOnChart(K::Chart::Period period)
{
    ChartUpdateDelegate* cell = dataSource_->chartViewModel()->updateDelegate;
    // The cell must still show this very view model. With no cell bound, the selection is skipped
    // and only the interactor keeps the period.
    if (cell && cell->chartViewModel() == dataSource_->chartViewModel()) {
        cell->selectPeriod(period);
    }
}
