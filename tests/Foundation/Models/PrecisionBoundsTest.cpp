// Every record that carries "Precision" reads it through one bound, so that no screen is handed a
// number of decimals it cannot write (Qt's number texts abort on 2^31 - 1 of them).
#include "Library/BusinessLogic/Models/Decoding/RecordReader.h"
#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"
#include "RecordJson.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Serves both the currency pair and the precious metal record. Its own 4 decimals never reach a
// decoder here, since each case replaces or overwrites "Precision" first.
const QByteArray pair = R"({"Id": 12, "Title": "EUR/CHF", "PriceDateTime": 1700000000,
    "PriceChangePct": 0.1, "LastTraded": 0.9612, "Precision": 4})";

const QByteArray cryptoRow = R"({"Id": 3, "PriceDateTime": 0, "PriceChangePct": 1, "LastTraded": 43123.456,
    "Precision": 2})";

const QByteArray cryptoDetails = R"({"Id": 3, "Name": "BTC Bitcoin", "PriceDateTime": 1700000000,
    "PriceChangePct": 0.5, "LastTraded": 150000.01, "Precision": 2, "Open": 1, "MaxLastTraded": 2,
    "MinLastTraded": 3, "PriceSettled": 4, "AveragePriceFor50days": 5, "AveragePriceFor100days": 6,
    "AveragePriceFor200days": 7, "NotificationReceived": false, "IsInWatchList": true, "YTDPerformance": 8})";

const QByteArray series = R"({"Data": [{"X": 1, "Y": 1.5}], "XAxisInterval": 3600, "Precision": 2})";

// The decimals a record of type Record reads from `json` with "Precision" set to `sent`.
template<typename Record>
qint64 decimalsRead(const QByteArray& json, qint64 sent)
{
    // Only "Precision" changes, so a failed decode or a wrong count can come from nothing else in
    // the record.
    const Decoded<Record> record = decodeAs<Record>(
        withMember(parseJson(json), QStringLiteral("Precision"), QJsonValue(sent)));
    // A gtest ASSERT cannot be used in a function that returns a value, hence EXPECT and a
    // fallback. The -1 lies outside the expected 0 to 8, so a failed decode also fails the
    // caller's comparison.
    EXPECT_TRUE(record.hasValue());
    return record.hasValue() ? qint64(record.value().precision) : -1;
}

TEST(PrecisionBoundsTest, EveryRecordBoundsItsDecimalsWhereItIsRead)
{
    struct Case {
        qint64 sent;
        qint64 read;
    };
    // Ties the table to the bound: if the constant changes, the test stops compiling until the
    // expected values below are worked out anew.
    static_assert(RecordReader::kMaxDecimalPlaces == 8);
    // Values within 0 to 8 pass unchanged, 9 comes back as 8 and -1 as 0. The bound has to be
    // applied to the full 64-bit number: 4294967298 narrowed first would become 2 and look valid.
    for (const Case& c : std::initializer_list<Case> {
             { 2, 2 },
             { 4, 4 },
             { 0, 0 },
             { 8, 8 },
             { 9, 8 },
             { -1, 0 },
             { std::numeric_limits<qint32>::min(), 0 },
             { 1000, 8 },
             { 1000000, 8 },
             { std::numeric_limits<qint32>::max(), 8 },
             { (qint64(1) << 32) + 2, 8 }, // 2 once cast to a 32-bit int
             { std::numeric_limits<qint64>::max(), 8 },
         }) {
        SCOPED_TRACE(c.sent);
        EXPECT_EQ(decimalsRead<CurrencyPairDomainModel>(pair, c.sent), c.read);
        EXPECT_EQ(decimalsRead<PreciousMetalDomainModel>(pair, c.sent), c.read);
        EXPECT_EQ(decimalsRead<CryptoDTO>(cryptoRow, c.sent), c.read);
        EXPECT_EQ(decimalsRead<CryptoDetailsDTO>(cryptoDetails, c.sent), c.read);
        EXPECT_EQ(decimalsRead<ChartDataDomainModel>(series, c.sent), c.read);
    }
}

TEST(PrecisionBoundsTest, DecimalsOfAnotherTypeStillFailTheRecord)
{
    // Clamping applies to whole numbers that fit 64 bits. A fraction, a text, a null and 1e30,
    // which is whole but too large for qint64, fail the record instead of becoming 0 or 8.
    for (const QJsonValue& sent :
         { QJsonValue(2.5), QJsonValue(1e30), QJsonValue(QStringLiteral("2")), QJsonValue() }) {
        // QJsonDocument holds only an object or an array at its top level, so the bare value is
        // wrapped and the trace reads, for example, [2.5].
        SCOPED_TRACE(QJsonDocument(QJsonArray { sent }).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_FALSE(decodeAs<CurrencyPairDomainModel>(withMember(parseJson(pair), QStringLiteral("Precision"), sent))
                         .hasValue());
        EXPECT_FALSE(decodeAs<ChartDataDomainModel>(withMember(parseJson(series), QStringLiteral("Precision"), sent))
                         .hasValue());
    }
}

} // namespace
