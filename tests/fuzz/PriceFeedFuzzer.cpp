// The price feed's receiving path: the input is a run of frames separated by NUL bytes (topic
// frames such as "p001234" or "kwt001234" and message texts), each cut to the receive buffer and
// dropped when it is not UTF-8 as the socket manager does, then handed to the subscriber's
// dispatch, which decodes price updates and candles. Every record handed on must read back
// unchanged from its own JSON, and a frame decoded straight from its bytes must give the record
// that the JSON document gives.

#include "FuzzEnvironment.h"

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Platform/Core/InMemoryKeychain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <memory>
#include <variant>

namespace {

SocketMapper::Result<ProductUpdateModel> mapBack(const ProductUpdateModel&, const QByteArray& json)
{
    return SocketMapper().mapProduct(json);
}

SocketMapper::Result<CandlestickUpdateModel> mapBack(const CandlestickUpdateModel&, const QByteArray& json)
{
    return SocketMapper().mapCandlestick(json);
}

// Through the text form, as a record written out would come back from the feed.
template<typename Record>
void checkReadsBack(const Record& record)
{
    const auto again = mapBack(record, QJsonDocument(record.encode()).toJson());
    FuzzEnvironment::check(std::holds_alternative<Record>(again), "a record does not decode from its own JSON");
    FuzzEnvironment::check(std::get<Record>(again) == record, "a record reads back changed from its own JSON");
}

// A text that the fast parser takes gives the record (or the failure) that the JSON document gives.
template<typename Record>
void checkFastAgrees(const QByteArray& text)
{
    const ParsedJson fast(text);
    if (!fast.ok() || !fast.root().isObject()) {
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    FuzzEnvironment::check(error.error == QJsonParseError::NoError && document.isObject(),
                           "a text the fast parser takes is no JSON object to Qt");
    const auto general = Record::decode(document.object());
    const auto parsed = Record::decode(fast.root());
    FuzzEnvironment::check(general.index() == parsed.index(), "the fast parser and the JSON document disagree");
    if (std::holds_alternative<Record>(general)) {
        FuzzEnvironment::check(std::get<Record>(general) == std::get<Record>(parsed),
                               "the fast parser and the JSON document read a text differently");
    } else {
        FuzzEnvironment::check(std::get<ErrorBuilder>(general).localizedDescription()
                                   == std::get<ErrorBuilder>(parsed).localizedDescription(),
                               "the fast parser and the JSON document word a failure differently");
    }
}

SocketsSubscriber& subscriber()
{
    // One for the process: its manager owns a queue thread. Never started, so no socket.
    static SocketsSubscriber* shared = [] {
        auto* made = new SocketsSubscriber(std::make_unique<SocketsManager>(std::make_shared<InMemoryKeychain>()));
        made->setProductsBlock([](const ProductUpdateModel& update) { checkReadsBack(update); });
        made->setCandlesticksBlock([](const CandlestickUpdateModel& candle) { checkReadsBack(candle); });
        return made;
    }();
    return *shared;
}

void receive(const QByteArray& frame)
{
    const QByteArray received = frame.left(SocketsManager::kReceiveBufferSize);
    if (!SocketsManager::isValidUtf8(received.constData(), received.size())) {
        return;
    }
    checkFastAgrees<ProductUpdateModel>(received);
    checkFastAgrees<CandlestickUpdateModel>(received);
    subscriber().handleMessage(received);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzEnvironment::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty message first: it ends whatever the previous input's last topic frame announced,
    // so that every input starts from the same state.
    subscriber().handleMessage(QByteArray());
    const QByteArray input = FuzzEnvironment::bytes(data, size);
    for (const QByteArray& frame : input.split('\0')) {
        receive(frame);
    }
    FuzzEnvironment::endInput();
    return 0;
}
