#pragma once

#include "MiniFuturesInteractorInput.h"

#include "Library/BaseModule/FilteredPageInteractor.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"

#include <QJsonObject>

#include <memory>

class MiniFuturesContentService;
class MiniFuturesInteractorOutput;

// Loads the bank's mini-futures page by page (FilteredPageInteractor): with the filter in force,
// with a subscriber's saved filter, or without one. The list of all mini-futures sends
// "miniFuturesView" with a filter; an underlying's list sends its product in place of the
// filter's. Rows keep the service's order; there are no live prices. Made with
// std::make_shared; main thread only.
class MiniFuturesInteractor
    : public MiniFuturesInteractorInput,
      public FilteredPageInteractor<MiniFuturesInteractor, MiniFutureDomainModel, MiniFuturesFilterDomainModel>
{
public:
    explicit MiniFuturesInteractor(std::shared_ptr<MiniFuturesContentService> contentService);

    void setOutput(std::weak_ptr<MiniFuturesInteractorOutput> output) { output_ = std::move(output); }

    // Set by the builder before the list loads; never changed here.
    void setModuleType(std::optional<K::MiniFutures::ModuleType> type) override { moduleType_ = type; }
    void setProductId(std::optional<QString> productId) override { productId_ = std::move(productId); }

    void loadMiniFutures() override;
    void applyFilter(const std::optional<MiniFuturesFilterDomainModel>& filter) override;

    std::optional<K::MiniFutures::ModuleType> moduleType() const override { return moduleType_; }
    std::optional<QString> productId() const override { return productId_; }
    const std::optional<MiniFuturesFilterDomainModel>& filterModel() const override { return filterModel_; }

private:
    friend class FilteredPageInteractor<MiniFuturesInteractor, MiniFutureDomainModel, MiniFuturesFilterDomainModel>;

    static constexpr K::ApiRoutes::MiniFutures::Filter kProductKey = K::ApiRoutes::MiniFutures::Filter::productId;
    static constexpr K::ApiRoutes::MiniFutures::Filter kViewKey = K::ApiRoutes::MiniFutures::Filter::miniFuturesView;

    // The list of all sends the view flag with a filter.
    bool sendsListView() const { return moduleType_ == K::MiniFutures::ModuleType::allMiniFutures; }

    Single<std::optional<MiniFuturesFilterDomainModel>> requestSavedFilter();
    Single<std::vector<MiniFutureDomainModel>> requestPage(const QJsonObject& query);
    void pageLoaded(const std::vector<MiniFutureDomainModel>& miniFutures);
    void loadingFailed(const ErrorBuilder& error);
    void savedFilterLoaded(const MiniFuturesFilterDomainModel& filter);

    std::weak_ptr<MiniFuturesInteractorOutput> output_;
    std::shared_ptr<MiniFuturesContentService> contentService_;
    std::optional<K::MiniFutures::ModuleType> moduleType_;
    std::optional<QString> productId_;
    std::optional<MiniFuturesFilterDomainModel> filterModel_;
};
