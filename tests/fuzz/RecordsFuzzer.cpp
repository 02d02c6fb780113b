// The JSON mapper decoding service replies into every domain record. The first input byte
// chooses the record type, the rest is the reply body.
//
// Each body goes the two ways into the mapper: parsed as the transport parses a reply (then as
// one record, a list of records and an optional record), and as JSON text. Both ways must agree
// on whether the record decodes and on what it holds. A record that has an encoder must read back
// unchanged from its own JSON.

#include "FuzzEnvironment.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Alerts/NotificationDomainModel.h"
#include "Library/BusinessLogic/Models/Alerts/ProductAlertDomainModel.h"
#include "Library/BusinessLogic/Models/Alerts/SetAlertDomainModel.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/ChartItemDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/ChartSeriesReader.h"
#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/TitleDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"
#include "Library/BusinessLogic/Models/News/PromotionDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"
#include "Library/BusinessLogic/Models/Products/ProductListItemDomainModel.h"
#include "Library/BusinessLogic/Models/User/UserProfileDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/FilterRangesDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterRangesDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

#include <QJsonArray>

#include <optional>
#include <type_traits>
#include <vector>

namespace {

// The records that the application sends back as JSON. Warrants and mini-futures only carry an
// encoder that writes nothing, to fit the list screens' generic product type.
template<typename Record>
constexpr bool sentAsJson = false;
template<>
constexpr bool sentAsJson<UserProfileDomainModel> = true;
template<>
constexpr bool sentAsJson<FilterDomainModel> = true;
template<>
constexpr bool sentAsJson<FilterRangesDomainModel> = true;
template<>
constexpr bool sentAsJson<MiniFuturesFilterDomainModel> = true;
template<>
constexpr bool sentAsJson<MiniFuturesFilterRangesDomainModel> = true;

// A series read point by point reads to what the whole body reads to, when it is taken.
void readSeries(const QByteArray& text, const NativeJSONMapper& mapper)
{
    QByteArray body;
    ParsedJson::reserveWithPadding(body, text.size());
    body += text;
    const std::optional<ChartDataDomainModel> read = ChartSeriesReader::read(body, mapper.decoder());
    if (read) {
        const Mapped<ChartDataDomainModel> whole = mapper.mapBody<ChartDataDomainModel>(body);
        FuzzEnvironment::check(whole.hasValue(), "a series read point by point fails as a whole body");
        if (whole.hasValue()) {
            FuzzEnvironment::check(whole.value() == *read, "a series read point by point differs from the whole body");
        }
    }
}

template<typename Record>
void decode(const QByteArray& body)
{
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    if constexpr (std::is_same_v<Record, ChartDataDomainModel>) {
        readSeries(body, mapper);
    }
    const std::optional<QJsonValue> parsed = NativeJSONMapper::replyBody(body);
    std::optional<Mapped<Record>> one;
    if (parsed) {
        one = mapper.map<Record>(*parsed);
        const Mapped<std::vector<Record>> list = mapper.map<std::vector<Record>>(*parsed);
        const Mapped<std::optional<Record>> optional = mapper.map<std::optional<Record>>(*parsed);
        FuzzEnvironment::check(optional.hasValue() == one->hasValue(), "an optional record decodes unlike the record");
        if (one->hasValue()) {
            FuzzEnvironment::check(*optional.value() == one->value(), "an optional record differs from the record");
        }
        if (list.hasValue()) {
            FuzzEnvironment::check(parsed->isArray() && std::size_t(parsed->toArray().size()) == list.value().size(),
                                   "a list decodes with another length than the array");
        }
    }

    // The text way: compared only when the body is UTF-8 (the transport would replace bad bytes).
    if (!FuzzEnvironment::isUtf8(body)) {
        return;
    }
    const Mapped<Record> fromText = mapper.mapJsonString<Record>(QString::fromUtf8(body));
    if (one) {
        FuzzEnvironment::check(fromText.hasValue() == one->hasValue(),
                               "the text and the parsed value decode differently");
        if (fromText.hasValue()) {
            FuzzEnvironment::check(fromText.value() == one->value(),
                                   "the text and the parsed value give different records");
        }
    }

    if constexpr (sentAsJson<Record>) {
        if (fromText.hasValue()) {
            const Mapped<QByteArray> encoded = mapper.encode(fromText.value());
            if (encoded.hasValue()) {
                const Mapped<Record> again = mapper.mapJsonString<Record>(QString::fromUtf8(encoded.value()));
                FuzzEnvironment::check(again.hasValue(), "a record does not decode from its own JSON");
                FuzzEnvironment::check(again.value() == fromText.value(),
                                       "a record reads back changed from its own JSON");
            }
        }
    }
}

using Decode = void (*)(const QByteArray&);

// Appending keeps the first bytes of the corpus pointing at their types.
constexpr Decode decoders[] = {
    &decode<UnderlyingDomainModel>,              // 0
    &decode<FundDomainModel>,                    // 1
    &decode<IndexDomainModel>,                   // 2
    &decode<TitleDomainModel>,                   // 3
    &decode<CandlestickDomainModel>,             // 4
    &decode<ChartDataDomainModel>,               // 5
    &decode<ChartItemDomainModel>,               // 6
    &decode<ProductListItemDomainModel>,         // 7
    &decode<WarrantDomainModel>,                 // 8
    &decode<MiniFutureDomainModel>,              // 9
    &decode<FilterDomainModel>,                  // 10
    &decode<FilterRangesDomainModel>,            // 11
    &decode<MiniFuturesFilterDomainModel>,       // 12
    &decode<MiniFuturesFilterRangesDomainModel>, // 13
    &decode<CurrencyPairDomainModel>,            // 14
    &decode<PreciousMetalDomainModel>,           // 15
    &decode<CryptoDTO>,                          // 16
    &decode<CryptoDetailsDTO>,                   // 17
    &decode<SetAlertDomainModel>,                // 18
    &decode<ProductAlertDomainModel>,            // 19
    &decode<NotificationDomainModel>,            // 20
    &decode<UserProfileDomainModel>,             // 21
    &decode<NewsDomainModel>,                    // 22
    &decode<PromotionDomainModel>,               // 23
};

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
    const Decode decodeRecord = decoders[data[0] % std::size(decoders)];
    decodeRecord(FuzzEnvironment::bytes(data + 1, size - 1));
    FuzzEnvironment::endInput();
    return 0;
}
