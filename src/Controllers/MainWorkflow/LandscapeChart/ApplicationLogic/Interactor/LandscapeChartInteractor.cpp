#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/Interactor/LandscapeChartInteractor.h"

#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/Interactor/LandscapeChartInteractorOutput.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceContentService.h"

LandscapeChartInteractor::LandscapeChartInteractor(std::shared_ptr<PerformanceContentService> contentService)
    : contentService_(std::move(contentService))
{
}

void LandscapeChartInteractor::loadPerformance(K::Chart::Period period)
{
    if (!productId_) {
        return;
    }
    awaitedPeriod_ = period;
    auto self = shared_from_this();
    contentService_->loadPerformance(*productId_, period)
        .subscribe(
            [self, period](ChartDataDomainModel series) {
                auto output = self->output_.lock();
                if (output && self->awaitedPeriod_ == period) {
                    output->didLoadPerformance(series);
                }
            },
            [self, period](ErrorBuilder error) {
                auto output = self->output_.lock();
                if (output && self->awaitedPeriod_ == period) {
                    output->didFailToLoadPerformance(error);
                }
            });
}
