/*
 * Stands between the view and the interactor of the full-screen chart and keeps no copy of the
 * product, the tabs or the period. A period chosen in the view arrives in loadPerformance, which
 * starts the loading animation and passes the request on; the reply stops the animation and shows
 * either a series or an error. Each call to the view is skipped when userInterface_ yields none.
 */
#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/LandscapeChartPresenter.h"

#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/Interactor/LandscapeChartInteractorInput.h"
#include "Controllers/MainWorkflow/LandscapeChart/LandscapeChartModuleDelegate.h"
#include "Controllers/MainWorkflow/LandscapeChart/LandscapeChartWireframe.h"
#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartViewInterface.h"

LandscapeChartPresenter::LandscapeChartPresenter(std::shared_ptr<LandscapeChartInteractorInput> interactor,
                                                 std::shared_ptr<LandscapeChartWireframe> wireframe)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
{
}

void LandscapeChartPresenter::setUserInterface(LandscapeChartViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void LandscapeChartPresenter::setModuleDelegate(std::weak_ptr<LandscapeChartModuleDelegate> delegate)
{
    moduleDelegate_ = std::move(delegate);
}

void LandscapeChartPresenter::setTabs(const std::vector<K::Chart::Period>& tabs)
{
    if (LandscapeChartViewInterface* view = userInterface_.get()) {
        view->setTabs(tabs);
    }
}

void LandscapeChartPresenter::configure(const QString& productId, K::Chart::Period period)
{
    // The product has to be stored first: setting the period makes the view ask for the series at
    // once, and that request reads the product from the interactor.
    interactor_->setProductId(productId);
    if (LandscapeChartViewInterface* view = userInterface_.get()) {
        view->setPeriod(period);
    }
}

void LandscapeChartPresenter::setTitle(const QString& title)
{
    if (LandscapeChartViewInterface* view = userInterface_.get()) {
        view->setTitle(title);
    }
}

void LandscapeChartPresenter::loadPerformance(K::Chart::Period period)
{
    if (LandscapeChartViewInterface* view = userInterface_.get()) {
        // Started before the request, so that a reply delivered during the call could still stop
        // it.
        view->showLoading(true);
    }
    interactor_->loadPerformance(period);
}

void LandscapeChartPresenter::didLoadPerformance(const ChartDataDomainModel& series)
{
    if (LandscapeChartViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->updateChart(series);
    }
}

void LandscapeChartPresenter::didFailToLoadPerformance(const ErrorBuilder& error)
{
    if (LandscapeChartViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

void LandscapeChartPresenter::backSelected()
{
    if (LandscapeChartViewInterface* view = userInterface_.get()) {
        // The period is read from the view and reported before the screen closes. Without a view
        // or a live delegate the report is skipped, but the screen still closes.
        if (auto delegate = moduleDelegate_.lock()) {
            delegate->didCloseLandscapeChart(view->selectedPeriod());
        }
    }
    wireframe_->close(true);
}
