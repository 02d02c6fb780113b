#include "WireFormat.h"

#include <QDateTime>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <random>

namespace WireFormat {

namespace {

using Kind = DemoCatalog::Kind;

double rounded(double value, int precision)
{
    const double scale = std::pow(10.0, precision);
    return std::round(value * scale) / scale;
}

// The catalog keeps the distance to the strike in percent; the wire carries the fraction
// (-0.0525 for 5.25 % below), as the clients read it.
double distanceToStrike(const Product& p)
{
    return rounded(p.distanceToStrikePct / 100, 4);
}

// The day's change as a fraction of the settlement price (0.0123 for 1.23 %), as the records and
// updates carry it.
double changeFraction(const Product& p)
{
    return rounded(p.changePct() / 100, 4);
}

// The catalog keeps the implied volatility in percent; records and updates carry the fraction
// (0.2345 for 23.45 %), as the clients read it.
double impliedVolatility(const Product& p)
{
    return rounded(p.impliedVolatility / 100, 4);
}

// A mini-future's distance to its stop-loss level as a fraction (0.0825 for 8.25 %), as records
// and updates carry it.
double distanceToStopLoss(const Product& p)
{
    return rounded((std::abs(p.distanceToStrikePct) + 3) / 100, 4);
}

double price(const Product& p, double value)
{
    return rounded(value, p.precision);
}

QJsonValue id(const Product& p)
{
    return QJsonValue(static_cast<qint64>(p.id));
}

QJsonValue seconds(std::int64_t value)
{
    return QJsonValue(static_cast<qint64>(value));
}

// The field writers below add the keys that several records share. A QJsonObject keeps its keys
// sorted, so the order in which a record adds its keys does not change its JSON text.

// The id and names of a product.
void addNames(QJsonObject& o, const Product& p)
{
    o.insert("Id", id(p));
    o.insert("Title", p.title);
    o.insert("Name", p.name);
    o.insert("Valor", p.valor);
    // A product without a ticker (one demo index) sends no "Ticker" key.
    if (!p.ticker.isEmpty()) {
        o.insert("Ticker", p.ticker);
    }
}

// The last price, its time and the day's change.
void addLast(QJsonObject& o, const Product& p)
{
    o.insert("LastTraded", price(p, p.last));
    o.insert("PriceChangePct", changeFraction(p));
    o.insert("PriceDateTime", seconds(p.priceTime));
}

// The settlement price the day's change counts from, the change itself and the currency.
void addChange(QJsonObject& o, const Product& p)
{
    o.insert("PriceSettled", price(p, p.settled));
    o.insert("PriceChangeAbs", price(p, p.changeAbs()));
    o.insert("PriceCurrency", p.currency);
}

// The best bid and ask with their volumes.
void addBidAsk(QJsonObject& o, const Product& p)
{
    o.insert("PriceBid", price(p, p.bid()));
    o.insert("PriceAsk", price(p, p.ask()));
    o.insert("PriceBidVolume", p.bidVolume);
    o.insert("PriceAskVolume", p.askVolume);
}

// The day's range.
void addDayRange(QJsonObject& o, const Product& p)
{
    o.insert("MaxLastTraded", price(p, p.high));
    o.insert("MinLastTraded", price(p, p.low));
}

// The moving averages of pairs and cryptocurrencies.
void addAverages(QJsonObject& o, const Product& p)
{
    o.insert("AveragePriceFor50days", price(p, p.average50));
    o.insert("AveragePriceFor100days", price(p, p.average100));
    o.insert("AveragePriceFor200days", price(p, p.average200));
}

void addUserFlags(QJsonObject& o, const UserFlags& flags)
{
    o.insert("IsInWatchList", flags.inWatchList);
    o.insert("NotificationReceived", flags.notificationReceived);
}

// The keys of the year's extremes and the year-to-date performance, shared by most records.
void addYearFigures(QJsonObject& o, const Product& p)
{
    o.insert("PriceBidMaxYear", price(p, p.yearHigh));
    o.insert("PriceBidMaxYearDate", seconds(p.yearHighDate));
    o.insert("PriceBidMinYear", price(p, p.yearLow));
    o.insert("PriceBidMinYearDate", seconds(p.yearLowDate));
    o.insert("YTDPerformance", rounded((p.last / p.yearStart - 1) * 100, 2));
}

// The names, ISIN, bid and ask, last price and change of a traded product (funds, shares, warrants
// and mini-futures).
void addTradedQuote(QJsonObject& o, const Product& p)
{
    addNames(o, p);
    o.insert("ISIN", p.isin);
    addBidAsk(o, p);
    addLast(o, p);
    addChange(o, p);
}

// The keys that warrants and mini-futures share.
QJsonObject contract(const Product& p, const UserFlags& flags)
{
    QJsonObject o;
    addTradedQuote(o, p);
    o.insert("StrikeType", p.strikeType);
    o.insert("StrikeLevel", p.strike);
    o.insert("Ratio", QStringLiteral("%1:1").arg(p.ratio));
    o.insert("Leverage", rounded(p.leverage, 2));
    o.insert("TradedVolume", p.tradedVolume);
    addUserFlags(o, flags);
    addYearFigures(o, p);
    o.insert("ExtendedTradingHoursFlag", p.id % 4 == 0);
    return o;
}

} // namespace

QJsonObject share(const Product& p, const UserFlags& flags, int topWarrantsCount)
{
    QJsonObject o = fund(p, flags);
    o.insert("ImpliedVolatility", impliedVolatility(p));
    o.insert("TopWarrantsCount", topWarrantsCount);
    return o;
}

QJsonObject fund(const Product& p, const UserFlags& flags)
{
    QJsonObject o;
    addTradedQuote(o, p);
    o.insert("Open", price(p, p.open));
    addDayRange(o, p);
    addUserFlags(o, flags);
    addYearFigures(o, p);
    return o;
}

QJsonObject index(const Product& p, const UserFlags& flags)
{
    QJsonObject o;
    addNames(o, p);
    o.insert("ISIN", p.isin);
    o.insert("MarketsTitle", p.group == "external" ? p.title : p.title + QStringLiteral(" Index"));
    addLast(o, p);
    addChange(o, p);
    o.insert("Open", price(p, p.open));
    addDayRange(o, p);
    o.insert("ImpliedVolatility", impliedVolatility(p));
    o.insert("TradedVolume", p.tradedVolume);
    o.insert("HasDetails", p.hasDetails);
    addUserFlags(o, flags);
    addYearFigures(o, p);
    return o;
}

QJsonObject pair(const Product& p, const UserFlags& flags)
{
    QJsonObject o = cryptoListItem(p);
    addDayRange(o, p);
    addAverages(o, p);
    addUserFlags(o, flags);
    addYearFigures(o, p);
    return o;
}

QJsonObject cryptoListItem(const Product& p)
{
    QJsonObject o;
    addNames(o, p);
    addLast(o, p);
    o.insert("Precision", p.precision);
    return o;
}

QJsonObject cryptoDetails(const Product& p, const UserFlags& flags)
{
    QJsonObject o = pair(p, flags);
    o.insert("Open", price(p, p.open));
    o.insert("PriceSettled", price(p, p.settled));
    return o;
}

QJsonObject warrant(const Product& p, const QString& underlyingTitle, const UserFlags& flags)
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    QJsonObject o = contract(p, flags);
    o.insert("Category", p.category);
    o.insert("ExerciseDate", seconds(p.exerciseDate));
    o.insert("UnderlyingCoverRatio", 1 / p.ratio);
    o.insert("ImpliedVolatility", impliedVolatility(p));
    o.insert("Delta", rounded(p.delta, 3));
    o.insert("Gearing", rounded(p.gearing, 2));
    o.insert("DistanceToStrikePct", distanceToStrike(p));
    o.insert("IsTop", p.isTop);
    o.insert("ParentName", underlyingTitle);
    if (p.category != 1) {
        o.insert("BarrierLevel", p.barrier);
    }
    if (p.category == 3) {
        o.insert("BarrierUpperLevel", p.barrierUpper);
        o.insert("EventsInRange", 0);
        o.insert("PaymentCapLevel", p.barrierUpper);
        o.insert("PaymentAmount", 10);
    }
    o.insert("TradingDaysToMaturity", static_cast<qint64>((p.exerciseDate - now) / 86400 * 5 / 7));
    o.insert("CompanyName", QStringLiteral("Demo Issuer"));
    return o;
}

QJsonObject miniFuture(const Product& p, const UserFlags& flags)
{
    QJsonObject o = contract(p, flags);
    o.insert("IsOpenEnd", p.openEnd);
    if (!p.openEnd) {
        o.insert("ExerciseDate", seconds(p.exerciseDate));
    }
    o.insert("BarrierLevel", p.barrier);
    o.insert("DistanceToStopLossLevel", distanceToStopLoss(p));
    return o;
}

QJsonObject candlestick(const Product& p)
{
    QJsonObject o;
    o.insert("ProductId", id(p));
    o.insert("Title", p.title);
    // The candle's values are percentages of the previous close, so that every candle of a list
    // shares one percent axis; the last price stays a price.
    const auto percent = [&p](double value) {
        return p.settled != 0 ? rounded((value - p.settled) / p.settled * 100, 4) : 0.0;
    };
    o.insert("LastTraded", price(p, p.last));
    o.insert("Low", percent(p.low));
    o.insert("High", percent(p.high));
    o.insert("Open", percent(p.open));
    o.insert("Last", percent(p.last));
    o.insert("Increasing", p.last >= p.open);
    o.insert("PriceChangePct", changeFraction(p));
    o.insert("PriceCurrency", p.currency);
    return o;
}

QJsonObject title(const QString& text, std::int64_t time)
{
    QJsonObject o;
    o.insert("Title", text);
    o.insert("ZurichDateTime", seconds(time));
    return o;
}

QJsonObject listItem(const Product& p)
{
    QJsonObject o;
    o.insert("Id", id(p));
    o.insert("Valor", p.valor);
    o.insert("ISIN", p.isin);
    o.insert("Ticker", p.ticker);
    o.insert("Title", p.title);
    return o;
}

QJsonObject news(const DemoCatalog::NewsItem& item, bool wasRead)
{
    QJsonObject o;
    o.insert("Id", item.id);
    o.insert("Headline", item.headline);
    o.insert("NewsText", item.text);
    o.insert("PublishDate", seconds(item.publishDate));
    o.insert("WasRead", wasRead);
    if (item.channelId != 0) {
        o.insert("ChannelId", item.channelId);
    }
    return o;
}

int alertProductType(DemoCatalog::Kind kind)
{
    switch (kind) {
    case Kind::Index: return 1;
    case Kind::Share: return 2;
    case Kind::Warrant: return 3;
    case Kind::CurrencyPair: return 4;
    case Kind::PreciousMetal: return 5;
    case Kind::MiniFuture: return 6;
    case Kind::Crypto: return 7;
    case Kind::Etf: return 8;
    case Kind::MutualFund: return 9;
    }
    return 0;
}

std::optional<QJsonObject> performance(const Product& p, const std::string& period)
{
    struct Shape {
        const char* name;
        int points;
        std::int64_t step;
        std::int64_t labelInterval;
    };
    static const Shape shapes[] = {
        { "intraday", 103, 300, 3600 },        { "1month", 31, 86400, 7 * 86400 },
        { "2months", 61, 86400, 14 * 86400 },  { "3months", 91, 86400, 30 * 86400 },
        { "6months", 181, 86400, 30 * 86400 }, { "1year", 261, 86400, 60 * 86400 },
    };
    for (std::size_t s = 0; s < std::size(shapes); ++s) {
        const Shape& shape = shapes[s];
        if (period != shape.name) {
            continue;
        }
        // The same product and period give the same past, ending at today's price.
        std::mt19937 rng(static_cast<unsigned>(p.id) * 31u + static_cast<unsigned>(s));
        std::normal_distribution<double> move(0.0, shape.step == 300 ? 0.001 : 0.01);
        std::vector<double> values(static_cast<std::size_t>(shape.points));
        double value = p.last;
        for (auto it = values.rbegin(); it != values.rend(); ++it) {
            *it = value;
            value *= std::exp(move(rng));
        }
        const std::int64_t end = p.priceTime - p.priceTime % shape.step;
        QJsonArray data;
        for (int i = 0; i < shape.points; ++i) {
            QJsonObject point;
            point.insert("X", seconds(end - (shape.points - 1 - i) * shape.step));
            point.insert("Y", price(p, values[static_cast<std::size_t>(i)]));
            data.append(point);
        }
        QJsonObject o;
        o.insert("Data", data);
        o.insert("XAxisInterval", seconds(shape.labelInterval));
        o.insert("Precision", p.precision);
        return o;
    }
    return std::nullopt;
}

std::string longPerformance(const Product& p, std::size_t points)
{
    constexpr std::int64_t kStep = 60;
    const std::int64_t end = p.priceTime - p.priceTime % kStep;
    std::string text;
    text.reserve(points * 32 + 64);
    text += R"({"Data":[)";
    std::array<char, 64> number {};
    const auto append = [&](auto value) {
        const auto written = std::to_chars(number.data(), number.data() + number.size(), value);
        text.append(number.data(), written.ptr);
    };
    for (std::size_t i = 0; i < points; ++i) {
        double value = rounded(100 + 10 * std::sin(double(i) / 1000), 4);
        if (points >= 3 && i == points / 3) {
            value = 200;
        } else if (points >= 3 && i == 2 * points / 3) {
            value = 50;
        }
        text += i == 0 ? R"({"X":)" : R"(,{"X":)";
        append(end - std::int64_t(points - 1 - i) * kStep);
        text += R"(,"Y":)";
        append(value);
        text += '}';
    }
    text += R"(],"XAxisInterval":3600,"Precision":)";
    append(p.precision);
    text += '}';
    return text;
}

QJsonObject priceUpdate(const Product& p)
{
    QJsonObject o;
    o.insert("Id", id(p));
    o.insert("Title", p.title);
    o.insert("Valor", p.valor);
    addBidAsk(o, p);
    addLast(o, p);
    addChange(o, p);
    o.insert("Open", price(p, p.open));
    addDayRange(o, p);
    o.insert("DistanceToStrikePct", distanceToStrike(p));
    o.insert("ImpliedVolatility", impliedVolatility(p));
    o.insert("Gearing", rounded(p.gearing, 2));
    o.insert("Leverage", rounded(p.leverage, 2));
    o.insert("TradedVolume", p.tradedVolume);
    // Only warrants have a delta; the other products' updates leave the key out.
    if (p.kind == Kind::Warrant) {
        o.insert("Delta", rounded(p.delta, 3));
    }
    // Only mini-futures have a stop-loss level.
    if (p.kind == Kind::MiniFuture) {
        o.insert("DistanceToStopLossLevel", distanceToStopLoss(p));
    }
    addYearFigures(o, p);
    return o;
}

QJsonObject candlestickUpdate(const Product& p)
{
    return candlestick(p);
}

} // namespace WireFormat
