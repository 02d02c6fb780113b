#pragma once

#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/Interactor/AlertsInteractorInput.h"
#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Library/Constants/Errors/Single.h"

#include <memory>
#include <optional>

class AlertContentService;
class AlertsInteractorOutput;
class CryptosContentService;
class FundDataContentService;
class IndicesContentService;
class MiniFuturesContentService;
class PairContentService;
class UnderlyingContentService;
class WarrantsContentService;

// The business side of the alerts list. A product is loaded from the service of its kind, its id
// as decimal text (the cryptocurrency service takes the integer); both kinds of fund load as a
// fund. A reply the editor can open becomes the selected alert type: an index in any case, a
// record that is present, a pair of the kind asked for. Every failure follows one rule: an error
// of the HTTP client (no HTTP reply) is not shown, any other is. Replies hold the interactor
// weakly, so one that arrives after the screen is gone changes nothing. Main thread only; made
// with std::make_shared.
class AlertsInteractor : public AlertsInteractorInput, public std::enable_shared_from_this<AlertsInteractor>
{
public:
    struct Services {
        std::unique_ptr<AlertContentService> alerts;
        std::unique_ptr<UnderlyingContentService> underlying;
        std::unique_ptr<FundDataContentService> fund;
        std::unique_ptr<WarrantsContentService> warrants;
        std::unique_ptr<IndicesContentService> indices;
        std::unique_ptr<PairContentService> currencyPairs;
        std::unique_ptr<PairContentService> preciousMetals;
        std::unique_ptr<MiniFuturesContentService> miniFutures;
        std::unique_ptr<CryptosContentService> cryptos;
    };

    explicit AlertsInteractor(Services services);
    ~AlertsInteractor() override;

    void setOutput(std::weak_ptr<AlertsInteractorOutput> output) { output_ = std::move(output); }

    void loadAlertedProducts() override;
    void loadProduct(qint64 id, ProductAlertDomainModel::ProductType type) override;
    void deleteAlerts(qint64 productId) override;
    void deleteAllAlerts() override;

    const std::optional<K::AlertModuleType>& selectedAlertType() const override { return selectedAlertType_; }
    void setSelectedAlertType(std::optional<K::AlertModuleType> alertType) override;

private:
    // Subscribes to a product load: a record the editor can open (`open` answers it or none)
    // becomes the selected alert type.
    template<typename Reply, typename Open>
    void openWhenLoaded(const Single<Reply>& load, Open open);
    void requestFailed(const ErrorBuilder& error) const;
    void requestEndedWithoutResult() const;

    Services services_;
    std::weak_ptr<AlertsInteractorOutput> output_;
    std::optional<K::AlertModuleType> selectedAlertType_;
};
