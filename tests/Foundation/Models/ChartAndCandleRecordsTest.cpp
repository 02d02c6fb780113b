/*
 * Checks the decoding of candlesticks and chart series, where nearly everything is required and a
 * single bad point rejects a whole series. Valid input is compared field by field or as a complete
 * record, and damaged variants must fail instead of being repaired. For a failing point, the error
 * must also say where in the series it lies.
 */
#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "RecordJson.h"

#include <gtest/gtest.h>

namespace {

const QByteArray candle = R"({"ProductId": 42, "Title": "ABB", "LastTraded": 30.5, "Low": 29, "High": 31,
    "Open": 30, "Last": 30.5, "Increasing": false, "PriceChangePct": 0.01, "PriceCurrency": "CHF"})";

TEST(ChartAndCandleRecordsTest, CandleKeysAndTheirFailures)
{
    const auto decoded = decodeAs<CandlestickDomainModel>(candle);
    ASSERT_TRUE(decoded.hasValue());
    EXPECT_EQ(decoded.value().id, QStringLiteral("42"));
    EXPECT_FALSE(decoded.value().increasing); // the service's flag, whatever open and last say
    EXPECT_EQ(decoded.value().priceCurrency, QStringLiteral("CHF"));

    const QJsonValue valid = parseJson(candle);
    // The number 1 does not pass for a boolean, and null counts as a failure for a required price.
    // PriceCurrency is the exception: missing or of the wrong type, it leaves the candle
    // decodable.
    expectDecodes<CandlestickDomainModel>(valid,
                                          {
                                              { "ProductId", QStringLiteral("42"), false },
                                              { "ProductId", removed, false },
                                              { "Increasing", 1, false },
                                              { "Low", removed, false },
                                              { "Last", QJsonValue(), false },
                                              { "PriceCurrency", removed, true },
                                              { "PriceCurrency", 3, true },
                                          });
    // "Id" is not the key of the candle's product.
    const QJsonValue withIdInstead = withMember(withMember(valid, QStringLiteral("ProductId"), removed),
                                                QStringLiteral("Id"), 42);
    EXPECT_FALSE(decodeAs<CandlestickDomainModel>(withIdInstead).hasValue());
    // The unusable currency ends up unset; the number 3 is not turned into text.
    EXPECT_EQ(
        decodeAs<CandlestickDomainModel>(withMember(valid, QStringLiteral("PriceCurrency"), 3)).value().priceCurrency,
        std::nullopt);
}

TEST(ChartAndCandleRecordsTest, SeriesKeepsItsPointsInTheOrderReceived)
{
    // The times 30, 1, 20 are deliberately unsorted, so a decoder that sorted them would fail the
    // comparison. X written as 1.0 still counts as the whole number 1, and Y may be a whole number
    // or negative.
    const auto series = decodeAs<ChartDataDomainModel>(QByteArray(
        R"({"Data": [{"X": 30, "Y": 1.5}, {"X": 1.0, "Y": 5}, {"X": 20, "Y": -2}], "XAxisInterval": 3600, "Precision": 2})"));
    ASSERT_TRUE(series.hasValue());
    const ChartDataDomainModel expected { { { 30, 1.5 }, { 1, 5.0 }, { 20, -2 } }, 3600, 2 };
    EXPECT_EQ(series.value(), expected);
}

TEST(ChartAndCandleRecordsTest, SeriesFailuresAndTheEmptySeries)
{
    struct Case {
        const char* json;
        bool decodes;
    };
    // An empty list is a valid series, but null or an object in its place is not. The interval
    // must be whole, so 3600.5 fails, and a time may not be negative. One point without Y fails
    // the series even after two good ones.
    for (const Case& c : std::initializer_list<Case> {
             { R"({"Data": [], "XAxisInterval": 3600, "Precision": 2})", true },
             { R"({"Data": [], "XAxisInterval": 3600.5, "Precision": 2})", false },
             { R"({"Data": [], "XAxisInterval": 3600, "Precision": "2"})", false },
             { R"({"Data": [], "XAxisInterval": 3600})", false },
             { R"({"Data": null, "XAxisInterval": 3600, "Precision": 2})", false },
             { R"({"Data": {}, "XAxisInterval": 3600, "Precision": 2})", false },
             { R"({"Data": [{"X": -1, "Y": 1}], "XAxisInterval": 1, "Precision": 2})", false },
             { R"({"Data": [{"X": 1, "Y": 1}, {"X": 2, "Y": 2}, {"X": 3}], "XAxisInterval": 1, "Precision": 2})",
               false },
             { R"({"Data": [{"X": 1, "Y": "1"}], "XAxisInterval": 1, "Precision": 2})", false },
         }) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(decodeAs<ChartDataDomainModel>(QByteArray(c.json)).hasValue(), c.decodes);
    }
}

TEST(ChartAndCandleRecordsTest, AFailingPointIsReportedWithItsPlace)
{
    const auto series = decodeAs<ChartDataDomainModel>(
        QByteArray(R"({"Data": [{"X": 1, "Y": 1}, {"X": 2, "Y": 2}, {"X": 3}], "XAxisInterval": 1, "Precision": 2})"));
    ASSERT_FALSE(series.hasValue());
    // The index counts from zero, so the third point, which lacks Y, is reported as Data[2].Y.
    EXPECT_EQ(series.error().path(), QStringLiteral("Data[2].Y"));
}

} // namespace
