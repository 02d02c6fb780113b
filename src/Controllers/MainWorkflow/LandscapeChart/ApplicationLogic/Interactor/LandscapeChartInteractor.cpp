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
    // Read on the decoding thread for as long as the interactor lives (its chart open).
    std::weak_ptr<LandscapeChartInteractor> weakSelf = weak_from_this();
    contentService_->loadPerformance(*productId_, period)
        .subscribe(
            weakSelf,
            [weakSelf, period](ChartDataDomainModel series) {
                auto self = weakSelf.lock();
                auto output = self ? self->output_.lock() : nullptr;
                if (output && self->awaitedPeriod_ == period) {
                    output->didLoadPerformance(series);
                }
            },
            [weakSelf, period](ErrorBuilder error) {
                auto self = weakSelf.lock();
                auto output = self ? self->output_.lock() : nullptr;
                if (output && self->awaitedPeriod_ == period) {
                    output->didFailToLoadPerformance(error);
                }
            });
}
