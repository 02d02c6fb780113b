/*
 * Loads cryptocurrencies through the transport and follows their live prices through a socket,
 * answering by closures on the main thread. Loaded replies are decoded by ReplyMapping, the list
 * also being sorted on the decoding thread, and then pass through one delivery helper. Live
 * updates take a separate path: the socket's previous run is stopped, new closures are set, and
 * only then is the subscription made.
 */
#include "Library/BusinessLogic/Services/Cryptos/CryptosScreenContentService.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Platform/Core/MainQueue.h"

#include <QStringList>

#include <algorithm>

namespace {

// Subscribes to the stream and hands its outcome to the closures by a later dispatch to the main
// thread.
template<typename T>
void deliverLater(const Single<T>& stream, std::function<void(T)> success, CryptosContentService::ErrorHandler failure)
{
    // Subscribing starts the work. The extra dispatch holds even when the stream ends at once or
    // already delivers on the main thread, so a caller never sees its closure run inside its own
    // call. An empty closure is allowed, and its outcome is then discarded.
    stream.subscribe(
        [success = std::move(success)](T value) {
            MainQueue::async([success, value = std::move(value)]() mutable {
                if (success) {
                    success(std::move(value));
                }
            });
        },
        [failure = std::move(failure)](ErrorBuilder error) {
            MainQueue::async([failure, error = std::move(error)]() mutable {
                if (failure) {
                    failure(std::move(error));
                }
            });
        });
}

} // namespace

CryptosScreenContentService::CryptosScreenContentService(NativeJSONMapper jsonMapper,
                                                         std::shared_ptr<CryptosTransportService> transportService,
                                                         std::unique_ptr<SocketsFacade> socketFacade)
    : jsonMapper_(std::move(jsonMapper))
    , transportService_(std::move(transportService))
    , socketFacade_(std::move(socketFacade))
{
}

void CryptosScreenContentService::sortByName(std::vector<CryptoDTO>& cryptos)
{
    auto key = [](const CryptoDTO& crypto) {
        // Code points are compared instead of UTF-16 units, which would place characters beyond
        // U+FFFF before those from U+E000 to U+FFFF. Upper case comes first: "Zcash" precedes
        // "bitcoin", since Z is 90 and b is 98.
        return crypto.name.value_or(QString()).normalized(QString::NormalizationForm_C).toUcs4();
    };
    // Each key is made once per record and kept beside it, because normalizing inside the
    // comparison would repeat that work many times during the sort.
    std::vector<std::pair<QList<uint>, CryptoDTO>> keyed;
    keyed.reserve(cryptos.size());
    for (CryptoDTO& crypto : cryptos) {
        // std::move is only a cast here; the record is moved inside emplace_back, after the key
        // has been computed from its name.
        keyed.emplace_back(key(crypto), std::move(crypto));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& lhs, const auto& rhs) {
        return std::lexicographical_compare(lhs.first.begin(), lhs.first.end(), rhs.first.begin(), rhs.first.end());
    });
    cryptos.clear();
    for (auto& entry : keyed) {
        cryptos.push_back(std::move(entry.second));
    }
}

void CryptosScreenContentService::loadCryptos(std::function<void(Rows)> success, ErrorHandler failure)
{
    // Sorted on the decoding thread; the rows, objects of the main thread, are made there.
    const Single<Rows> rows = ReplyMapping::mapArranged<std::vector<CryptoDTO>>(transportService_->loadCryptos(),
                                                                                jsonMapper_,
                                                                                [](std::vector<CryptoDTO> cryptos) {
                                                                                    sortByName(cryptos);
                                                                                    return cryptos;
                                                                                })
                                  .map([](std::vector<CryptoDTO> cryptos) {
                                      Rows made;
                                      made.reserve(cryptos.size());
                                      for (CryptoDTO& crypto : cryptos) {
                                          // Each row is a QObject and belongs to the thread that
                                          // creates it, so this step must stay out of the sorting
                                          // closure above.
                                          made.push_back(std::make_shared<CryptosListItemViewModel>(std::move(crypto)));
                                      }
                                      return made;
                                  });
    deliverLater(rows, std::move(success), std::move(failure));
}

void CryptosScreenContentService::loadCrypto(qint64 id, std::function<void(CryptoDetailsDTO)> success,
                                             ErrorHandler failure)
{
    deliverLater(ReplyMapping::map<CryptoDetailsDTO>(transportService_->loadCrypto(id), jsonMapper_),
                 std::move(success), std::move(failure));
}

void CryptosScreenContentService::startUpdates(const std::vector<qint64>& ids,
                                               std::function<void(std::vector<ProductUpdateModel>)> onUpdate,
                                               ErrorHandler onError)
{
    QStringList identifiers;
    for (qint64 id : ids) {
        // The socket takes identifiers as decimal text, so 42 becomes "42".
        identifiers.append(QString::number(id));
    }
    // Stops the earlier run before its closures are replaced, so the new ones are not set on a
    // socket still following the old identifiers.
    socketFacade_->subscriber().socketManager().stop();
    // The closures go in before the socket starts: its start runs on the socket's own queue, and a
    // failure it reports before an error closure is set would be lost.
    socketFacade_->setInterval(kUpdatesInterval)
        .onProductUpdates([onUpdate = std::move(onUpdate)](const std::vector<ProductUpdateModel>& batch) {
            // The batch arrives by reference and is copied into the queued task, which may run
            // after the socket's call has returned. The task holds the caller's closure and not
            // this service, so it does not depend on the service still existing.
            MainQueue::async([onUpdate, batch] {
                if (onUpdate) {
                    onUpdate(batch);
                }
            });
        })
        .onError([onError = std::move(onError)](const ErrorBuilder& error) {
            MainQueue::async([onError, error] {
                if (onError) {
                    onError(error);
                }
            });
        })
        .subscribe(K::Socket::SubscriptionType::products(identifiers), K::Socket::UpdateModeType::hell);
}
