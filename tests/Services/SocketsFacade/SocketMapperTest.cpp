/*
 * Checks how feed text becomes price and candle models, and how it fails. The mapper returns a
 * variant holding either the model or an ErrorBuilder, so the tests first establish which one is
 * there and then read it. Three JSON samples feed the tests, and withField() derives variants that
 * differ in a single key, so that a failure can be put down to that key. The last test sends
 * models through encode() and decode() and expects equal ones back.
 */
#include "Library/BusinessLogic/Services/SocketsFacade/SocketMapper.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Carries optional fields beside the required ones, and an "Unknown" array that decoding has to
// pass over. One date has a fraction of a second, to show that milliseconds survive.
const char* kFullPrice = R"({
    "Id": 1234, "Valor": "908440", "PriceAsk": 101.5, "PriceBid": 101.25, "PriceAskVolume": 2000,
    "PriceBidVolume": 1500.5, "PriceSettled": 100, "PriceChangePct": 1.25, "PriceChangeAbs": 1.5,
    "PriceDateTime": 1700000000, "PriceCurrency": "CHF", "DistanceToStrikePct": -3.5,
    "ImpliedVolatility": 22.1, "LastTraded": 101.4, "Gearing": 4.2, "Leverage": 3.9, "Open": 99.8,
    "Title": "Demo AG", "TradedVolume": 12345, "Delta": 0.55, "MinLastTraded": 98.1,
    "MaxLastTraded": 102.3, "DistanceToStopLossLevel": 7.5, "PriceBidMaxYear": 120.5,
    "PriceBidMaxYearDate": 1690000000.25, "PriceBidMinYear": 80.25, "PriceBidMinYearDate": 1680000000,
    "YTDPerformance": 12.5, "Unknown": [1, 2, 3]
})";

// The required keys, with optional ones left out except "Title", which is an explicit null, so
// both forms of absence are covered. The failure cases start from this sample: it decodes as it
// stands, so the one changed field is what makes them fail.
const char* kMinimalPrice = R"({
    "Id": 7, "Valor": "7", "PriceAsk": 1, "PriceBid": 2, "PriceAskVolume": 3, "PriceBidVolume": 4,
    "PriceSettled": 5, "PriceChangePct": 6, "PriceChangeAbs": 7, "DistanceToStrikePct": 8,
    "ImpliedVolatility": 9, "LastTraded": 10, "Gearing": 11, "Leverage": 12, "Open": 13,
    "Title": null
})";

// The identifier's key here is "ProductId", not the "Id" of a price update, and there is no
// "PriceCurrency".
const char* kCandle = R"({
    "ProductId": 42, "Title": "Demo Index", "LastTraded": 10.5, "Low": 9.5, "High": 11,
    "Open": 10, "Last": 10.5, "Increasing": true, "PriceChangePct": 5
})";

// Returns the sample with one key replaced, or removed when the value is Undefined. Null is not
// the same: it stays in the text as a JSON null, which lets the cases tell a null key from a
// missing one.
QString withField(const char* json, const QString& key, const QJsonValue& value)
{
    QJsonObject object = QJsonDocument::fromJson(json).object();
    if (value.isUndefined()) {
        object.remove(key);
    } else {
        object.insert(key, value);
    }
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

// T is deduced from the variant, so the same check serves price and candle results.
template<typename T>
bool fails(const std::variant<T, ErrorBuilder>& result)
{
    return std::holds_alternative<ErrorBuilder>(result);
}

TEST(SocketMapper, DecodesEveryPriceField)
{
    const auto result = SocketMapper().mapProduct(QString::fromUtf8(kFullPrice));
    ASSERT_TRUE(std::holds_alternative<ProductUpdateModel>(result));
    const auto& m = std::get<ProductUpdateModel>(result);
    EXPECT_EQ(m.id, 1234);
    EXPECT_EQ(m.valor, "908440");
    EXPECT_EQ(m.priceAsk, 101.5);
    EXPECT_EQ(m.priceBid, 101.25);
    EXPECT_EQ(m.priceAskVolume, 2000);
    EXPECT_EQ(m.priceBidVolume, 1500.5);
    EXPECT_EQ(m.priceSettled, 100);
    EXPECT_EQ(m.priceChangePct, 1.25);
    EXPECT_EQ(m.priceChangeAbs, 1.5);
    // The feed sends seconds since 1970 in UTC: 1700000000 is 14 November 2023, 22:13:20.
    EXPECT_EQ(m.priceUpdate, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
    EXPECT_EQ(m.priceCurrency, "CHF");
    EXPECT_EQ(m.distanceToStrikePct, -3.5);
    EXPECT_EQ(m.impliedVolatility, 22.1);
    EXPECT_EQ(m.lastTraded, 101.4);
    EXPECT_EQ(m.gearing, 4.2);
    EXPECT_EQ(m.leverage, 3.9);
    EXPECT_EQ(m.open, 99.8);
    EXPECT_EQ(m.title, "Demo AG");
    EXPECT_EQ(m.tradedVolume, 12345);
    EXPECT_EQ(m.delta, 0.55);
    EXPECT_EQ(m.minLastTraded, 98.1);
    EXPECT_EQ(m.maxLastTraded, 102.3);
    EXPECT_EQ(m.distanceToStopLossLevel, 7.5);
    EXPECT_EQ(m.priceBidMaxYear, 120.5);
    // The fraction counts as milliseconds: 1690000000.25 seconds become 1690000000250.
    EXPECT_EQ(m.priceBidMaxYearDate->toMSecsSinceEpoch(), 1690000000250);
    EXPECT_EQ(m.priceBidMinYear, 80.25);
    EXPECT_EQ(m.priceBidMinYearDate->toMSecsSinceEpoch(), 1680000000000);
    EXPECT_EQ(m.ytdPerformance, 12.5);
}

TEST(SocketMapper, OptionalPriceFieldsMissingOrNullAreAbsent)
{
    const auto result = SocketMapper().mapProduct(QString::fromUtf8(kMinimalPrice));
    ASSERT_TRUE(std::holds_alternative<ProductUpdateModel>(result));
    const auto& m = std::get<ProductUpdateModel>(result);
    EXPECT_FALSE(m.title);
    EXPECT_FALSE(m.priceUpdate);
    EXPECT_FALSE(m.priceCurrency);
    EXPECT_FALSE(m.tradedVolume);
    EXPECT_FALSE(m.ytdPerformance);
}

TEST(SocketMapper, CandleDecodesAndIsNoPriceUpdate)
{
    const SocketMapper mapper;
    const auto candle = mapper.mapCandlestick(QString::fromUtf8(kCandle));
    ASSERT_TRUE(std::holds_alternative<CandlestickUpdateModel>(candle));
    const auto& c = std::get<CandlestickUpdateModel>(candle);
    EXPECT_EQ(c.id, 42);
    EXPECT_EQ(c.title, "Demo Index");
    EXPECT_EQ(c.low, 9.5);
    EXPECT_EQ(c.high, 11);
    EXPECT_EQ(c.last, 10.5);
    EXPECT_TRUE(c.increasing);
    EXPECT_FALSE(c.priceCurrency);
    // The candle is valid JSON, but mapProduct() requires "Id", so a candle cannot pass for a
    // price update.
    EXPECT_TRUE(fails(mapper.mapProduct(QString::fromUtf8(kCandle)))) << "no \"Id\"";
}

TEST(SocketMapper, FailuresOfThePriceUpdate)
{
    struct Case {
        const char* name;
        QString text;
        const char* domain;
    };
    // The domain tells the stage that failed. Text that parses to an object or array but does not
    // fit the model is a DecodingError; text rejected earlier, including a bare number, is a
    // JSONParseError. Types are not converted: "1.5" is no number, 7 is no text and 7.5 is no
    // identifier. An optional field may be absent, yet a wrong type in it still fails the whole
    // update.
    const QList<Case> cases = {
        { "required key null", withField(kMinimalPrice, "Gearing", QJsonValue::Null), "DecodingError" },
        { "required key missing", withField(kMinimalPrice, "Leverage", QJsonValue::Undefined), "DecodingError" },
        { "number sent as text", withField(kMinimalPrice, "PriceAsk", "1.5"), "DecodingError" },
        { "identifier with a fraction", withField(kMinimalPrice, "Id", 7.5), "DecodingError" },
        { "text sent as number", withField(kMinimalPrice, "Valor", 7), "DecodingError" },
        { "optional of the wrong type", withField(kMinimalPrice, "Title", 5), "DecodingError" },
        { "top-level array", "[1, 2]", "DecodingError" },
        { "bare number", "42", "JSONParseError" },
        { "not JSON", "p001234", "JSONParseError" },
        { "cut JSON", QString::fromUtf8(kFullPrice).left(200), "JSONParseError" },
        { "empty text", "", "JSONParseError" },
    };
    for (const Case& c : cases) {
        const auto result = SocketMapper().mapProduct(c.text);
        // Stops here on an unexpected success, since std::get on the other alternative would
        // throw.
        ASSERT_TRUE(fails(result)) << c.name;
        EXPECT_EQ(std::get<ErrorBuilder>(result).domain(), c.domain) << c.name;
        EXPECT_FALSE(std::get<ErrorBuilder>(result).localizedDescription().isEmpty()) << c.name;
    }
    EXPECT_TRUE(fails(SocketMapper().mapCandlestick(QStringLiteral("[]"))));
    // The number 1 is not taken for true.
    EXPECT_TRUE(fails(SocketMapper().mapCandlestick(withField(kCandle, "Increasing", 1))));
}

TEST(SocketMapper, TextWithoutUtf8FormIsAMappingError)
{
    // Half of a surrogate pair is a valid QChar but has no UTF-8 encoding. The mapper has to
    // report this as its own mapping error instead of parsing altered text.
    const QString loneSurrogate = QStringLiteral("{\"Title\":\"") + QChar(0xD800) + QStringLiteral("\"}");
    const auto result = SocketMapper().mapProduct(loneSurrogate);
    ASSERT_TRUE(fails(result));
    EXPECT_TRUE(std::get<ErrorBuilder>(result).is(K::ErrorsConstant::mappingError));
}

TEST(SocketMapper, LargeIdentifiersStayExact)
{
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. An identifier
    // read through a double would come back as 9007199254740992, so it has to stay an integer all
    // the way.
    const auto result = SocketMapper().mapProduct(withField(kMinimalPrice, "Id", QJsonValue(qint64(9007199254740993))));
    ASSERT_TRUE(std::holds_alternative<ProductUpdateModel>(result));
    EXPECT_EQ(std::get<ProductUpdateModel>(result).id, 9007199254740993);
}

TEST(SocketMapper, EncodingRoundTrips)
{
    const SocketMapper mapper;
    // The two samples cover both sides of the "Title" check: the full one has a title, which must
    // be written, and the minimal one has none, so the key must be missing rather than null.
    for (const char* json : { kFullPrice, kMinimalPrice }) {
        const auto first = std::get<ProductUpdateModel>(mapper.mapProduct(QString::fromUtf8(json)));
        const QJsonObject encoded = first.encode();
        EXPECT_EQ(encoded.contains("Title"), first.title.has_value()) << "absent optionals are left out";
        const auto second = std::get<ProductUpdateModel>(ProductUpdateModel::decode(encoded));
        // Compares whole models, so a field lost or changed by encode() shows up here, provided
        // the model's equality covers it.
        EXPECT_EQ(second, first);
    }
    const auto candle = std::get<CandlestickUpdateModel>(mapper.mapCandlestick(QString::fromUtf8(kCandle)));
    EXPECT_FALSE(candle.encode().contains("PriceCurrency"));
    EXPECT_EQ(std::get<CandlestickUpdateModel>(CandlestickUpdateModel::decode(candle.encode())), candle);
}

} // namespace
