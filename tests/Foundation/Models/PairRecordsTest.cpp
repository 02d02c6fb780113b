/*
 * Pins which members the currency, metal and crypto records require and how strictly they read
 * them. The tests start from JSON that decodes, then change one member at a time and check whether
 * the record still decodes. Currency pairs and precious metals are expected to behave alike, while
 * crypto details demand members that a pair may lack. Whole lists and the lookup of a crypto
 * currency by its ticker follow.
 */
#include "Library/BusinessLogic/Models/Pairs/CryptoCurrency.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"
#include "RecordJson.h"

#include <gtest/gtest.h>

namespace {

// Holds just the members a pair cannot do without, so removing one breaks the record; the list
// test relies on this for LastTraded.
const QByteArray minimalPair = R"({"Id": 12, "Title": "EUR/CHF", "PriceDateTime": 1700000000,
    "PriceChangePct": 0.1, "LastTraded": 43123.456, "Precision": 4})";

// Has no Title on purpose, since this record does not need one. The small distinct numbers make it
// visible if two prices are swapped.
const QByteArray cryptoDetails = R"({"Id": 3, "Name": "BTC Bitcoin", "PriceDateTime": 1700000000,
    "PriceChangePct": 0.5, "LastTraded": 150000.01, "Precision": 2, "Open": 1, "MaxLastTraded": 2,
    "MinLastTraded": 3, "PriceSettled": 4, "AveragePriceFor50days": 5, "AveragePriceFor100days": 6,
    "AveragePriceFor200days": 7, "NotificationReceived": false, "IsInWatchList": true, "YTDPerformance": 8})";

TEST(PairRecordsTest, AMinimalPairDecodesAsEitherKind)
{
    const auto currency = decodeAs<CurrencyPairDomainModel>(minimalPair);
    const auto metal = decodeAs<PreciousMetalDomainModel>(minimalPair);
    ASSERT_TRUE(currency.hasValue());
    ASSERT_TRUE(metal.hasValue());
    EXPECT_EQ(currency.value().id, 12);
    EXPECT_EQ(currency.value().priceDateTime, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
    EXPECT_EQ(currency.value().lastTraded, 43123.456);
    // The two records are different types, so they are compared through their shared
    // PairQuoteFields part.
    EXPECT_EQ(static_cast<const PairQuoteFields&>(currency.value()),
              static_cast<const PairQuoteFields&>(metal.value()));
    // Comparing with a record built by hand also proves that the optional fields stay unset
    // instead of turning into 0 or an empty text.
    PairQuoteFields onlyRequired;
    onlyRequired.id = 12;
    onlyRequired.title = QStringLiteral("EUR/CHF");
    onlyRequired.priceDateTime = currency.value().priceDateTime;
    onlyRequired.priceChangePct = 0.1;
    onlyRequired.lastTraded = 43123.456;
    onlyRequired.precision = 4;
    EXPECT_EQ(static_cast<const PairQuoteFields&>(currency.value()), onlyRequired); // the other 15 absent
}

TEST(PairRecordsTest, PairKeysFailStrictly)
{
    // A row names the member, its new value and whether the record should still decode. Null is
    // fine for the optional Name but not for the required Title, and a wrong type fails even for
    // an optional member, as with 5 for Name or 1 for IsInWatchList.
    const std::initializer_list<MemberCase> cases = {
        { "Title", QJsonValue(), false },      { "Precision", removed, false },
        { "Name", QJsonValue(), true },        { "Name", 5, false },
        { "Id", QStringLiteral("12"), false }, { "IsInWatchList", 1, false },
        { "YTDPerformance", removed, true },   { "PriceBidMaxYearDate", QStringLiteral("2023-01-01"), false },
    };
    expectDecodes<CurrencyPairDomainModel>(parseJson(minimalPair), cases);
    expectDecodes<PreciousMetalDomainModel>(parseJson(minimalPair), cases);
}

TEST(PairRecordsTest, CryptoDetailsRequireWhatThePairLeavesOptional)
{
    // YTDPerformance and IsInWatchList are optional in a pair but required here. Optional members
    // remain strict about their type: PriceBidMinYear may be null but not the text "1".
    expectDecodes<CryptoDetailsDTO>(parseJson(cryptoDetails),
                                    {
                                        { "YTDPerformance", removed, false },
                                        { "Open", removed, false },
                                        { "PriceSettled", removed, false },
                                        { "NotificationReceived", removed, false },
                                        { "IsInWatchList", removed, false },
                                        { "IsInWatchList", 1, false },
                                        { "Title", removed, true },
                                        { "PriceBidMinYear", QJsonValue(), true },
                                        { "PriceBidMinYear", QStringLiteral("1"), false },
                                    });
}

TEST(PairRecordsTest, CryptoPricesKeepTheirCents)
{
    const auto details = decodeAs<CryptoDetailsDTO>(cryptoDetails);
    ASSERT_TRUE(details.hasValue());
    // The exact comparison needs a double: the nearest float to 150000.01 is 150000.015625.
    EXPECT_EQ(details.value().lastTraded, 150000.01);
    EXPECT_EQ(details.value().title, std::nullopt);
    EXPECT_EQ(details.value().averagePriceForTwoHundredDays, 7);
    EXPECT_EQ(details.value().isNotificationReceived, false);

    // A list row needs far fewer members than the details, and a PriceDateTime of 0 is a valid
    // moment, not a missing one.
    const auto row = decodeAs<CryptoDTO>(QByteArray(R"({"Id": 3, "PriceDateTime": 0, "PriceChangePct": 1,
        "LastTraded": 43123.456, "Precision": 2})"));
    ASSERT_TRUE(row.hasValue());
    EXPECT_EQ(row.value().lastTraded, 43123.456);
    EXPECT_EQ(row.value().name, std::nullopt);
}

TEST(PairRecordsTest, OnePairWithoutLastTradedFailsTheList)
{
    const QJsonValue good = parseJson(minimalPair);
    // The bad record sits between two good ones. The list has to fail as a whole rather than
    // return the other two, so a caller never sees a shortened list.
    const QJsonArray list { good, withMember(good, QStringLiteral("LastTraded"), removed), good };
    EXPECT_FALSE(decodeAs<std::vector<CurrencyPairDomainModel>>(QJsonValue(list)).hasValue());
    EXPECT_EQ(decodeAs<std::vector<CurrencyPairDomainModel>>(QJsonValue(QJsonArray { good, good })).value().size(), 2u);
}

TEST(PairRecordsTest, CryptoCurrencyFromTicker)
{
    struct Case {
        const char* ticker;
        std::optional<CryptoCurrency> expected;
    };
    // Tickers match exactly: lower case, a trailing space and an unknown code give nullopt, and
    // nothing is trimmed or guessed.
    for (const Case& c : std::initializer_list<Case> {
             { "BTC", CryptoCurrency::bitcoin },
             { "ETH", CryptoCurrency::ether },
             { "LTC", CryptoCurrency::litecoin },
             { "XLM", CryptoCurrency::stellar },
             { "eth", std::nullopt },
             { "BTC ", std::nullopt },
             { "", std::nullopt },
             { "DOG", std::nullopt },
         }) {
        SCOPED_TRACE(c.ticker);
        EXPECT_EQ(cryptoCurrencyFromRawValue(QString::fromLatin1(c.ticker)), c.expected);
    }
    EXPECT_EQ(localizedName(CryptoCurrency::bitcoin), QStringLiteral("Bitcoin"));
    EXPECT_EQ(localizedName(CryptoCurrency::stellar), QStringLiteral("Stellar"));
    EXPECT_EQ(rawValue(CryptoCurrency::litecoin), QStringLiteral("LTC"));
}

} // namespace
