#pragma once

#include "WarrantsInteractorInput.h"

#include "Library/BaseModule/FilteredPageInteractor.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

#include <QJsonObject>

#include <memory>

class WarrantsContentService;
class WarrantsInteractorOutput;

// Loads the bank's warrants page by page (FilteredPageInteractor): with the filter in force, with
// a subscriber's saved filter, or without one. The list of all warrants sends "warrantsView"
// with a filter; a product's list sends its product in place of the filter's. Rows keep the
// service's order; there are no live prices. Made with std::make_shared; main thread only.
class WarrantsInteractor : public WarrantsInteractorInput,
                           public FilteredPageInteractor<WarrantsInteractor, WarrantDomainModel, FilterDomainModel>
{
public:
    explicit WarrantsInteractor(std::shared_ptr<WarrantsContentService> contentService);

    void setOutput(std::weak_ptr<WarrantsInteractorOutput> output) { output_ = std::move(output); }

    void setModuleType(std::optional<K::Warrants::ModuleType> type) override { moduleType_ = type; }
    void setProductId(std::optional<QString> productId) override { productId_ = std::move(productId); }

    void loadWarrants() override;
    void applyFilter(const std::optional<FilterDomainModel>& filter) override;

    std::optional<K::Warrants::ModuleType> moduleType() const override { return moduleType_; }
    std::optional<QString> productId() const override { return productId_; }
    const std::optional<FilterDomainModel>& filterModel() const override { return filterModel_; }

private:
    friend class FilteredPageInteractor<WarrantsInteractor, WarrantDomainModel, FilterDomainModel>;

    static constexpr K::ApiRoutes::Warrants::Filter kProductKey = K::ApiRoutes::Warrants::Filter::productId;
    static constexpr K::ApiRoutes::Warrants::Filter kViewKey = K::ApiRoutes::Warrants::Filter::warrantsView;

    // The list of all sends the view flag with a filter.
    bool sendsListView() const { return moduleType_ == K::Warrants::ModuleType::allWarrantsList; }

    Single<std::optional<FilterDomainModel>> requestSavedFilter();
    Single<std::vector<WarrantDomainModel>> requestPage(const QJsonObject& query);
    void pageLoaded(const std::vector<WarrantDomainModel>& warrants);
    void loadingFailed(const ErrorBuilder& error);
    void savedFilterLoaded(const FilterDomainModel& filter);

    std::weak_ptr<WarrantsInteractorOutput> output_;
    std::shared_ptr<WarrantsContentService> contentService_;
    std::optional<K::Warrants::ModuleType> moduleType_;
    std::optional<QString> productId_;
    std::optional<FilterDomainModel> filterModel_;
};
