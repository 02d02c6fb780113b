/*
 * Sends the alerts list's requests to the services and turns their replies into calls on the
 * output. A product load ends in one of three ways: a selected alert type that opens the editor,
 * an end without result, or an error. Deletions lead back to loading the list, after success when
 * everything is deleted and after failure when one product is. The selected alert type is the only
 * result kept here; loaded lists are passed straight on.
 */
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/Interactor/AlertsInteractor.h"

#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/Interactor/AlertsInteractorOutput.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Services/Alert/AlertContentService.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosContentService.h"
#include "Library/BusinessLogic/Services/FundData/FundDataContentService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"

AlertsInteractor::AlertsInteractor(Services services)
    : services_(std::move(services))
{
}

// Defined here, where the service headers are included: Services holds unique pointers to classes
// the header only forward-declares, and deleting them needs the full types.
AlertsInteractor::~AlertsInteractor() = default;

void AlertsInteractor::loadAlertedProducts()
{
    const std::weak_ptr<AlertsInteractor> weakSelf = weak_from_this();
    services_.alerts->loadAlertedProducts().subscribe(
        [weakSelf](const std::vector<ProductAlertDomainModel>& products) {
            const auto self = weakSelf.lock();
            // Either the interactor or its output may be gone by now; both cases give a null
            // pointer and the reply is dropped.
            if (const auto output = self ? self->output_.lock() : nullptr) {
                output->didLoadAlertedProducts(products);
            }
        },
        [weakSelf](const ErrorBuilder& error) {
            if (const auto self = weakSelf.lock()) {
                self->requestFailed(error);
            }
        });
}

// Shared by the kinds whose service returns a Single. The caller's `open` turns the reply into an
// alert type or nothing, so the differences between kinds stay out of the subscription. It is
// copied into the reply handler, so it must not refer to locals of the caller.
template<typename Reply, typename Open>
void AlertsInteractor::openWhenLoaded(const Single<Reply>& load, Open open)
{
    const std::weak_ptr<AlertsInteractor> weakSelf = weak_from_this();
    load.subscribe(
        [weakSelf, open](const Reply& reply) {
            const auto self = weakSelf.lock();
            if (!self) {
                return;
            }
            if (std::optional<K::AlertModuleType> alertType = open(reply)) {
                self->setSelectedAlertType(std::move(alertType));
            } else {
                // A reply that cannot be opened still has to be reported, or the loading indicator
                // shown on the tap would stay.
                self->requestEndedWithoutResult();
            }
        },
        [weakSelf](const ErrorBuilder& error) {
            if (const auto self = weakSelf.lock()) {
                self->requestFailed(error);
            }
        });
}

namespace {

// The alert type of a present record of a kind that loads as an optional.
template<typename Record>
auto whenPresent(K::AlertModuleType (*make)(Record))
{
    // The record type is deduced from the factory function passed in, so a factory for another
    // record type does not compile against the service's reply.
    return [make](const std::optional<Record>& record) -> std::optional<K::AlertModuleType> {
        return record ? std::optional(make(*record)) : std::nullopt;
    };
}

// The alert type of a pair reply of the kind asked for.
template<typename Record>
auto whenPairOf(K::AlertModuleType (*make)(Record))
{
    return [make](const K::Pairs::PairType& pair) -> std::optional<K::AlertModuleType> {
        // get_if gives null when the variant holds the other kind. A precious metal that arrives
        // for a currency pair request therefore yields no alert type, and the load ends without
        // opening the editor.
        const Record* record = std::get_if<Record>(&pair);
        return record ? std::optional(make(*record)) : std::nullopt;
    };
}

} // namespace

void AlertsInteractor::loadProduct(qint64 id, ProductAlertDomainModel::ProductType type)
{
    using Type = ProductAlertDomainModel::ProductType;
    using AlertType = K::AlertModuleType;
    // Most services take the id as text, so 42 is sent as "42"; the cryptocurrency branch below
    // passes the integer itself.
    const QString text = QString::number(id);
    switch (type) {
    case Type::index:
        // An index reply is a plain record, not an optional, so it is wrapped here to fit
        // openWhenLoaded() and its branch for a missing record is not reached.
        openWhenLoaded(services_.indices->loadIndex(text),
                       [](const IndexDomainModel& record) { return std::optional(AlertType::index(record)); });
        return;
    case Type::underlying:
        openWhenLoaded(services_.underlying->loadUnderlying(text), whenPresent(&AlertType::underlying));
        return;
    case Type::warrant: openWhenLoaded(services_.warrants->loadWarrant(text), whenPresent(&AlertType::warrant)); return;
    case Type::currencyPair:
        openWhenLoaded(services_.currencyPairs->loadPair(text), whenPairOf(&AlertType::currencyPair));
        return;
    case Type::preciousMetal:
        openWhenLoaded(services_.preciousMetals->loadPair(text), whenPairOf(&AlertType::preciousMetal));
        return;
    case Type::miniFutures:
        openWhenLoaded(services_.miniFutures->loadMiniFuture(text), whenPresent(&AlertType::miniFuture));
        return;
    // This service takes two callbacks instead of returning a Single, so the weak capture and the
    // error path of openWhenLoaded() are repeated by hand. A reply is always a record, so there is
    // no end without result.
    case Type::cryptos: {
        const std::weak_ptr<AlertsInteractor> weakSelf = weak_from_this();
        services_.cryptos->loadCrypto(
            id,
            [weakSelf](const CryptoDetailsDTO& record) {
                if (const auto self = weakSelf.lock()) {
                    self->setSelectedAlertType(AlertType::crypto(record));
                }
            },
            [weakSelf](const ErrorBuilder& error) {
                if (const auto self = weakSelf.lock()) {
                    self->requestFailed(error);
                }
            });
        return;
    }
    case Type::etf:
    case Type::mf: openWhenLoaded(services_.fund->loadFund(text), whenPresent(&AlertType::fund)); return;
    }
}

void AlertsInteractor::deleteAlerts(qint64 productId)
{
    const std::weak_ptr<AlertsInteractor> weakSelf = weak_from_this();
    // The list already went without the product's row: after a failure the service's list, which
    // still holds the product, comes back.
    services_.alerts->deleteAlerts(productId).subscribe([](const QJsonValue&) {},
                                                        [weakSelf](const ErrorBuilder& error) {
                                                            // Success needs no action because the presenter has
                                                            // already removed the row. The reload also runs when
                                                            // requestFailed() shows no message, so the row
                                                            // returns even after a silent failure.
                                                            if (const auto self = weakSelf.lock()) {
                                                                self->requestFailed(error);
                                                                self->loadAlertedProducts();
                                                            }
                                                        });
}

void AlertsInteractor::deleteAllAlerts()
{
    const std::weak_ptr<AlertsInteractor> weakSelf = weak_from_this();
    // Unlike the deletion of one product, nothing has been removed from the list yet. Success
    // therefore has to load it again, while a failure only reports the error and leaves the rows
    // as they are.
    services_.alerts->deleteAllAlerts().subscribe(
        [weakSelf](const QJsonValue&) {
            if (const auto self = weakSelf.lock()) {
                self->loadAlertedProducts();
            }
        },
        [weakSelf](const ErrorBuilder& error) {
            if (const auto self = weakSelf.lock()) {
                self->requestFailed(error);
            }
        });
}

void AlertsInteractor::setSelectedAlertType(std::optional<K::AlertModuleType> alertType)
{
    // Stored before the output is told, because openSetAlert() reads it back through
    // selectedAlertType(). Setting an empty value only clears the selection, and setting the same
    // product twice calls the output twice, so tapping a row again after closing the editor works.
    selectedAlertType_ = std::move(alertType);
    if (!selectedAlertType_) {
        return;
    }
    if (const auto output = output_.lock()) {
        output->openSetAlert();
    }
}

void AlertsInteractor::requestFailed(const ErrorBuilder& error) const
{
    // A client error is reported as an end without result, which hides the loading indicator but
    // shows no message. Handlers here send their errors through this method, so the rule is kept
    // in one place.
    if (NetworkTransport::isClientError(error)) {
        requestEndedWithoutResult();
        return;
    }
    if (const auto output = output_.lock()) {
        output->requestFailed(error);
    }
}

void AlertsInteractor::requestEndedWithoutResult() const
{
    if (const auto output = output_.lock()) {
        output->requestEndedWithoutResult();
    }
}
