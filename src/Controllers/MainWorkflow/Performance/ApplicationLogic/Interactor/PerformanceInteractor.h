#pragma once

#include "Controllers/MainWorkflow/Performance/ApplicationLogic/Interactor/PerformanceInteractorInput.h"

#include <memory>

class PerformanceContentService;
class PerformanceInteractorOutput;

// Requests are never cancelled; a request in flight keeps the interactor alive until it ends. A
// reply for a product or period that is no longer the one asked for last is dropped, value or
// error, so that a late reply never replaces the series of the period now selected.
class PerformanceInteractor : public PerformanceInteractorInput,
                              public std::enable_shared_from_this<PerformanceInteractor>
{
public:
    explicit PerformanceInteractor(std::shared_ptr<PerformanceContentService> contentService);

    void setOutput(std::weak_ptr<PerformanceInteractorOutput> output) { output_ = std::move(output); }

    const std::optional<K::Performance::ModuleType>& currentType() const override { return currentType_; }
    void setModuleType(const K::Performance::ModuleType& type) override;
    std::optional<K::Chart::Period> period() const override { return period_; }
    void setPeriod(K::Chart::Period period) override { period_ = period; }
    void loadPerformance() override;
    void loadPerformance(const QString& productId) override;
    std::optional<QString> productId() const override;
    std::optional<QString> productTitle() const override;
    std::optional<FilterDomainModel> topWarrantsFilter() const override;

private:
    bool isAwaited(const QString& productId, K::Chart::Period period) const;

    std::weak_ptr<PerformanceInteractorOutput> output_;
    std::shared_ptr<PerformanceContentService> contentService_;
    std::optional<K::Performance::ModuleType> currentType_;
    std::optional<K::Chart::Period> period_;
    QString awaitedProductId_;
};
