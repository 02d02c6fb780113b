/*
 * Builds a made-up market in memory and keeps it moving. The constructor calls generate(), which
 * draws the products, their derivatives and the news from one seeded generator. The query methods
 * then hand out copies of products read through served(), while step() moves the live list
 * products_. serveStaleSnapshot() puts an aged copy of that list in stale_, which step() leaves
 * alone. The queries, the snapshot and both forms of step() take mutex_, so readers and price
 * moves do not overlap.
 */
#include "DemoCatalog.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Wall-clock time in whole seconds, fractions cut off. All price, news and expiry times are
// counted from it.
std::int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The first four letters of the name (UTF-8), accents dropped, in upper case.
QString tickerOf(const char* name)
{
    QString ticker;
    // Decomposing turns an accented letter into its base letter and a separate mark. The mark then
    // fails the letter test below like a space or digit does, so "Tödi Textiles" gives TODI and
    // "Uri Precision" gives URIP.
    for (const QChar c : QString::fromUtf8(name).normalized(QString::NormalizationForm_D)) {
        if (ticker.size() == 4) {
            break;
        }
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))) {
            ticker += c.toUpper();
        }
    }
    return ticker;
}

struct Named {
    const char* name;
    double price;
};

// The position in this table fixes the id: the first share becomes 2001, the last 2012. A row put
// in the middle renumbers those after it and shifts the random values generated from there on.
const Named kSmiShares[] = {
    { "Alpenwerk", 84.2 },
    { "Bergkristall Pharma", 262.5 },
    { "Churfirsten Bank", 21.36 },
    { "Dufour Foods", 101.8 },
    { "Engadin Re", 118.4 },
    { "Fluela Chemie", 44.05 },
    { "Gotthard Industries", 305.0 },
    { "Hinterrhein Energie", 57.9 },
    { "Jungfrau Telecom", 512.0 },
    { "Kander Insurance", 468.6 },
    { "Loetschberg Holding", 33.72 },
    { "Matterhorn Watches", 141.15 },
};
// "Tödi Textiles" carries an accent, for trying the filters' accent-free underlying search.
const Named kMidCapShares[] = {
    { "Napf Logistics", 212.4 }, { "Oberalp Software", 76.3 }, { "Pilatus Medtech", 158.9 },
    { "Rigi Materials", 12.48 }, { "Saentis Robotics", 96.0 }, { "T\u00f6di Textiles", 8.92 },
    { "Uri Precision", 389.5 },  { "Valser Water", 64.1 },     { "Wetterhorn Media", 27.35 },
    { "Zinal Biotech", 143.7 },
};
// These become the ids 1003 to 1008 in this order, and generate() singles out 1008 by number. The
// names are read as Latin-1, unlike the share names, which are read as UTF-8.
const Named kExternalIndices[] = {
    { "Nordic 40", 2310.4 },    { "Atlantic 100", 7624.1 }, { "Pacific 225", 33120.5 },
    { "Euro Area 50", 4388.2 }, { "Americas 500", 4712.9 }, { "Asia Tech 30", 1280.7 },
};
const Named kEtfs[] = {
    { "Alpine Equity ETF", 112.4 },   { "Global Bond ETF", 98.7 },    { "Gold Tracker ETF", 151.3 },
    { "Emerging Markets ETF", 45.6 }, { "Swiss Dividend ETF", 67.9 }, { "Clean Energy ETF", 23.15 },
};
const Named kMutualFunds[] = {
    { "Balanced Strategy Fund", 134.2 }, { "Income Fund CHF", 101.05 },     { "Growth Fund USD", 188.6 },
    { "Real Estate Fund", 142.8 },       { "Conservative Fund EUR", 96.4 },
};

// For currencies and metals the title is "base/quote" and is split at the slash. For cryptos it is
// the bare ticker, and the readable title comes from kCryptoTitles.
struct Pair {
    const char* title;
    double rate;
    int precision;
};

// Four pairs per quote currency; the pair lists are filtered by the currency after the "/".
const Pair kCurrencyPairs[] = {
    { "EUR/CHF", 0.9432, 4 }, { "USD/CHF", 0.8815, 4 }, { "GBP/CHF", 1.1012, 4 }, { "JPY/CHF", 0.0059, 6 },
    { "EUR/USD", 1.0702, 4 }, { "GBP/USD", 1.2493, 4 }, { "AUD/USD", 0.6571, 4 }, { "CAD/USD", 0.7391, 4 },
    { "USD/EUR", 0.9344, 4 }, { "GBP/EUR", 1.1674, 4 }, { "CHF/EUR", 1.0602, 4 }, { "SEK/EUR", 0.0871, 4 },
};
const Pair kMetals[] = {
    { "XAU/CHF", 1712.4, 2 }, { "XAG/CHF", 20.31, 2 },  { "XPT/CHF", 812.6, 2 },
    { "XPD/CHF", 905.2, 2 },  { "XAU/USD", 1942.7, 2 }, { "XAG/USD", 23.04, 2 },
    { "XPT/USD", 921.8, 2 },  { "XAU/EUR", 1815.3, 2 }, { "XAG/EUR", 21.53, 2 },
};
const Pair kCryptos[] = {
    { "BTC", 43123.456, 2 },
    { "ETH", 2281.7, 2 },
    { "LTC", 71.42, 2 },
    { "XLM", 0.1223, 4 },
};
// Runs parallel to kCryptos: the same order and at least as many entries, since one index walks
// both without a bounds check.
const char* const kCryptoTitles[] = { "Bitcoin", "Ether", "Litecoin", "Stellar" };

// %1 takes the title of the product. The news loop picks with n % 6, so that number has to follow
// the length of this table.
const char* const kHeadlines[] = {
    "%1 reports higher quarterly revenue",     "%1: analysts raise their price target",
    "%1 announces a share buy-back programme", "%1 trades lower after a cautious outlook",
    "%1 names a new chief executive",          "%1 closes at a new yearly high",
};

} // namespace

DemoCatalog::DemoCatalog(unsigned seed)
{
    generate(seed);
}

void DemoCatalog::add(Product product)
{
    products_.push_back(std::move(product));
}

// Every random value comes from one engine in a fixed sequence, so the same seed repeats the same
// prices, while times depend on the moment of the call. A draw or product added midway changes
// everything generated after it; additions that must leave the rest alone belong at the end.
void DemoCatalog::generate(unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const std::int64_t now = nowSeconds();
    const std::int64_t day = 86400;

    // Fills the fields common to all kinds around one reference price. It makes 17 draws, one per
    // statement, whatever the kind. Callers replace what does not fit afterwards, which leaves the
    // random sequence untouched.
    auto base = [&](Kind kind, int id, std::string group, const QString& title, double price, int precision) {
        Product p;
        p.kind = kind;
        p.id = id;
        p.group = std::move(group);
        p.title = title;
        p.name = title;
        p.precision = precision;
        p.valor = QString::number(1000000 + id * 7);
        // The id is padded with zeros to ten digits, so 1001 gives CH0000001001, twelve characters
        // in all.
        p.isin = QStringLiteral("CH%1").arg(id, 10, 10, QChar('0'));
        p.currency = QStringLiteral("CHF");
        p.settled = price;
        // The open lies within 0.5 % of the reference price and the last price within 1.5 %.
        p.open = price * (1 + (unit(rng) - 0.5) * 0.01);
        p.last = price * (1 + (unit(rng) - 0.5) * 0.03);
        // Taken from the smallest of the three prices, and the high from the largest, so the day's
        // range encloses open, last and settled from the start.
        p.low = std::min({ p.open, p.last, p.settled }) * (1 - unit(rng) * 0.005);
        p.high = std::max({ p.open, p.last, p.settled }) * (1 + unit(rng) * 0.005);
        p.spread = price * 0.0008;
        p.askVolume = std::round(100 + unit(rng) * 5000);
        p.bidVolume = std::round(100 + unit(rng) * 5000);
        p.tradedVolume = std::round(10000 + unit(rng) * 900000);
        p.impliedVolatility = 10 + unit(rng) * 25;
        // At least 5 % above the reference price, while the day's high reaches about 2 % at most.
        // The year's range therefore encloses the day's range when generated; the low works the
        // same way.
        p.yearHigh = price * (1.05 + unit(rng) * 0.3);
        p.yearLow = price * (0.95 - unit(rng) * 0.3);
        // The cast cuts to whole days before multiplying, giving 0 to 299 days ago at the present
        // time of day.
        p.yearHighDate = now - static_cast<std::int64_t>(unit(rng) * 300) * day;
        p.yearLowDate = now - static_cast<std::int64_t>(unit(rng) * 300) * day;
        p.yearStart = price * (0.9 + unit(rng) * 0.2);
        p.average50 = price * (0.97 + unit(rng) * 0.06);
        p.average100 = price * (0.95 + unit(rng) * 0.1);
        p.average200 = price * (0.9 + unit(rng) * 0.2);
        p.priceTime = now - static_cast<std::int64_t>(unit(rng) * 600);
        return p;
    };

    // The ids that get warrants, mini-futures and news: 8 indices and 22 shares. Its order decides
    // which derivative ids belong to which underlying. Funds, pairs and cryptos are not entered.
    std::vector<int> underlyings;
    Product smi = base(Kind::Index, 1001, "SMI", QStringLiteral("SMI"), 11234.5, 2);
    smi.ticker = QStringLiteral("SMI");
    add(smi);
    Product midcap = base(Kind::Index, 1002, "MidCap", QStringLiteral("MidCap"), 2841.3, 2);
    midcap.ticker = QStringLiteral("SMIM");
    add(midcap);
    underlyings = { 1001, 1002 };
    int id = 1003;
    for (const Named& index : kExternalIndices) {
        Product p = base(Kind::Index, id, "external", QString::fromLatin1(index.name), index.price, 2);
        // The last of them, "Asia Tech 30" (1008), has no ticker: its record leaves the key out.
        p.ticker = id == 1008 ? QString() : tickerOf(index.name);
        p.currency = QStringLiteral("USD");
        add(p);
        underlyings.push_back(id++);
    }

    // The title stays the plain name, and only the name field gets " AG". Derivative titles and
    // headlines are built from the title, so they go without the suffix.
    auto addShares = [&](const auto& shares, int firstId, const char* group) {
        int shareId = firstId;
        for (const Named& share : shares) {
            Product p = base(Kind::Share, shareId, group, QString::fromUtf8(share.name), share.price, 2);
            p.name = QString::fromUtf8(share.name) + QStringLiteral(" AG");
            p.ticker = tickerOf(share.name);
            add(p);
            underlyings.push_back(shareId++);
        }
    };
    addShares(kSmiShares, 2001, "SMI");
    addShares(kMidCapShares, 2101, "MidCap");

    auto addFunds = [&](const auto& funds, Kind kind, int firstId, const char* group) {
        int fundId = firstId;
        const char* currencies[] = { "CHF", "USD", "EUR" };
        for (const Named& fund : funds) {
            Product p = base(kind, fundId, group, QString::fromLatin1(fund.name), fund.price, 2);
            p.ticker = tickerOf(fund.name);
            // The remainder of the id picks the currency: 3001 gives USD, 3002 EUR, 3003 CHF, and
            // so on in turn.
            p.currency = QString::fromLatin1(currencies[fundId % 3]);
            add(p);
            ++fundId;
        }
    };
    addFunds(kEtfs, Kind::Etf, 3001, "ETF");
    addFunds(kMutualFunds, Kind::MutualFund, 3101, "MutualFunds");

    auto addPairs = [&](const auto& pairs, Kind kind, int firstId) {
        int pairId = firstId;
        for (const Pair& pair : pairs) {
            const QString title = QString::fromLatin1(pair.title);
            // "EUR/CHF" yields "CHF", used both as currency and as group, so products() called
            // with the group "CHF" finds the pair. The ticker becomes EURCHF.
            const QString quote = title.section(QLatin1Char('/'), 1, 1);
            Product p = base(kind, pairId++, quote.toStdString(), title, pair.rate, pair.precision);
            p.name = title;
            p.ticker = QString(title).remove(QLatin1Char('/'));
            p.currency = quote;
            // Replaces the 0.08 % set by base() with a narrower 0.02 % of the rate.
            p.spread = pair.rate * 0.0002;
            add(p);
        }
    };
    addPairs(kCurrencyPairs, Kind::CurrencyPair, 4001);
    addPairs(kMetals, Kind::PreciousMetal, 5001);

    int cryptoId = 6001;
    int cryptoIndex = 0;
    for (const Pair& crypto : kCryptos) {
        Product p = base(Kind::Crypto, cryptoId++, "USD", QString::fromLatin1(kCryptoTitles[cryptoIndex++]),
                         crypto.rate, crypto.precision);
        p.ticker = QString::fromLatin1(crypto.title);
        // The screens read the ticker from the first three characters of the name.
        p.name = p.ticker + QStringLiteral("/USD");
        p.currency = QStringLiteral("USD");
        add(p);
    }

    // The bank's warrants and mini-futures on every share and index.
    int warrantId = 100001;
    int miniId = 200001;
    for (int underlyingId : underlyings) {
        // A copy, not a reference, because add() appends to products_ further down in this loop
        // and a growing vector moves its elements. The search result is used unchecked: every id
        // in underlyings must have been added before.
        const Product underlying = *std::find_if(products_.begin(), products_.end(),
                                                 [&](const Product& p) { return p.id == underlyingId; });
        // Call and put alternate while the category runs 1, 2, 3, so the six rounds cover each
        // pairing once. Strikes climb from 80 % to 120 % of the underlying's last price in steps
        // of 8 points.
        for (int i = 0; i < 6; ++i) {
            const bool call = i % 2 == 0;
            const int category = 1 + i % 3;
            const double strike = underlying.last * (0.8 + 0.08 * i);
            const double price = 0.2 + unit(rng) * 4.8;
            Product w = base(Kind::Warrant, warrantId, {}, {}, price, 2);
            w.underlyingId = underlyingId;
            w.category = category;
            w.strikeType = call ? QStringLiteral("Call") : QStringLiteral("Put");
            w.strike = std::round(strike * 100) / 100;
            // Expiries lie 30, 90, 150, 210, 270 and 330 days ahead.
            w.exerciseDate = now + (30 + 60 * i) * day;
            w.ratio = i < 3 ? 10 : 100;
            // The MidCap shares from 2106 on have no top warrants.
            w.isTop = (i == 0 || i == 3) && !(underlyingId >= 2106 && underlyingId <= 2110);
            // Negative when the strike is below the underlying: about -20 in the first round and
            // +20 in the last.
            w.distanceToStrikePct = (w.strike / underlying.last - 1) * 100;
            // The underlying's price over the cost of the warrants for one unit of it: at 100,
            // with a price of 2 and a ratio of 10, the gearing is 5.
            w.gearing = underlying.last / (price * w.ratio);
            // Calls get 0.8, 0.6 and 0.4 as the strike rises, puts -0.4, -0.6 and -0.8. The size
            // shrinks for calls and grows for puts, as moneyness demands.
            w.delta = call ? 0.3 + 0.1 * (5 - i) : -0.3 - 0.1 * i;
            w.leverage = w.gearing * std::abs(w.delta);
            w.spread = 0.01;
            // A knock-out has its barrier at the strike, a range warrant one 10 % either side of
            // the underlying. Category 1 sets neither field.
            if (category == 2) {
                w.barrier = w.strike;
            } else if (category == 3) {
                w.barrier = std::round(underlying.last * 0.9 * 100) / 100;
                w.barrierUpper = std::round(underlying.last * 1.1 * 100) / 100;
            }
            // Indexed by category, which starts at 1; the empty first entry only fills position 0.
            const char* kinds[] = { "", "Warrant", "Knock-out", "Range" };
            w.title
                = QStringLiteral("%1 %2 %3").arg(underlying.title, w.strikeType, QString::fromLatin1(kinds[category]));
            w.name = QStringLiteral("%1 on %2").arg(QString::fromLatin1(kinds[category]), underlying.title);
            w.ticker = QStringLiteral("W%1").arg(warrantId);
            w.currency = underlying.currency;
            add(w);
            ++warrantId;
        }
        // Longs get strikes at 85 % and 75 % of the underlying, shorts at 120 % and 130 %.
        for (int i = 0; i < 4; ++i) {
            const bool isLong = i % 2 == 0;
            const double strike = underlying.last * (isLong ? 0.85 - 0.05 * i : 1.15 + 0.05 * i);
            Product m = base(Kind::MiniFuture, miniId, {}, {}, 1 + unit(rng) * 15, 2);
            m.underlyingId = underlyingId;
            m.strikeType = isLong ? QStringLiteral("Long") : QStringLiteral("Short");
            m.strike = std::round(strike * 100) / 100;
            // The barrier sits between strike and market: for an underlying at 100, a long struck
            // at 85 stops at 87.55, a short struck at 120 at 116.40.
            m.barrier = std::round(strike * (isLong ? 1.03 : 0.97) * 100) / 100;
            // The MidCap shares (2101 on) have dated mini-futures only.
            m.openEnd = i < 2 && !(underlyingId >= 2101 && underlyingId < 2200);
            // Zero stands for no expiry. The dated ones run 180 days plus 90 for each round.
            m.exerciseDate = m.openEnd ? 0 : now + (180 + 90 * i) * day;
            m.ratio = 10;
            m.distanceToStrikePct = (m.strike / underlying.last - 1) * 100;
            // The strike is at least about 15 % away, so the divisor is not zero. An underlying at
            // 100 with a strike of 85 gives about 6.7.
            m.leverage = underlying.last / std::abs(underlying.last - m.strike);
            m.gearing = m.leverage;
            m.delta = isLong ? 1 : -1;
            m.spread = 0.02;
            m.title = QStringLiteral("%1 Mini %2").arg(underlying.title, m.strikeType);
            m.name = QStringLiteral("Mini-future %1 on %2").arg(m.strikeType, underlying.title);
            m.ticker = QStringLiteral("M%1").arg(miniId);
            m.currency = underlying.currency;
            add(m);
            ++miniId;
        }
    }

    // News: newest first, most of them about one share or index.
    for (int n = 0; n < 40; ++n) {
        NewsItem item;
        item.id = 501 + n;
        // 7 shares no factor with the 30 underlyings, so the first 30 items name 30 different ones
        // and the last ten repeat the first ten.
        const int productId = underlyings[static_cast<std::size_t>(n * 7) % underlyings.size()];
        const auto subject = std::find_if(products_.begin(), products_.end(),
                                          [&](const Product& p) { return p.id == productId; });
        item.headline = QString::fromLatin1(kHeadlines[n % 6]).arg(subject->title);
        item.text = QStringLiteral("%1 (%2) was in focus today. This is generated demo text of the "
                                   "local market-data service; it carries no market information.")
                        .arg(subject->title, subject->ticker);
        // Items are three hours apart, the newest two minutes old.
        item.publishDate = now - static_cast<std::int64_t>(n) * 3 * 3600 - 120;
        // Every channel the clients tell apart (1 equity, 3 FX/PM, 4 funds), one they show no type
        // for (2), and none at all (0 leaves "ChannelId" out).
        constexpr int kChannels[] = { 1, 3, 4, 2, 0 };
        item.channelId = kChannels[n % 5];
        // Items 6, 13, 20, 27 and 34 carry no product id although their text names a product, so a
        // lookup by id does not find them.
        if (n % 7 != 6) {
            item.productIds.push_back(productId);
        }
        news_.push_back(item);
    }
    // One item about no product, the oldest, whose headline takes three lines on a news page.
    {
        NewsItem item;
        item.id = 541;
        item.headline = QStringLiteral("Central banks hold rates steady as markets await next week's inflation data");
        item.text = QStringLiteral(
            "Central banks kept their policy rates where they were this week. Markets had expected the "
            "decision and moved little; attention now turns to the inflation figures due next week.\n\n"
            "This is generated demo text of the local market-data service; it carries no market "
            "information.");
        // Continues the spacing of the loop above as its 41st step, which keeps the list sorted
        // from newest to oldest.
        item.publishDate = now - 40 * 3 * 3600 - 120;
        item.channelId = 2;
        news_.push_back(item);
    }

    // Last, so that everything above keeps its generated values: one external index without a
    // details page, underlying of nothing.
    Product frontier = base(Kind::Index, 1009, "external", QStringLiteral("Frontier 20"), 918.6, 2);
    frontier.ticker = tickerOf("Frontier 20");
    frontier.currency = QStringLiteral("USD");
    frontier.hasDetails = false;
    add(frontier);
}

// An empty group matches every group of the kind. The result holds copies, so it stays usable
// after the lock is released.
std::vector<DemoCatalog::Product> DemoCatalog::products(Kind kind, const std::string& group) const
{
    std::lock_guard lock(mutex_);
    std::vector<Product> result;
    for (const Product& p : served()) {
        if (p.kind == kind && (group.empty() || p.group == group)) {
            result.push_back(p);
        }
    }
    return result;
}

// An underlyingId of 0 stands for all underlyings. An unknown id gives an empty list, not an
// error.
std::vector<DemoCatalog::Product> DemoCatalog::derivatives(Kind kind, int underlyingId) const
{
    std::lock_guard lock(mutex_);
    std::vector<Product> result;
    for (const Product& p : served()) {
        if (p.kind == kind && (underlyingId == 0 || p.underlyingId == underlyingId)) {
            result.push_back(p);
        }
    }
    return result;
}

std::optional<DemoCatalog::Product> DemoCatalog::product(int id) const
{
    std::lock_guard lock(mutex_);
    for (const Product& p : served()) {
        if (p.id == id) {
            return p;
        }
    }
    return std::nullopt;
}

std::vector<DemoCatalog::NewsItem> DemoCatalog::news() const
{
    std::lock_guard lock(mutex_);
    return news_;
}

// Copies the live list as it is now, so a second call replaces the earlier snapshot instead of
// ageing it further. Zero or less drops it. Only priceTime is set back; news is not affected.
void DemoCatalog::serveStaleSnapshot(std::int64_t seconds)
{
    std::lock_guard lock(mutex_);
    if (seconds <= 0) {
        stale_.reset();
        return;
    }
    stale_ = products_;
    for (Product& p : *stale_) {
        p.priceTime -= seconds;
    }
}

// Moves one randomly picked live product and returns a copy of it. The bounds of the distribution
// are inclusive, hence the -1, and the list must not be empty or the size would wrap around.
DemoCatalog::Product DemoCatalog::step(std::mt19937& rng)
{
    std::lock_guard lock(mutex_);
    std::uniform_int_distribution<std::size_t> pick(0, products_.size() - 1);
    Product& p = products_[pick(rng)];
    move(p, rng);
    return p;
}

// Moves the product with this id, or returns none and draws nothing when there is no such id.
std::optional<DemoCatalog::Product> DemoCatalog::step(std::mt19937& rng, int id)
{
    std::lock_guard lock(mutex_);
    for (Product& p : products_) {
        if (p.id == id) {
            move(p, rng);
            return p;
        }
    }
    return std::nullopt;
}

// Takes no lock itself: both forms of step() call it with mutex_ held.
void DemoCatalog::move(Product& p, std::mt19937& rng)
{
    std::normal_distribution<double> change(0.0, 1.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The typical relative size of one move, 0.1 %, which shares keep; the other kinds replace it
    // below.
    double sigma = 0.001;
    switch (p.kind) {
    case Kind::Index:
    case Kind::Etf:
    case Kind::MutualFund:
    case Kind::PreciousMetal: sigma = 0.0005; break;
    case Kind::CurrencyPair: sigma = 0.0002; break;
    case Kind::Crypto: sigma = 0.002; break;
    case Kind::Warrant: sigma = 0.005; break;
    case Kind::MiniFuture: sigma = 0.003; break;
    case Kind::Share: break;
    }
    // Multiplying by an exponential keeps the price above zero however many steps follow. For an
    // index at 11234.5 a typical step is about 5.6 points.
    p.last *= std::exp(sigma * change(rng));
    // Has to follow the new last price, so that low and high still enclose it.
    p.low = std::min(p.low, p.last);
    p.high = std::max(p.high, p.last);
    p.askVolume = std::round(100 + unit(rng) * 5000);
    p.bidVolume = std::round(100 + unit(rng) * 5000);
    p.tradedVolume += std::round(unit(rng) * 500);
    p.priceTime = nowSeconds();
    // Comes after the price move, because the closing price is bounded by the new last price.
    if (p.kind == Kind::MiniFuture) {
        moveMiniFutureFigures(p, rng);
    }
}

void DemoCatalog::moveMiniFutureFigures(Product& p, std::mt19937& rng)
{
    std::normal_distribution<double> change(0.0, 1.0);
    // The underlying moves a little: the strike over its level (1 + the distance to the strike)
    // stays below 1 for a long, above 1 for a short, and 3 % to 60 % away from 1, so that the
    // leverage (the level over its distance to the strike) stays between about 1.7 and 33. The
    // distance to the stop-loss level follows the distance to the strike.
    const bool isLong = p.strikeType == QStringLiteral("Long");
    // Recovers the ratio from the stored percentage: -15 gives 0.85, hence a leverage of 1 / 0.15,
    // about 6.7. The underlying's own record is not read, and the strike stays as it is.
    const double strikeOverLevel = (1 + p.distanceToStrikePct / 100) * std::exp(0.002 * change(rng));
    const double bounded = isLong ? std::clamp(strikeOverLevel, 0.4, 0.97) : std::clamp(strikeOverLevel, 1.03, 1.6);
    p.distanceToStrikePct = (bounded - 1) * 100;
    p.leverage = 1 / std::abs(bounded - 1);
    p.gearing = p.leverage;
    // The closing price drifts too, keeping the day's change within 10 %.
    p.settled = std::clamp(p.settled * std::exp(0.002 * change(rng)), p.last / 1.1, p.last / 0.9);
}
