#pragma once

#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The generated demo products and news of the local service. Every product has an id of at
// most six digits that is unique over all kinds, since feed topics and watchlist items name a
// product by its id alone. Prices move by a random walk (step); all members are thread-safe.
class DemoCatalog
{
public:
    enum class Kind { Index, Share, Etf, MutualFund, CurrencyPair, PreciousMetal, Crypto, Warrant, MiniFuture };

    struct Product {
        Kind kind = Kind::Share;
        int id = 0;
        std::string group; // "SMI", "MidCap", "external" (indices, shares); "CHF", "USD", "EUR" (pairs)
        QString title, name, valor, isin, ticker, currency;
        int precision = 2;
        double last = 0, open = 0, settled = 0, low = 0, high = 0, spread = 0;
        double askVolume = 0, bidVolume = 0, tradedVolume = 0, impliedVolatility = 0;
        double yearHigh = 0, yearLow = 0, yearStart = 0;
        std::int64_t yearHighDate = 0, yearLowDate = 0, priceTime = 0;
        double average50 = 0, average100 = 0, average200 = 0;
        // Warrants and mini-futures.
        int underlyingId = 0;
        int category = 0;   // 1 warrant, 2 knock-out, 3 range
        QString strikeType; // "Put"/"Call" or "Long"/"Short"
        double strike = 0, barrier = 0, barrierUpper = 0, ratio = 1;
        double distanceToStrikePct = 0, gearing = 0, leverage = 0, delta = 0;
        std::int64_t exerciseDate = 0;
        bool openEnd = false, isTop = false;
        // Indices: whether the index has a details page.
        bool hasDetails = true;

        double bid() const { return last - spread / 2; }
        double ask() const { return last + spread / 2; }
        double changeAbs() const { return last - settled; }
        double changePct() const { return settled != 0 ? (last - settled) / settled * 100 : 0; }
    };

    struct NewsItem {
        int id = 0;
        QString headline, text;
        std::int64_t publishDate = 0;
        int channelId = 0; // 0: none ("ChannelId" left out)
        std::vector<int> productIds;
    };

    explicit DemoCatalog(unsigned seed);

    std::vector<Product> products(Kind kind, const std::string& group = {}) const;
    std::vector<Product> derivatives(Kind kind, int underlyingId) const;
    std::optional<Product> product(int id) const;
    std::vector<NewsItem> news() const;

    // A stale snapshot, as a cache in front of the service would serve: from now on every
    // reader gets the products as they are now with their price times `seconds` earlier, while
    // the feed keeps moving (and publishing) the live prices. 0 serves the live prices again.
    void serveStaleSnapshot(std::int64_t seconds);

    // Moves the price of one product chosen at random and gives its new state.
    Product step(std::mt19937& rng);
    // The same for one product given by id; nothing for an unknown id.
    std::optional<Product> step(std::mt19937& rng, int id);

private:
    void add(Product product);
    void generate(unsigned seed);
    static void move(Product& product, std::mt19937& rng);
    // A mini-future's move also changes its distance to the strike and the stop-loss level, its
    // leverage and its closing price.
    static void moveMiniFutureFigures(Product& product, std::mt19937& rng);

    // What readers see: the stale snapshot while one is served, the live products otherwise.
    const std::vector<Product>& served() const { return stale_ ? *stale_ : products_; }

    mutable std::mutex mutex_;
    std::vector<Product> products_;
    std::optional<std::vector<Product>> stale_;
    std::vector<NewsItem> news_;
};
