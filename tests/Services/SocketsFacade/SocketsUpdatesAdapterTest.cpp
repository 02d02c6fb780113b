#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesAdapter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// The update's fields as the wire writes them (absent optionals left out), without the date,
// which some conversions take from the clock.
QJsonObject withoutDate(const ProductUpdateModel& update)
{
    QJsonObject object = update.encode();
    object.remove("PriceDateTime");
    return object;
}

// The record after the update was applied, in place, to a copy of it.
template<typename Record>
Record applied(const ProductUpdateModel& update, Record record)
{
    SocketsUpdatesAdapter::applyUpdate(update, record);
    return record;
}

bool isNow(const std::optional<QDateTime>& date, const QDateTime& before)
{
    return date && *date >= before && *date <= QDateTime::currentDateTimeUtc();
}

FundDomainModel fullFund()
{
    FundDomainModel f;
    f.id = "00123";
    f.title = "Fund";
    f.name = "Fund name";
    f.priceAsk = 10.5;
    f.priceBid = 10.25;
    f.priceChangePct = 1.5;
    f.valor = "V1";
    f.ticker = "TCK";
    f.isin = "CH0000000001";
    f.maxLastTraded = 11;
    f.minLastTraded = 9;
    f.priceAskVolume = 100;
    f.priceBidVolume = 200;
    f.priceChangeAbs = 0.25;
    f.closing = 10;
    f.open = 10.1;
    f.priceCurrency = "CHF";
    f.lastTraded = 10.4;
    f.priceDateTime = at(1'700'000'000);
    f.isInWatchList = true;
    f.notificationReceived = false;
    f.priceBidMaxYear = 12;
    f.priceBidMaxYearDate = at(1'690'000'000);
    f.priceBidMinYear = 8;
    f.priceBidMinYearDate = at(1'680'000'000);
    f.ytdPerformance = 3.5;
    return f;
}

UnderlyingDomainModel fullUnderlying()
{
    const FundDomainModel f = fullFund();
    UnderlyingDomainModel u;
    u.id = "+7";
    u.title = f.title;
    u.name = f.name;
    u.priceAsk = f.priceAsk;
    u.priceBid = f.priceBid;
    u.priceChangePct = f.priceChangePct;
    u.valor = f.valor;
    u.ticker = f.ticker;
    u.isin = f.isin;
    u.maxLastTraded = f.maxLastTraded;
    u.minLastTraded = f.minLastTraded;
    u.priceAskVolume = f.priceAskVolume;
    u.priceBidVolume = f.priceBidVolume;
    u.priceChangeAbs = f.priceChangeAbs;
    u.closing = f.closing;
    u.open = f.open;
    u.impliedVolatility = 30;
    u.priceCurrency = f.priceCurrency;
    u.lastTraded = f.lastTraded;
    u.priceUpdateTime = f.priceDateTime;
    u.topWarrantsCount = 4;
    u.isInWatchList = f.isInWatchList;
    u.priceBidMaxYear = f.priceBidMaxYear;
    u.priceBidMaxYearDate = f.priceBidMaxYearDate;
    u.priceBidMinYear = f.priceBidMinYear;
    u.priceBidMinYearDate = f.priceBidMinYearDate;
    u.ytdPerformance = f.ytdPerformance;
    return u;
}

IndexDomainModel fullIndex()
{
    IndexDomainModel i;
    i.id = "-5";
    i.valor = "IV";
    i.title = "Index";
    i.marketsTitle = "Markets";
    i.priceChangePct = -0.5;
    i.lastTraded = 11000;
    i.priceDateTime = at(1'700'000'100);
    i.closing = 10900;
    i.open = 10950;
    i.impliedVolatility = 15;
    i.tradedVolume = 5000;
    i.maxLastTraded = 11100;
    i.minLastTraded = 10800;
    i.priceCurrency = "CHF";
    i.hasDetails = true;
    i.priceChangeAbs = -55;
    i.priceBidMaxYear = 12000;
    i.priceBidMinYear = 9000;
    i.ytdPerformance = 4;
    return i;
}

// An update with every field set to a value no record above holds.
ProductUpdateModel fullUpdate()
{
    ProductUpdateModel u;
    u.id = 999;
    u.valor = "UV";
    u.priceAsk = 20.5;
    u.priceBid = 20.25;
    u.priceAskVolume = 300;
    u.priceBidVolume = 400;
    u.priceSettled = 0;
    u.priceChangePct = 2.5;
    u.priceChangeAbs = 0.75;
    u.priceUpdate = at(1'710'000'000);
    u.priceCurrency = "USD";
    u.impliedVolatility = 40;
    u.lastTraded = 20.4;
    u.open = 20.1;
    u.title = "Update title";
    u.tradedVolume = 7;
    u.minLastTraded = 19;
    u.maxLastTraded = 21;
    u.priceBidMaxYear = 22;
    u.priceBidMaxYearDate = at(1'705'000'000);
    u.priceBidMinYear = 18;
    u.priceBidMinYearDate = at(1'704'000'000);
    u.ytdPerformance = 6.5;
    return u;
}

// The same update with every optional field absent.
ProductUpdateModel bareUpdate()
{
    ProductUpdateModel u = fullUpdate();
    u.priceUpdate.reset();
    u.priceCurrency.reset();
    u.title.reset();
    u.tradedVolume.reset();
    u.minLastTraded.reset();
    u.maxLastTraded.reset();
    u.priceBidMaxYear.reset();
    u.priceBidMaxYearDate.reset();
    u.priceBidMinYear.reset();
    u.priceBidMinYearDate.reset();
    u.ytdPerformance.reset();
    return u;
}

// The day's and the year's extremes and the year's performance of fullUpdate(), as a record
// that takes them holds them afterwards.
template<typename Record>
void takeDayAndYearFieldsOfFullUpdate(Record& expected)
{
    expected.maxLastTraded = 21;
    expected.minLastTraded = 19;
    expected.priceBidMaxYear = 22;
    expected.priceBidMaxYearDate = at(1'705'000'000);
    expected.priceBidMinYear = 18;
    expected.priceBidMinYearDate = at(1'704'000'000);
    expected.ytdPerformance = 6.5;
}

TEST(SocketsUpdatesAdapter, IdentifierConversion)
{
    const QList<std::pair<QString, qint64>> cases = {
        { "00123", 123 },
        { "+7", 7 },
        { "-5", -5 },
        { "12a", 0 },
        { "", 0 },
        { "+", 0 },
        { " 1", 0 },
        { "9223372036854775807", 9223372036854775807 },
        { "-9223372036854775808", std::numeric_limits<qint64>::min() },
        { "9223372036854775808", 0 },
        { "99999999999999999999", 0 },
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SocketsUpdatesAdapter::identifier(text), expected) << text.toStdString();
    }
}

TEST(SocketsUpdatesAdapter, RecordsToPriceUpdates)
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    struct Case {
        const char* name;
        ProductUpdateModel update;
        QJsonObject expected;
    };
    const QList<Case> cases = {
        { "title", SocketsUpdatesAdapter::makeProductUpdate(TitleDomainModel { "Banner", at(1'700'000'000) }),
          json(R"({"Id":0,"Valor":"","PriceAsk":0,"PriceBid":0,"PriceAskVolume":0,"PriceBidVolume":0,
                   "PriceSettled":0,"PriceChangePct":0,"PriceChangeAbs":0,"DistanceToStrikePct":0,
                   "ImpliedVolatility":0,"LastTraded":0,"Gearing":0,"Leverage":0,"Open":0,"Title":"Banner"})") },
        { "fund", SocketsUpdatesAdapter::makeProductUpdate(fullFund()),
          json(R"({"Id":123,"Valor":"V1","PriceAsk":10.5,"PriceBid":10.25,"PriceAskVolume":100,
                   "PriceBidVolume":200,"PriceSettled":0,"PriceChangePct":1.5,"PriceChangeAbs":0.25,
                   "PriceCurrency":"CHF","DistanceToStrikePct":0,"ImpliedVolatility":0,"LastTraded":10.4,
                   "Gearing":0,"Leverage":0,"Open":10.1,"Title":"Fund","TradedVolume":0,"Delta":0,
                   "MinLastTraded":9,"MaxLastTraded":11,"PriceBidMaxYear":12,"PriceBidMaxYearDate":1690000000,
                   "PriceBidMinYear":8,"PriceBidMinYearDate":1680000000,"YTDPerformance":3.5})") },
        { "fund without optionals", SocketsUpdatesAdapter::makeProductUpdate([] {
              FundDomainModel fund;
              fund.id = "";
              fund.title = "F";
              fund.priceAsk = 1;
              return fund;
          }()),
          json(R"({"Id":0,"Valor":"","PriceAsk":1,"PriceBid":0,"PriceAskVolume":0,"PriceBidVolume":0,
                   "PriceSettled":0,"PriceChangePct":0,"PriceChangeAbs":0,"DistanceToStrikePct":0,
                   "ImpliedVolatility":0,"LastTraded":0,"Gearing":0,"Leverage":0,"Open":0,"Title":"F",
                   "TradedVolume":0,"Delta":0})") },
        { "underlying", SocketsUpdatesAdapter::makeProductUpdate(fullUnderlying()),
          json(R"({"Id":7,"Valor":"V1","PriceAsk":10.5,"PriceBid":10.25,"PriceAskVolume":100,
                   "PriceBidVolume":200,"PriceSettled":0,"PriceChangePct":1.5,"PriceChangeAbs":0.25,
                   "PriceCurrency":"CHF","DistanceToStrikePct":0,"ImpliedVolatility":30,"LastTraded":10.4,
                   "Gearing":0,"Leverage":0,"Open":10.1,"TradedVolume":0,"Delta":0,
                   "MinLastTraded":9,"MaxLastTraded":11,"PriceBidMaxYear":12,"PriceBidMaxYearDate":1690000000,
                   "PriceBidMinYear":8,"PriceBidMinYearDate":1680000000,"YTDPerformance":3.5})") },
        { "index", SocketsUpdatesAdapter::makeProductUpdate(fullIndex()),
          json(R"({"Id":-5,"Valor":"IV","PriceAsk":0,"PriceBid":0,"PriceAskVolume":0,"PriceBidVolume":0,
                   "PriceSettled":0,"PriceChangePct":-0.5,"PriceChangeAbs":0,"DistanceToStrikePct":0,
                   "ImpliedVolatility":15,"LastTraded":11000,"Gearing":0,"Leverage":0,"Open":10950,
                   "Title":"Index","TradedVolume":5000,"Delta":0,"MinLastTraded":10800,"MaxLastTraded":11100,
                   "PriceBidMaxYear":12000,"PriceBidMinYear":9000,"YTDPerformance":4})") },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withoutDate(c.update), c.expected)
            << c.name << ": " << QJsonDocument(withoutDate(c.update)).toJson(QJsonDocument::Compact).toStdString();
    }
    // Dates: the record's own, or now where the record has none (fund, underlying).
    EXPECT_EQ(cases[0].update.priceUpdate, at(1'700'000'000));
    EXPECT_EQ(cases[1].update.priceUpdate, at(1'700'000'000));
    EXPECT_TRUE(isNow(cases[2].update.priceUpdate, before)) << "a fund without a date is dated now";
    EXPECT_EQ(cases[3].update.priceUpdate, at(1'700'000'000));
    EXPECT_EQ(cases[4].update.priceUpdate, at(1'700'000'100)) << "an index always gives its own date";
    EXPECT_FALSE(SocketsUpdatesAdapter::makeProductUpdate(TitleDomainModel { "T", std::nullopt }).priceUpdate);
    UnderlyingDomainModel undated = fullUnderlying();
    undated.priceUpdateTime.reset();
    EXPECT_TRUE(isNow(SocketsUpdatesAdapter::makeProductUpdate(undated).priceUpdate, before));
}

TEST(SocketsUpdatesAdapter, CandleRecordToCandleUpdate)
{
    const CandlestickDomainModel record { "0042", "Candle", 5.5, 4, 6, 4.5, 5.25, true, -1.5, "EUR" };
    const CandlestickUpdateModel expected { 42, "Candle", 5.5, 4, 6, 4.5, 5.25, true, -1.5, "EUR" };
    EXPECT_EQ(SocketsUpdatesAdapter::makeCandlestickUpdate(record), expected);
}

TEST(SocketsUpdatesAdapter, UpdateOntoFundAndUnderlying)
{
    FundDomainModel expected = fullFund();
    expected.priceAsk = 20.5;
    expected.priceBid = 20.25;
    expected.priceChangePct = 2.5;
    takeDayAndYearFieldsOfFullUpdate(expected);
    expected.priceAskVolume = 300;
    expected.priceBidVolume = 400;
    expected.priceChangeAbs = 0.75;
    expected.closing = 0; // present even when 0
    expected.open = 20.1;
    expected.lastTraded = 20.4;
    expected.priceDateTime = at(1'710'000'000);
    EXPECT_EQ(applied(fullUpdate(), fullFund()), expected) << "identity, names, currency and flags unchanged";

    // An update without its optionals clears them on the record, the date too.
    const FundDomainModel bare = applied(bareUpdate(), fullFund());
    EXPECT_FALSE(bare.priceDateTime);
    EXPECT_FALSE(bare.maxLastTraded);
    EXPECT_FALSE(bare.minLastTraded);
    EXPECT_FALSE(bare.priceBidMaxYear);
    EXPECT_FALSE(bare.ytdPerformance);
    EXPECT_EQ(bare.priceCurrency, "CHF");

    const UnderlyingDomainModel underlying = applied(fullUpdate(), fullUnderlying());
    EXPECT_EQ(underlying.impliedVolatility, 40);
    EXPECT_EQ(underlying.priceUpdateTime, at(1'710'000'000));
    EXPECT_EQ(underlying.closing, 0);
    EXPECT_EQ(underlying.topWarrantsCount, 4);
    EXPECT_EQ(underlying.priceCurrency, "CHF");
    EXPECT_EQ(underlying.id, "+7");
    EXPECT_FALSE(applied(bareUpdate(), fullUnderlying()).priceUpdateTime);
}

TEST(SocketsUpdatesAdapter, UpdateOntoIndex)
{
    IndexDomainModel expected = fullIndex();
    expected.priceChangePct = 2.5;
    expected.lastTraded = 20.4;
    expected.priceDateTime = at(1'710'000'000);
    expected.closing = 0;
    expected.open = 20.1;
    expected.impliedVolatility = 40;
    expected.priceChangeAbs = 0.75;
    takeDayAndYearFieldsOfFullUpdate(expected);
    EXPECT_EQ(applied(fullUpdate(), fullIndex()), expected) << "traded volume, currency, titles and flags unchanged";

    const QDateTime before = QDateTime::currentDateTimeUtc();
    const IndexDomainModel bare = applied(bareUpdate(), fullIndex());
    EXPECT_TRUE(isNow(bare.priceDateTime, before));
    EXPECT_FALSE(bare.maxLastTraded);
}

TEST(SocketsUpdatesAdapter, UpdateOntoPairsAndMetals)
{
    CurrencyPairDomainModel pair;
    pair.id = 3;
    pair.title = "EUR/CHF";
    pair.priceDateTime = at(1'700'000'000);
    pair.lastTraded = 0.95;
    pair.maxLastTraded = 0.96;
    pair.averagePriceFor50days = 0.94;
    pair.precision = 4;
    pair.isInWatchList = true;

    CurrencyPairDomainModel expected = pair;
    expected.priceDateTime = at(1'710'000'000);
    expected.priceChangePct = 2.5;
    expected.lastTraded = 20.4;
    takeDayAndYearFieldsOfFullUpdate(expected);
    EXPECT_EQ(applied(fullUpdate(), pair), expected);

    PreciousMetalDomainModel metal;
    static_cast<PairQuoteFields&>(metal) = pair;
    PreciousMetalDomainModel expectedMetal;
    static_cast<PairQuoteFields&>(expectedMetal) = expected;
    EXPECT_EQ(applied(fullUpdate(), metal), expectedMetal);

    const QDateTime before = QDateTime::currentDateTimeUtc();
    const CurrencyPairDomainModel bare = applied(bareUpdate(), pair);
    EXPECT_TRUE(isNow(bare.priceDateTime, before));
    EXPECT_FALSE(bare.maxLastTraded) << "cleared, as on the other records";
}

TEST(SocketsUpdatesAdapter, UpdateOntoCryptocurrency)
{
    CryptoDetailsDTO crypto;
    crypto.id = 8;
    crypto.title = "BTC/CHF";
    crypto.priceDateTime = at(1'700'000'000);
    crypto.lastTraded = 41'000.55;
    crypto.open = 40'000;
    crypto.maxLastTraded = 42'000;
    crypto.minLastTraded = 39'000;
    crypto.priceSettled = 40'500;
    crypto.priceBidMinYear = 20'000;
    crypto.priceBidMaxYear = 45'000;
    crypto.priceBidMinYearDate = at(1'680'000'000);
    crypto.ytdPerformance = 80;

    ProductUpdateModel update = fullUpdate();
    update.lastTraded = 123'456'789.12; // keeps its cents: no narrowing to 32 bits
    CryptoDetailsDTO expected = crypto;
    expected.priceDateTime = at(1'710'000'000);
    expected.priceChangePct = 2.5;
    expected.lastTraded = 123'456'789.12;
    takeDayAndYearFieldsOfFullUpdate(expected);
    EXPECT_EQ(applied(update, crypto), expected) << "open and settled price unchanged";

    // Fields the update lacks keep the record's values; the year dates follow the update.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const CryptoDetailsDTO bare = applied(bareUpdate(), crypto);
    EXPECT_TRUE(isNow(bare.priceDateTime, before));
    EXPECT_EQ(bare.maxLastTraded, 42'000);
    EXPECT_EQ(bare.minLastTraded, 39'000);
    EXPECT_EQ(bare.priceBidMinYear, 20'000);
    EXPECT_EQ(bare.priceBidMaxYear, 45'000);
    EXPECT_FALSE(bare.priceBidMinYearDate);
    EXPECT_EQ(bare.ytdPerformance, 80);
}

} // namespace
