/*
 * Supplies the warrants list's own steps of paged loading: the service requests, the filter in
 * force and the passing on of results. The output is held weakly, so an answer that comes after it
 * is gone is dropped.
 */
#include "WarrantsInteractor.h"

#include "WarrantsInteractorOutput.h"

#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"

WarrantsInteractor::WarrantsInteractor(std::shared_ptr<WarrantsContentService> contentService)
    : contentService_(std::move(contentService))
{
}

void WarrantsInteractor::loadWarrants()
{
    // The argument says whether a filter is already set.
    loadNextPage(filterModel_.has_value());
}

void WarrantsInteractor::applyFilter(const std::optional<FilterDomainModel>& filter)
{
    // Stored before the restart, so that the new load starts with this filter. With no module type
    // yet, the filter is only kept.
    filterModel_ = withListProduct(filter);
    // The top-warrants list loads with its filter when its screen appears.
    if (!moduleType_ || *moduleType_ == K::Warrants::ModuleType::topWarrants) {
        return;
    }
    restart();
}

Single<std::optional<FilterDomainModel>> WarrantsInteractor::requestSavedFilter()
{
    return contentService_->loadUserFilter(productId_);
}

Single<std::vector<WarrantDomainModel>> WarrantsInteractor::requestPage(const QJsonObject& query)
{
    return contentService_->loadWarrants(query);
}

void WarrantsInteractor::pageLoaded(const std::vector<WarrantDomainModel>& warrants)
{
    if (const auto output = output_.lock()) {
        output->didLoadWarrants(warrants);
    }
}

void WarrantsInteractor::loadingFailed(const ErrorBuilder& error)
{
    if (const auto output = output_.lock()) {
        output->didFailLoading(error);
    }
}

void WarrantsInteractor::savedFilterLoaded(const FilterDomainModel& filter)
{
    if (const auto output = output_.lock()) {
        output->didLoadSavedFilter(filter);
    }
}
