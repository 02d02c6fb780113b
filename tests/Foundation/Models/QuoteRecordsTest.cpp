/*
 * Checks how shares, funds, indices and section titles are read from JSON: which keys are
 * required, which bad values are tolerated and which key feeds which field. The tests start from
 * the smallest valid object and add, replace or remove members, then decode through decodeAs,
 * which runs both JSON readers and compares them. The three quote records share the fields of
 * ProductQuoteFields, and one set of checks is run over all three for those. The last tests cover
 * lists, where one bad element fails the whole, and the independence of copies.
 */
#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/ProductQuoteFields.h"
#include "Library/BusinessLogic/Models/Markets/TitleDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "RecordJson.h"

#include <gtest/gtest.h>

namespace {

// A share (or fund) with only its required keys.
const QByteArray minimalShare = R"({"Id": 12, "Title": "A", "PriceAsk": 10, "PriceBid": 9.5,
    "PriceChangePct": -0.4, "Valor": "123", "Ticker": "ABC"})";

// Unlike a share, an index needs "LastTraded" and "PriceDateTime", but neither the ask and bid
// prices nor a ticker.
const QByteArray minimalIndex = R"({"Id": 5, "Valor": "998089", "Title": "SMI",
    "PriceChangePct": 0.3, "LastTraded": 11000.5, "PriceDateTime": 1700000000})";

// Goes through milliseconds so that half a second survives: 60.5 becomes 60500 ms. The cast cuts
// off anything finer than a millisecond.
QDateTime utcSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), Qt::UTC);
}

TEST(QuoteRecordsTest, AShareWithOnlyItsRequiredKeysHasEveryOptionalFieldAbsent)
{
    const Decoded<UnderlyingDomainModel> share = decodeAs<UnderlyingDomainModel>(minimalShare);
    ASSERT_TRUE(share.hasValue());
    // Only the required fields are set, so the comparison also catches an optional field that was
    // filled with a default such as 0 or an empty text.
    UnderlyingDomainModel expected;
    expected.id = QStringLiteral("12");
    expected.title = QStringLiteral("A");
    expected.priceAsk = 10;
    expected.priceBid = 9.5;
    expected.priceChangePct = -0.4;
    expected.valor = QStringLiteral("123");
    expected.ticker = QStringLiteral("ABC");
    EXPECT_EQ(share.value(), expected); // all 21 optional fields absent
}

TEST(QuoteRecordsTest, RequiredKeysOfShareAndFundFailTheRecord)
{
    const QJsonValue share = parseJson(minimalShare);
    // One table serves both records, so a share and a fund must agree on what they require. A
    // negative "Id" is a valid integer, while 12.5 and the text "12" are not. "Valor" is the
    // reverse: it must be text, and the number 123 fails. The date may be missing here, though an
    // index cannot do without it.
    const std::initializer_list<MemberCase> cases = {
        { "Id", QStringLiteral("12"), false },
        { "Id", -3, true },
        { "Id", 12.5, false },
        { "Valor", 123, false },
        { "Ticker", QJsonValue(), false },
        { "Ticker", removed, false },
        { "Title", removed, false },
        { "PriceAsk", QStringLiteral("10"), false },
        { "PriceBid", removed, false },
        { "PriceChangePct", QJsonValue(), false },
        { "PriceDateTime", removed, true },
    };
    expectDecodes<UnderlyingDomainModel>(share, cases);
    expectDecodes<FundDomainModel>(share, cases);
}

TEST(QuoteRecordsTest, IdentifiersKeepTheirSignAndZero)
{
    // The number is turned into text as it is: zero is not treated as a missing identifier, and
    // the sign is not dropped.
    for (const auto& [id, text] : { std::pair { -3, "-3" }, std::pair { 0, "0" } }) {
        const auto share = decodeAs<UnderlyingDomainModel>(
            withMember(parseJson(minimalShare), QStringLiteral("Id"), id));
        ASSERT_TRUE(share.hasValue());
        EXPECT_EQ(share.value().id, QString::fromLatin1(text));
    }
}

TEST(QuoteRecordsTest, LenientOptionalKeysOfAnotherTypeAreAbsent)
{
    QJsonObject json = parseJson(minimalShare).toObject();
    // Five optional keys get a value they cannot hold: a number for a text, a null, a fraction for
    // a count, a number for a Boolean and a written date for seconds. They are put in one object,
    // so the record has to survive them together.
    json.insert(QStringLiteral("Name"), 7);
    json.insert(QStringLiteral("ISIN"), QJsonValue());
    json.insert(QStringLiteral("TopWarrantsCount"), 2.5);
    json.insert(QStringLiteral("IsInWatchList"), 1);
    json.insert(QStringLiteral("PriceDateTime"), QStringLiteral("2023-11-14T22:13:20Z"));
    // One well-typed key among the bad ones shows that reading goes on and that good optional
    // values are kept.
    json.insert(QStringLiteral("NotificationReceived"), true);
    const auto share = decodeAs<UnderlyingDomainModel>(QJsonValue(json));
    ASSERT_TRUE(share.hasValue());
    EXPECT_EQ(share.value().name, std::nullopt);
    EXPECT_EQ(share.value().isin, std::nullopt);
    EXPECT_EQ(share.value().topWarrantsCount, std::nullopt);
    EXPECT_EQ(share.value().isInWatchList, std::nullopt); // 1 is no Boolean
    EXPECT_EQ(share.value().priceUpdateTime, std::nullopt);
    EXPECT_EQ(share.value().notificationReceived, true);
}

TEST(QuoteRecordsTest, ShareTimeStampIsSecondsSince1970)
{
    // The whole number and the fraction guard against a reader that takes only integers or rounds
    // to full seconds: 60.5 must stay half a second after 60.
    for (const double seconds : { 60.0, 60.5 }) {
        const auto share = decodeAs<UnderlyingDomainModel>(
            withMember(parseJson(minimalShare), QStringLiteral("PriceDateTime"), seconds));
        ASSERT_TRUE(share.hasValue());
        EXPECT_EQ(share.value().priceUpdateTime, utcSeconds(seconds));
    }
}

TEST(QuoteRecordsTest, EveryShareFieldIsReadFromItsOwnKey)
{
    // The numbers of the optional fields run from 4 to 19 without a repeat and the two flags
    // differ, so two keys read into each other's fields would show. "Closing" is sent with 99 only
    // to prove that it is not used.
    const auto share = decodeAs<UnderlyingDomainModel>(QByteArray(R"({"Id": 1, "Title": "T", "Name": "N",
        "PriceAsk": 1, "PriceBid": 2, "PriceChangePct": 3, "Valor": "V", "Ticker": "K", "ISIN": "I",
        "MaxLastTraded": 4, "MinLastTraded": 5, "PriceAskVolume": 6, "PriceBidVolume": 7, "PriceChangeAbs": 8,
        "PriceSettled": 9, "Open": 10, "ImpliedVolatility": 11, "PriceCurrency": "CHF", "LastTraded": 12,
        "PriceDateTime": 13, "TopWarrantsCount": 14, "IsInWatchList": true, "NotificationReceived": false,
        "PriceBidMaxYear": 15, "PriceBidMaxYearDate": 16, "PriceBidMinYear": 17, "PriceBidMinYearDate": 18,
        "YTDPerformance": 19, "Closing": 99})"));
    ASSERT_TRUE(share.hasValue());
    const UnderlyingDomainModel& s = share.value();
    EXPECT_EQ(s.name, QStringLiteral("N"));
    EXPECT_EQ(s.isin, QStringLiteral("I"));
    EXPECT_EQ(s.maxLastTraded, 4);
    EXPECT_EQ(s.minLastTraded, 5);
    EXPECT_EQ(s.priceAskVolume, 6);
    EXPECT_EQ(s.priceBidVolume, 7);
    EXPECT_EQ(s.priceChangeAbs, 8);
    EXPECT_EQ(s.closing, 9); // from "PriceSettled"; "Closing" is ignored
    EXPECT_EQ(s.open, 10);
    EXPECT_EQ(s.impliedVolatility, 11);
    EXPECT_EQ(s.priceCurrency, QStringLiteral("CHF"));
    EXPECT_EQ(s.lastTraded, 12);
    EXPECT_EQ(s.priceUpdateTime, utcSeconds(13));
    EXPECT_EQ(s.topWarrantsCount, 14);
    EXPECT_EQ(s.isInWatchList, true);
    EXPECT_EQ(s.notificationReceived, false);
    EXPECT_EQ(s.priceBidMaxYear, 15);
    EXPECT_EQ(s.priceBidMaxYearDate, utcSeconds(16));
    EXPECT_EQ(s.priceBidMinYear, 17);
    EXPECT_EQ(s.priceBidMinYearDate, utcSeconds(18));
    EXPECT_EQ(s.ytdPerformance, 19);
}

TEST(QuoteRecordsTest, FundClosingTravelsAsPriceSettled)
{
    QJsonObject json = parseJson(minimalShare).toObject();
    // Both keys are sent with different values: 101.25 must reach the closing price, and the 5
    // under "Closing" must not.
    json.insert(QStringLiteral("PriceSettled"), 101.25);
    json.insert(QStringLiteral("Closing"), 5);
    json.insert(QStringLiteral("PriceDateTime"), 60);
    const auto fund = decodeAs<FundDomainModel>(QJsonValue(json));
    ASSERT_TRUE(fund.hasValue());
    EXPECT_EQ(fund.value().closing, 101.25);
    // A fund calls its time stamp priceDateTime where a share calls it priceUpdateTime; both are
    // read from "PriceDateTime".
    EXPECT_EQ(fund.value().priceDateTime, utcSeconds(60));
}

TEST(QuoteRecordsTest, IndexHasDetailsDefaultsToFalse)
{
    const QJsonValue index = parseJson(minimalIndex);
    // Only a real true turns the flag on. Missing, the text "yes" and the number 1 give false
    // without failing the index, so this field is never absent, unlike a share's watch list flag.
    for (const auto& [value, expected] :
         { std::pair { removed, false }, std::pair { QJsonValue(QStringLiteral("yes")), false },
           std::pair { QJsonValue(1), false }, std::pair { QJsonValue(true), true } }) {
        const auto decoded = decodeAs<IndexDomainModel>(withMember(index, QStringLiteral("HasDetails"), value));
        ASSERT_TRUE(decoded.hasValue());
        EXPECT_EQ(decoded.value().hasDetails, expected);
    }
}

TEST(QuoteRecordsTest, IndexRequiresItsTimeStampButNotItsTicker)
{
    // A missing or written date fails an index, whereas a share merely loses its time. The
    // optional "PriceChangeAbs" stays lenient: the text "12.5" is accepted as a member but not as
    // a number.
    expectDecodes<IndexDomainModel>(parseJson(minimalIndex),
                                    {
                                        { "PriceDateTime", removed, false },
                                        { "PriceDateTime", QStringLiteral("2023-11-14"), false },
                                        { "LastTraded", removed, false },
                                        { "Valor", removed, false },
                                        { "Ticker", removed, true },
                                        { "PriceAsk", removed, true },
                                        { "PriceChangeAbs", QStringLiteral("12.5"), true },
                                    });
}

TEST(QuoteRecordsTest, IndexFieldsAndTheirKeys)
{
    // The minimal index is extended with its optional keys, so the required and the added fields
    // are checked on one record.
    QJsonObject json = parseJson(minimalIndex).toObject();
    json.insert(QStringLiteral("PriceChangeAbs"), 12.5);
    json.insert(QStringLiteral("MarketsTitle"), QStringLiteral("Swiss Market Index"));
    json.insert(QStringLiteral("PriceSettled"), 10990);
    const auto index = decodeAs<IndexDomainModel>(QJsonValue(json));
    ASSERT_TRUE(index.hasValue());
    EXPECT_EQ(index.value().id, QStringLiteral("5"));
    EXPECT_EQ(index.value().priceChangeAbs, 12.5);
    EXPECT_EQ(index.value().marketsTitle, QStringLiteral("Swiss Market Index"));
    // As with shares and funds, the closing price comes from "PriceSettled".
    EXPECT_EQ(index.value().closing, 10990);
    // Spells out 1700000000 seconds as a calendar date, so this check does not rest on the same
    // conversion from seconds as the others.
    EXPECT_EQ(index.value().priceDateTime, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
    EXPECT_EQ(index.value().ticker, std::nullopt);
}

// Every key that a share, a fund and an index all accept, each record's required keys included.
const QByteArray everyQuoteKey = R"({"Id": 7, "Title": "T", "Valor": "V", "PriceChangePct": 1.5, "PriceAsk": 2,
    "PriceBid": 1, "Ticker": "K", "LastTraded": 3, "PriceDateTime": 60, "Name": "N", "ISIN": "I",
    "MaxLastTraded": 4, "MinLastTraded": 5, "PriceChangeAbs": 6, "PriceSettled": 8, "Open": 9,
    "PriceCurrency": "CHF", "IsInWatchList": true, "NotificationReceived": false, "PriceBidMaxYear": 10,
    "PriceBidMaxYearDate": 11, "PriceBidMinYear": 12, "PriceBidMinYearDate": 13, "YTDPerformance": 14})";

// Runs the same checks for one record type. Each type must accept the full set of keys, must fill
// the shared fields with the same values, and must agree on which of the shared keys are required.
template<typename Record>
void expectSharedQuoteFields(const ProductQuoteFields& expected)
{
    // The failing record type would otherwise be hard to tell, since the three runs share the same
    // lines.
    SCOPED_TRACE(Record::typeName);
    const auto record = decodeAs<Record>(everyQuoteKey);
    ASSERT_TRUE(record.hasValue());
    // The cast to the shared base limits the comparison to its fields. Those a record adds itself,
    // such as the ticker or the last price, do not take part.
    EXPECT_EQ(static_cast<const ProductQuoteFields&>(record.value()), expected);
    // Starts from the full object, so a required key is shown to be required even when each other
    // key is present. A wrongly typed "ISIN" is tolerated, while "Valor" as a number is not.
    expectDecodes<Record>(parseJson(everyQuoteKey),
                          {
                              { "Id", removed, false },
                              { "Title", QJsonValue(), false },
                              { "Valor", 123, false },
                              { "PriceChangePct", removed, false },
                              { "ISIN", 5, true },
                          });
}

TEST(QuoteRecordsTest, SharesFundsAndIndicesReadTheSharedFieldsAlike)
{
    // Designated initializers must follow the order in which the fields are declared, so
    // reordering ProductQuoteFields breaks this list at compile time. "PriceSettled" with 8 is
    // expected as the closing price, and the year dates 11 and 13 as seconds.
    const ProductQuoteFields expected { .id = QStringLiteral("7"),
                                        .title = QStringLiteral("T"),
                                        .name = QStringLiteral("N"),
                                        .priceChangePct = 1.5,
                                        .valor = QStringLiteral("V"),
                                        .isin = QStringLiteral("I"),
                                        .maxLastTraded = 4,
                                        .minLastTraded = 5,
                                        .priceChangeAbs = 6,
                                        .closing = 8,
                                        .open = 9,
                                        .priceCurrency = QStringLiteral("CHF"),
                                        .isInWatchList = true,
                                        .notificationReceived = false,
                                        .priceBidMaxYear = 10,
                                        .priceBidMaxYearDate = utcSeconds(11),
                                        .priceBidMinYear = 12,
                                        .priceBidMinYearDate = utcSeconds(13),
                                        .ytdPerformance = 14 };
    expectSharedQuoteFields<UnderlyingDomainModel>(expected);
    expectSharedQuoteFields<FundDomainModel>(expected);
    expectSharedQuoteFields<IndexDomainModel>(expected);
}

TEST(QuoteRecordsTest, TitleNeedsItsTitle)
{
    // The date is optional and stays absent when it is not sent.
    const auto onlyTitle = decodeAs<TitleDomainModel>(QByteArray(R"({"Title": "Funds"})"));
    ASSERT_TRUE(onlyTitle.hasValue());
    EXPECT_EQ(onlyTitle.value().title, QStringLiteral("Funds"));
    EXPECT_EQ(onlyTitle.value().zurichDateTime, std::nullopt);
    // A date alone is not enough: without its title the record fails.
    EXPECT_FALSE(decodeAs<TitleDomainModel>(QByteArray(R"({"ZurichDateTime": 60})")).hasValue());
    const auto withDate = decodeAs<TitleDomainModel>(QByteArray(R"({"Title": "Funds", "ZurichDateTime": 60})"));
    ASSERT_TRUE(withDate.hasValue());
    EXPECT_EQ(withDate.value().zurichDateTime, utcSeconds(60));
}

TEST(QuoteRecordsTest, OneBadShareFailsTheWholeList)
{
    QJsonObject second = parseJson(minimalShare).toObject();
    second.remove(QStringLiteral("PriceBid"));
    // The bad share stands between two good ones, so the error has to name its position and not
    // just the start or the end of the list.
    const QJsonArray list { parseJson(minimalShare), second, parseJson(minimalShare) };
    const auto decoded = decodeAs<std::vector<UnderlyingDomainModel>>(QJsonValue(list));
    ASSERT_FALSE(decoded.hasValue());
    // Positions count from zero, so the second share is [1], followed by the key that was missing.
    EXPECT_EQ(decoded.error().path(), QStringLiteral("[1].PriceBid"));
    // The key was removed, so the kind must say that it was not found and not that it had the
    // wrong type.
    EXPECT_EQ(decoded.error().kind(), DecodingError::Kind::keyNotFound);
}

TEST(QuoteRecordsTest, RecordsAreValuesWhoseFieldsCanBeReassigned)
{
    UnderlyingDomainModel original = decodeAs<UnderlyingDomainModel>(minimalShare).value();
    UnderlyingDomainModel copy = original;
    // Changes a required and an optional field of the copy. The original must keep 9.5 and its
    // absent flag, which would fail if copies shared their data.
    copy.priceBid = 11;
    copy.isInWatchList = true;
    EXPECT_EQ(original.priceBid, 9.5);
    EXPECT_EQ(original.isInWatchList, std::nullopt);
    EXPECT_NE(copy, original);
}

} // namespace
