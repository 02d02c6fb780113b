#pragma once

#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/Interactor/LandscapeChartInteractorInput.h"

#include <memory>

class LandscapeChartInteractorOutput;
class PerformanceContentService;

// Requests are never cancelled; a request in flight keeps the interactor alive until it ends. A
// reply (value or error) for another period than the one asked for last is dropped.
class LandscapeChartInteractor : public LandscapeChartInteractorInput,
                                 public std::enable_shared_from_this<LandscapeChartInteractor>
{
public:
    explicit LandscapeChartInteractor(std::shared_ptr<PerformanceContentService> contentService);

    void setOutput(std::weak_ptr<LandscapeChartInteractorOutput> output) { output_ = std::move(output); }

    const std::optional<QString>& productId() const override { return productId_; }
    void setProductId(const QString& productId) override { productId_ = productId; }
    void loadPerformance(K::Chart::Period period) override;

private:
    std::weak_ptr<LandscapeChartInteractorOutput> output_;
    std::shared_ptr<PerformanceContentService> contentService_;
    std::optional<QString> productId_;
    std::optional<K::Chart::Period> awaitedPeriod_;
};
