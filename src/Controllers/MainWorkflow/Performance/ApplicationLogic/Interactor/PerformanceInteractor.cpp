/*
 * Asks the content service for the series of a product and period, and passes the reply to the
 * output if it is still wanted. Setting a module type also sets the period, and a load notes the
 * product it asks for; a reply is compared with both when it arrives. The remaining methods derive
 * the full-screen chart's id and title and the top warrants filter from the current module type.
 */
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/Interactor/PerformanceInteractor.h"

#include "Controllers/MainWorkflow/Performance/ApplicationLogic/Interactor/PerformanceInteractorOutput.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceContentService.h"

PerformanceInteractor::PerformanceInteractor(std::shared_ptr<PerformanceContentService> contentService)
    : contentService_(std::move(contentService))
{
}

void PerformanceInteractor::setModuleType(const K::Performance::ModuleType& type)
{
    currentType_ = type;
    period_ = K::Performance::storedPeriod(type.periodKey());
}

void PerformanceInteractor::loadPerformance()
{
    if (currentType_) {
        loadPerformance(currentType_->seriesProductId());
    }
}

void PerformanceInteractor::loadPerformance(const QString& productId)
{
    if (!period_) {
        return;
    }
    // Copied so that the closures keep the period asked for, while period_ may change before the
    // reply.
    const K::Chart::Period period = *period_;
    // Noted before subscribing, so that even an immediate reply would find its product awaited.
    awaitedProductId_ = productId;
    // Read on the decoding thread for as long as the interactor lives (its page open).
    std::weak_ptr<PerformanceInteractor> weakSelf = weak_from_this();
    contentService_->loadPerformance(productId, period)
        .subscribe(
            weakSelf,
            [weakSelf, productId, period](ChartDataDomainModel series) {
                auto self = weakSelf.lock();
                auto output = self ? self->output_.lock() : nullptr;
                // A non-null output implies a non-null self, so self needs no check of its own.
                if (output && self->isAwaited(productId, period)) {
                    output->didLoadPerformance(series);
                }
            },
            [weakSelf, productId, period](ErrorBuilder error) {
                auto self = weakSelf.lock();
                auto output = self ? self->output_.lock() : nullptr;
                if (output && self->isAwaited(productId, period)) {
                    output->didFailToLoadPerformance(error);
                }
            });
}

bool PerformanceInteractor::isAwaited(const QString& productId, K::Chart::Period period) const
{
    // If the period changes from A to B while A's request runs, A's reply carries A, period_ holds
    // B, and the reply is dropped. An empty period_ equals no period.
    return period_ == period && awaitedProductId_ == productId;
}

std::optional<QString> PerformanceInteractor::productId() const
{
    if (!currentType_ || currentType_->kind() == K::Performance::ModuleType::Kind::crypto) {
        return std::nullopt;
    }
    return currentType_->seriesProductId();
}

std::optional<QString> PerformanceInteractor::productTitle() const
{
    return currentType_ ? currentType_->chartTitle() : std::nullopt;
}

std::optional<FilterDomainModel> PerformanceInteractor::topWarrantsFilter() const
{
    if (!currentType_) {
        return std::nullopt;
    }
    ProductFilterModel product;
    if (const auto* fund = std::get_if<FundDomainModel>(&currentType_->record())) {
        product = ProductFilterModel { fund->id, fund->title };
    } else if (const auto* share = std::get_if<UnderlyingDomainModel>(&currentType_->record())) {
        // A share fills the same product filter as a fund; other kinds of record give no filter.
        product = ProductFilterModel { share->id, share->title };
    } else {
        return std::nullopt;
    }
    FilterDomainModel filter;
    filter.productFilterModel = product;
    filter.topOnly = true;
    return filter;
}
