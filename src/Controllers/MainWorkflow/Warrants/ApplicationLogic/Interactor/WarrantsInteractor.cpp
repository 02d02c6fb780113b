#include "WarrantsInteractor.h"

#include "WarrantsInteractorOutput.h"

#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"

using Filter = K::ApiRoutes::Warrants::Filter;

WarrantsInteractor::WarrantsInteractor(std::shared_ptr<WarrantsContentService> contentService)
    : contentService_(std::move(contentService))
{
}

void WarrantsInteractor::loadWarrants()
{
    loadNextPage(filterModel_.has_value());
}

void WarrantsInteractor::applyFilter(const std::optional<FilterDomainModel>& filter)
{
    filterModel_ = filter;
    if (productId_ && filterModel_ && !filterModel_->productFilterModel) {
        filterModel_->productFilterModel = ProductFilterModel { *productId_, QString() };
    }
    if (!moduleType_ || *moduleType_ == K::Warrants::ModuleType::topWarrants) {
        return;
    }
    restart();
    if (filterModel_) {
        loadFilteredWarrants();
    } else {
        loadPlain();
    }
}

void WarrantsInteractor::loadFilteredWarrants()
{
    if (!filterModel_) {
        return;
    }
    std::map<Filter, QJsonValue> parameters = filterModel_->parameters();
    if (productId_) {
        parameters[Filter::productId] = *productId_;
    }
    if (moduleType_ == K::Warrants::ModuleType::allWarrantsList) {
        parameters[Filter::warrantsView] = QStringLiteral("true");
    }
    sendPage(parameters);
}

void WarrantsInteractor::loadPlain()
{
    std::map<Filter, QJsonValue> parameters;
    if (productId_) {
        parameters[Filter::productId] = *productId_;
    }
    sendPage(parameters);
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
