/*
 * Checks what a product yields for setting up an alert: its identifier, kind, criteria on offer,
 * slider limits, precision, title and formatted value. Small helpers build records with few fields
 * set; a test fills in the figures it is about, wraps the record with the factory for its product
 * kind and compares the answers with a table of expected values. Several tests share the list from
 * priceOnlyProducts() and pair it with expectations by position, so its order matters. The expiry
 * test passes in the current moment, which keeps its results independent of the machine's clock.
 */
#include "Library/Constants/AlertModuleType.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <vector>

using Criteria = K::AlertModuleType::Criteria;

TEST(AlertModuleTypeCriteria, RawValuesReadBackExactly)
{
    // The raw text can differ from the enumerator: strike is "StrikePrice" and distance is
    // "StrikeDistance". Writing and reading are both checked, so a text changed on one side alone
    // fails here.
    const std::pair<Criteria, const char*> cases[] = {
        { Criteria::volume, "Volume" },           { Criteria::price, "Price" },
        { Criteria::strike, "StrikePrice" },      { Criteria::expiry, "Expiry" },
        { Criteria::distance, "StrikeDistance" }, { Criteria::news, "News" },
    };
    for (const auto& [criteria, raw] : cases) {
        EXPECT_EQ(K::rawValue(criteria), QString::fromLatin1(raw));
        EXPECT_EQ(K::criteriaFromRawValue(QString::fromLatin1(raw)), criteria) << raw;
    }
    // Reading takes the exact text, without case folding or trimming. "Strike" is refused although
    // there is a strike enumerator, and an unknown text gives an empty optional rather than some
    // default criterion.
    for (const char* raw : { "price", "Strike", "", " Price", "PRICE" }) {
        EXPECT_EQ(K::criteriaFromRawValue(QString::fromLatin1(raw)), std::nullopt) << raw;
    }
}

// The units in the titles agree with the slider limits tested further down: days for expiry and
// percent for the distance, where a stored 0.25 becomes 25.
TEST(AlertModuleTypeCriteria, TitlesAreTheEnglishTexts)
{
    EXPECT_EQ(K::title(Criteria::price), QStringLiteral("Price"));
    EXPECT_EQ(K::title(Criteria::strike), QStringLiteral("Strike price (CHF)"));
    EXPECT_EQ(K::title(Criteria::expiry), QStringLiteral("Time to expiry (in days)"));
    EXPECT_EQ(K::title(Criteria::distance), QStringLiteral("Distance to strike (%)"));
    EXPECT_EQ(K::title(Criteria::news), QStringLiteral("Receive news?"));
}

namespace {

using K::AlertModuleType;
using Range = AlertModuleType::Range;

// A zone with summer time is needed because one expiry case crosses the clock change; a fixed
// offset would make every day 24 hours long.
const QTimeZone kZurich("Europe/Zurich");

// Sets the identifier and title alone. Price, strike, volume, distance and exercise date stay
// unset, and the "without figures" slider cases depend on that.
WarrantDomainModel warrant()
{
    WarrantDomainModel record;
    record.id = QStringLiteral("100001");
    record.title = QStringLiteral("Call on Alpha");
    return record;
}

// The flag has three states. Only false makes the product offer the expiry criterion; true and
// unset both leave the price alone, so the expiry test passes false.
MiniFutureDomainModel miniFuture(std::optional<bool> openEnd)
{
    MiniFutureDomainModel record;
    record.id = 1234;
    record.title = QStringLiteral("Mini Long Alpha");
    record.isOpenEnd = openEnd;
    return record;
}

// One of each of the six cases that offer the price alone, with a last price of 10.
std::vector<AlertModuleType> priceOnlyProducts()
{
    // Callers rely on this order: fund, share, index, currency pair, metal, cryptocurrency.
    // Positions 3 and 5 are also addressed directly. The first three records set no precision and
    // the cryptocurrency has no title, and later expectations rest on both.
    FundDomainModel fund;
    fund.id = QStringLiteral("3101");
    fund.title = QStringLiteral("Fund");
    fund.lastTraded = 10;
    UnderlyingDomainModel share;
    share.id = QStringLiteral("2001");
    share.title = QStringLiteral("Share");
    share.lastTraded = 10;
    IndexDomainModel index;
    index.id = QStringLiteral("1001");
    index.title = QStringLiteral("SMI");
    index.lastTraded = 10;
    CurrencyPairDomainModel pair;
    pair.id = 4001;
    pair.title = QStringLiteral("EUR/CHF");
    pair.lastTraded = 10;
    pair.precision = 4;
    PreciousMetalDomainModel metal;
    metal.id = 5001;
    metal.title = QStringLiteral("XAU/CHF");
    metal.lastTraded = 10;
    metal.precision = 2;
    CryptoDetailsDTO crypto;
    crypto.id = 6001;
    crypto.lastTraded = 10;
    crypto.precision = 8;
    return {
        AlertModuleType::fund(fund),         AlertModuleType::underlying(share),    AlertModuleType::index(index),
        AlertModuleType::currencyPair(pair), AlertModuleType::preciousMetal(metal), AlertModuleType::crypto(crypto)
    };
}

} // namespace

TEST(AlertModuleType, IdentifiersAreTheRecordsTextOrTheIntegersDecimalText)
{
    // The negative number must keep its sign, and the leading zero of "02001" must survive, which
    // it would not if text identifiers passed through an integer.
    CryptoDetailsDTO crypto;
    crypto.id = -5;
    UnderlyingDomainModel share;
    share.id = QStringLiteral("02001");
    const std::pair<AlertModuleType, const char*> cases[] = {
        { AlertModuleType::miniFuture(miniFuture(false)), "1234" },
        { AlertModuleType::crypto(crypto), "-5" },
        { AlertModuleType::underlying(share), "02001" },
        { AlertModuleType::warrant(warrant()), "100001" },
    };
    for (const auto& [type, id] : cases) {
        EXPECT_EQ(type.productId(), QString::fromLatin1(id));
    }
    // Both lists follow the order of priceOnlyProducts(). The loop is bounded by the products
    // alone, so a product added there needs an entry in each list.
    const QStringList ids { "3101", "2001", "1001", "4001", "5001", "6001" };
    using Kind = AlertModuleType::Kind;
    const Kind kinds[] = { Kind::fund,         Kind::underlying,    Kind::index,
                           Kind::currencyPair, Kind::preciousMetal, Kind::crypto };
    const std::vector<AlertModuleType> products = priceOnlyProducts();
    for (std::size_t i = 0; i < products.size(); ++i) {
        EXPECT_EQ(products[i].productId(), ids[qsizetype(i)]);
        EXPECT_EQ(products[i].kind(), kinds[i]) << i;
    }
}

TEST(AlertModuleType, CriteriaOfEachCase)
{
    using C = AlertModuleType::Criteria;
    // The vectors are compared element by element, so the order counts too: expiry comes before
    // price. A mini-future whose open-end flag is unset is treated like an open-ended one.
    const std::pair<AlertModuleType, std::vector<C>> cases[] = {
        { AlertModuleType::warrant(warrant()), { C::expiry, C::price } },
        { AlertModuleType::miniFuture(miniFuture(false)), { C::expiry, C::price } },
        { AlertModuleType::miniFuture(miniFuture(true)), { C::price } },
        { AlertModuleType::miniFuture(miniFuture(std::nullopt)), { C::price } },
    };
    for (const auto& [type, criteria] : cases) {
        EXPECT_EQ(type.criteria(), criteria) << type.productTitle().toStdString();
    }
    for (const AlertModuleType& type : priceOnlyProducts()) {
        EXPECT_EQ(type.criteria(), std::vector<C> { C::price }) << type.productId().toStdString();
    }
}

TEST(AlertModuleType, SliderRanges)
{
    using C = AlertModuleType::Criteria;
    // Price, strike and volume each give a range from 0 to three times the figure: 10.5 gives
    // 31.5, 80 gives 240 and 1000 gives 3000. The distance is a fraction and spans both signs in
    // percent, so 0.25 gives -25 to 25.
    WarrantDomainModel full = warrant();
    full.lastTraded = 10.5;
    full.strikeLevel = 80;
    full.tradedVolume = 1000;
    full.distanceToStrikePct = 0.25;
    // The sign of the distance must not reach the limits: -0.25 gives the same -25 to 25 as 0.25,
    // never a range with its ends swapped.
    WarrantDomainModel below = warrant();
    below.distanceToStrikePct = -0.25;
    UnderlyingDomainModel noPrice;
    noPrice.id = QStringLiteral("2001");
    // The price follows the factor of three, 2 giving 6, but a mini-future has no strike range of
    // its own and gets the general 0 to 1400.
    MiniFutureDomainModel pricedMini = miniFuture(false);
    pricedMini.lastTraded = 2;
    CryptoDetailsDTO crypto;
    crypto.lastTraded = 2.5;
    const struct {
        const char* name;
        AlertModuleType type;
        C criterion;
        Range range;
    } cases[] = {
        { "warrant price", AlertModuleType::warrant(full), C::price, { 0, 31.5 } },
        { "warrant strike", AlertModuleType::warrant(full), C::strike, { 0, 240 } },
        { "warrant volume", AlertModuleType::warrant(full), C::volume, { 0, 3000 } },
        { "warrant distance", AlertModuleType::warrant(full), C::distance, { -25, 25 } },
        { "warrant distance below the strike", AlertModuleType::warrant(below), C::distance, { -25, 25 } },
        { "warrant without figures: price", AlertModuleType::warrant(warrant()), C::price, { 0, 0 } },
        { "warrant without figures: strike", AlertModuleType::warrant(warrant()), C::strike, { 0, 0 } },
        { "warrant without figures: volume", AlertModuleType::warrant(warrant()), C::volume, { 0, 0 } },
        { "warrant without figures: distance", AlertModuleType::warrant(warrant()), C::distance, { 0, 0 } },
        { "warrant news", AlertModuleType::warrant(full), C::news, { 0, 1400 } },
        { "share without a price", AlertModuleType::underlying(noPrice), C::price, { 0, 0 } },
        { "mini-future price", AlertModuleType::miniFuture(pricedMini), C::price, { 0, 6 } },
        { "mini-future strike", AlertModuleType::miniFuture(pricedMini), C::strike, { 0, 1400 } },
        { "cryptocurrency price", AlertModuleType::crypto(crypto), C::price, { 0, 7.5 } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type.sliderRange(c.criterion), c.range) << c.name;
    }
    // A missing last price reads as 0, in line with the { 0, 0 } price range expected for the same
    // share above.
    EXPECT_EQ(AlertModuleType::underlying(noPrice).currentPrice(), 0);
    for (const AlertModuleType& type : priceOnlyProducts()) {
        SCOPED_TRACE(type.productId().toStdString());
        // Asking for a criterion that these products do not offer still returns a range. It is 0
        // to 1400 whatever the price, and for expiry as well, in place of a count of days.
        for (C criterion : { C::volume, C::strike, C::expiry, C::distance, C::news }) {
            EXPECT_EQ(type.sliderRange(criterion), (Range { 0, 1400 }));
        }
        EXPECT_EQ(type.sliderRange(C::price), (Range { 0, 30 }));
        EXPECT_EQ(type.currentPrice(), 10);
    }
}

// Whole days as a calendar counts them in the device's zone: a day passes when the same
// wall-clock time comes round, across a change to summer time too.
TEST(AlertModuleType, TheExpiryRangeCountsWholeDaysLeftFromTheInjectedNow)
{
    using C = AlertModuleType::Criteria;
    // The evening hour matters: a date whose time lies before 18:00 has not completed its last
    // day.
    const QDateTime now(QDate(2026, 3, 1), QTime(18, 0), kZurich);
    // From 1 March 18:00 to 31 March 09:00 is 29 full days and 15 hours, hence 29. To 31 March
    // 18:00 it is 30, although the lost hour leaves 719 hours, which divided by 24 would give only
    // 29. Anything under one day, or already past, is raised to 1 so that the upper limit never
    // drops below the lower one. Without a date the limit is 365.
    const struct {
        const char* name;
        std::optional<QDateTime> exercise;
        double max;
    } cases[] = {
        { "no exercise date", std::nullopt, 365 },
        { "in 30 days", now.addDays(30), 30 },
        { "a calendar date 30 days on, earlier in the day", QDateTime(QDate(2026, 3, 31), QTime(9, 0), kZurich), 29 },
        { "30 days on across summer time (23 hours shorter)", QDateTime(QDate(2026, 3, 31), QTime(18, 0), kZurich),
          30 },
        { "later today", now.addSecs(3600), 1 },
        { "tomorrow, less than a day away", QDateTime(QDate(2026, 3, 2), QTime(8, 0), kZurich), 1 },
        { "yesterday", now.addDays(-1), 1 },
        { "the same moment given in UTC", now.addDays(3).toUTC(), 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Warrants and mini-futures must agree on the count, so the same date goes into a record
        // of each kind.
        WarrantDomainModel record = warrant();
        record.exerciseDate = c.exercise;
        MiniFutureDomainModel mini = miniFuture(false);
        mini.exerciseDate = c.exercise;
        EXPECT_EQ(AlertModuleType::warrant(record).sliderRange(C::expiry, now), (Range { 1, c.max }));
        EXPECT_EQ(AlertModuleType::miniFuture(mini).sliderRange(C::expiry, now), (Range { 1, c.max }));
    }
    // The raw count is not raised to 1 and drops the partial day towards zero: two days and one
    // minute back is -2, not -3.
    EXPECT_EQ(AlertModuleType::wholeDaysBetween(now, now.addDays(-2).addSecs(-60)), -2);
}

TEST(AlertModuleType, PrecisionTitleAndFormattedValue)
{
    const std::vector<AlertModuleType> products = priceOnlyProducts();
    // Matched by position with the products. Those that set no precision get 2, while the currency
    // pair and the cryptocurrency keep their own 4 and 8.
    const int precisions[] = { 2, 2, 2, 4, 2, 8 };
    for (std::size_t i = 0; i < products.size(); ++i) {
        EXPECT_EQ(products[i].precision(), precisions[i]) << i;
    }
    EXPECT_EQ(AlertModuleType::warrant(warrant()).precision(), 2);
    // Position 3 is the currency pair. Its precision of 4 is a fixed number of decimals, so 1.5 is
    // padded with zeros.
    EXPECT_EQ(products[3].formattedValue(1.5), QStringLiteral("1.5000"));

    IndexDomainModel index;
    index.title = QStringLiteral("SMI");
    EXPECT_EQ(AlertModuleType::index(index).productTitle(), QStringLiteral("SMI"));
    // Once set, the markets title takes precedence over the plain title, which stays in the record
    // and served as the fallback just before.
    index.marketsTitle = QStringLiteral("Swiss Market");
    EXPECT_EQ(AlertModuleType::index(index).productTitle(), QStringLiteral("Swiss Market"));
    EXPECT_EQ(products[5].productTitle(), QString()) << "a cryptocurrency without a title";
    CryptoDetailsDTO crypto;
    crypto.title = QStringLiteral("Bitcoin");
    EXPECT_EQ(AlertModuleType::crypto(crypto).productTitle(), QStringLiteral("Bitcoin"));
    EXPECT_EQ(AlertModuleType::miniFuture(miniFuture(true)).productTitle(), QStringLiteral("Mini Long Alpha"));
}
