// A message of the watch as the session hands it over: the first byte says whether a watch is
// paired (bit 0) and the watch application installed (bit 1); the rest is CBOR, whose map becomes
// the message dictionary (anything else an empty message). The handler gets it through a test
// session, on the session's own thread, with a data service that answers at once from fixed
// records, as the content services do: on the main thread, and with the bad-request error for a
// news identifier that is no decimal integer.
//
// What must hold for every message:
// - it is answered at most once;
// - on a paired session with the watch application installed, one that names one of the six
//   requests as text (for "newsDetails" with "parameters", a non-empty dictionary of texts that
//   holds "id") is answered exactly once, and every other message not at all;
// - a reply holds exactly "resultReplyKey" or "errorReplyKey"; the error is the bad-request
//   error, and only for a news identifier that is no decimal integer;
// - every item of a result is a dictionary of texts.

#include "FuzzEnvironment.h"

#include "Application/Watch/WatchAppDataAdapterImpl.h"
#include "Application/Watch/WatchKitAppHandler.h"
#include "Library/BusinessLogic/Network/Base/RoutePathId.h"
#include "Library/BusinessLogic/Services/Watch/WatchAppDataService.h"
#include "Library/Constants/Errors/Single.h"
#include "support/TestWatchSession.h"

#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <QDateTime>
#include <QMetaType>

#include <memory>
#include <optional>
#include <vector>

namespace {

const QDateTime kDate = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);

UnderlyingDomainModel share(const char* title, std::optional<double> lastTraded)
{
    UnderlyingDomainModel record;
    record.id = QStringLiteral("2001");
    record.title = QString::fromLatin1(title);
    record.priceChangePct = 0.07;
    record.priceBid = 10.25;
    record.priceAsk = 10.5;
    record.lastTraded = lastTraded;
    return record;
}

IndexDomainModel index(std::optional<QString> marketsTitle)
{
    IndexDomainModel record;
    record.id = QStringLiteral("1001");
    record.title = QStringLiteral("SMI");
    record.marketsTitle = std::move(marketsTitle);
    record.priceChangePct = -0.00001;
    record.lastTraded = 11000.5;
    record.priceDateTime = kDate;
    return record;
}

NewsDomainModel news(const QString& id, std::optional<bool> wasRead)
{
    NewsDomainModel record;
    record.id = id;
    record.headline = QStringLiteral("Headline");
    record.text = QStringLiteral("Text");
    record.publishDate = kDate;
    record.wasRead = wasRead;
    return record;
}

// Delivers fixed records at once, on the main thread, like a content service's stream.
class FixedWatchDataService : public WatchAppDataService
{
public:
    void loadSMIUnderlyings(Success<std::vector<UnderlyingDomainModel>> success, Failure failure) const override
    {
        deliver(std::vector { share("A", std::nullopt), share("B", 12.5) }, success, failure);
    }
    void loadMidCapUnderlyings(Success<std::vector<UnderlyingDomainModel>> success, Failure failure) const override
    {
        deliver(std::vector<UnderlyingDomainModel> {}, success, failure);
    }
    void loadMarkets(Success<std::vector<IndexDomainModel>> success, Failure failure) const override
    {
        deliver(std::vector { index(std::nullopt), index(QStringLiteral("Swiss Market")) }, success, failure);
    }
    void loadWatchlist(Success<WatchlistItems> success, Failure failure) const override
    {
        WatchlistItems watchlist;
        watchlist.underlyings = { share("A", std::nullopt) };
        WarrantDomainModel warrant;
        warrant.id = QStringLiteral("100001");
        warrant.title = QStringLiteral("Warrant");
        warrant.lastTraded = 0.015;
        watchlist.warrants = { warrant };
        watchlist.indices = { index(QStringLiteral("Swiss Market")) };
        watchlist.etf = { FundDomainModel() };
        deliver(watchlist, success, failure);
    }
    void loadNews(Success<std::vector<NewsDomainModel>> success, Failure failure) const override
    {
        deliver(std::vector { news(QStringLiteral("501"), true), news(QStringLiteral("502"), std::nullopt) }, success,
                failure);
    }
    void loadNewsDetails(const QString& id, Success<NewsDomainModel> success, Failure failure) const override
    {
        if (!RoutePathId::isValid(id)) {
            Single<NewsDomainModel>::failure(ErrorBuilder(K::ErrorsConstant::badRequest))
                .subscribe(std::move(success), std::move(failure));
            return;
        }
        deliver(news(id, false), success, failure);
    }

private:
    template<typename T>
    static void deliver(T value, const Success<T>& success, const Failure& failure)
    {
        Single<T>::just(std::move(value)).subscribe(success, failure);
    }
};

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

// The request a message names, when it is one the handler must answer; for "newsDetails" with
// its id.
struct Expected {
    QString request;
    QString newsId;
};

std::optional<Expected> expectedRequest(const QVariantMap& message)
{
    const QVariant request = message.value(QStringLiteral("request"));
    if (!isText(request)) {
        return std::nullopt;
    }
    const QString name = request.toString();
    for (const char* known : { "smi", "midcap", "markets", "watchlist", "news" }) {
        if (name == QLatin1String(known)) {
            return Expected { name, {} };
        }
    }
    if (name != QLatin1String("newsDetails")) {
        return std::nullopt;
    }
    const QVariant parameters = message.value(QStringLiteral("parameters"));
    if (parameters.typeId() != QMetaType::QVariantMap || parameters.toMap().isEmpty()) {
        return std::nullopt;
    }
    const QVariantMap texts = parameters.toMap();
    for (const QVariant& value : texts) {
        if (!isText(value)) {
            return std::nullopt;
        }
    }
    if (!texts.contains(QStringLiteral("id"))) {
        return std::nullopt;
    }
    return Expected { name, texts.value(QStringLiteral("id")).toString() };
}

bool isItem(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantMap) {
        return false;
    }
    const QVariantMap item = value.toMap();
    for (const QVariant& text : item) {
        if (!isText(text)) {
            return false;
        }
    }
    return !item.isEmpty();
}

void checkReply(const QVariantMap& reply, const Expected& expected)
{
    FuzzEnvironment::check(reply.size() == 1, "a reply holds more or less than one entry");
    const bool badId = expected.request == QLatin1String("newsDetails") && !RoutePathId::isValid(expected.newsId);
    if (badId) {
        const QVariantMap error = reply.value(QStringLiteral("errorReplyKey")).toMap();
        FuzzEnvironment::check(error.value(QStringLiteral("codeKey")) == QVariant(400),
                               "a news id that is no number got no bad-request error");
        FuzzEnvironment::check(isText(error.value(QStringLiteral("descriptionKey"))), "an error without description");
        return;
    }
    FuzzEnvironment::check(reply.contains(QStringLiteral("resultReplyKey")), "a request of fixed records failed");
    const QVariant value = reply.value(QStringLiteral("resultReplyKey"));
    if (expected.request == QLatin1String("newsDetails")) {
        FuzzEnvironment::check(isItem(value), "the news item is no dictionary of texts");
        FuzzEnvironment::check(value.toMap().value(QStringLiteral("idKey")) == QVariant(expected.newsId),
                               "the news item is not the one asked for");
        return;
    }
    FuzzEnvironment::check(value.typeId() == QMetaType::QVariantList, "a list request got no list");
    for (const QVariant& item : value.toList()) {
        FuzzEnvironment::check(isItem(item), "an item is no dictionary of texts");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const bool paired = (data[0] & 1U) != 0;
    const bool installed = (data[0] & 2U) != 0;
    const QCborValue cbor = QCborValue::fromCbor(FuzzEnvironment::bytes(data + 1, size - 1));
    const QVariantMap message = cbor.isMap() ? cbor.toMap().toVariantMap() : QVariantMap();

    TestWatchSession session;
    session.setPaired(paired);
    session.setWatchAppInstalled(installed);
    auto handler = std::make_unique<WatchKitAppHandler>(&session, std::make_unique<FixedWatchDataService>(),
                                                        std::make_unique<WatchAppDataAdapterImpl>());
    session.setDelegate(handler.get());
    const auto delivery = session.send(message);
    session.joinDeliveries();
    // The fixed records are delivered through the main thread's queue.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();

    const std::optional<Expected> expected = paired && installed && !message.isEmpty() ? expectedRequest(message)
                                                                                       : std::nullopt;
    const std::vector<QVariantMap> replies = delivery->replies();
    FuzzEnvironment::check(replies.size() <= 1, "a message was answered twice");
    FuzzEnvironment::check(replies.size() == (expected ? 1U : 0U), "answered unlike the message says");
    FuzzEnvironment::check(delivery->repliedOnMainThread(), "a reply came off the main thread");
    if (expected && !replies.empty()) {
        checkReply(replies.front(), *expected);
    }

    handler.reset();
    FuzzEnvironment::endInput();
    return 0;
}
