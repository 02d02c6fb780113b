/*
 * Connects the shared paging logic to the mini-futures service and to the presenter. Requests go
 * out through the two request methods, and results come back through the three callbacks, which
 * pass them on only while the weakly held output is alive.
 */
#include "MiniFuturesInteractor.h"

#include "MiniFuturesInteractorOutput.h"

#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"

MiniFuturesInteractor::MiniFuturesInteractor(std::shared_ptr<MiniFuturesContentService> contentService)
    : contentService_(std::move(contentService))
{
}

void MiniFuturesInteractor::loadMiniFutures()
{
    // Tells the paging logic whether a filter is in force at this moment.
    loadNextPage(filterModel_.has_value());
}

void MiniFuturesInteractor::applyFilter(const std::optional<MiniFuturesFilterDomainModel>& filter)
{
    // Stored before the restart, so that loading which begins there already reads the new filter.
    filterModel_ = withListProduct(filter);
    restart();
}

Single<std::optional<MiniFuturesFilterDomainModel>> MiniFuturesInteractor::requestSavedFilter()
{
    return contentService_->loadUserFilter(productId_);
}

Single<std::vector<MiniFutureDomainModel>> MiniFuturesInteractor::requestPage(const QJsonObject& query)
{
    return contentService_->loadMiniFutures(query);
}

void MiniFuturesInteractor::pageLoaded(const std::vector<MiniFutureDomainModel>& miniFutures)
{
    // A page that arrives after the presenter is gone is dropped.
    if (const auto output = output_.lock()) {
        output->didLoadMiniFutures(miniFutures);
    }
}

void MiniFuturesInteractor::loadingFailed(const ErrorBuilder& error)
{
    if (const auto output = output_.lock()) {
        output->didFailLoading(error);
    }
}

void MiniFuturesInteractor::savedFilterLoaded(const MiniFuturesFilterDomainModel& filter)
{
    if (const auto output = output_.lock()) {
        output->didLoadSavedFilter(filter);
    }
}
