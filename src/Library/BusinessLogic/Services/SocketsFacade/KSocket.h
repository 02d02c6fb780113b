#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace K::Socket {

// How often a price-feed socket is polled.
enum class UpdateModeType {
    normal, // every 1.0 s: most lists and detail pages
    hell,   // every 0.03 s: currency pairs, precious metals, cryptocurrencies, the watchlist
};

// The poll period of a mode, in milliseconds.
int pollIntervalMs(UpdateModeType mode);

// What a screen follows on the price feed, turned into feed topics.
class SubscriptionType
{
public:
    enum class Kind {
        products,
        candlesticks,
        none,
        all,
    };

    // Price updates of the given products: one topic "p" + padded identifier each.
    static SubscriptionType products(QStringList identifiers);
    // Daily candles of the given products: one topic "kwt" + padded identifier each.
    static SubscriptionType candlesticks(QStringList identifiers);
    // No topic at all.
    static SubscriptionType none();
    // Every message: the one empty topic.
    static SubscriptionType all();

    Kind kind() const { return kind_; }
    const QStringList& identifiers() const { return identifiers_; }

    // The topics in subscription order; no list for `none`.
    std::optional<QStringList> topics() const;

    // The identifier left-padded with "0" to six characters. A longer identifier is used as it is.
    static QString paddedIdentifier(const QString& identifier);

    friend bool operator==(const SubscriptionType&, const SubscriptionType&) = default;

private:
    SubscriptionType(Kind kind, QStringList identifiers);

    Kind kind_;
    QStringList identifiers_;
};

// The feed's ZeroMQ endpoint: the bundle entry "socketsEndpoint", read once on first use after
// each load of the main bundle (once in the application); the empty text when the entry is
// missing or not a text, or when the bundle cannot be loaded. Any thread.
QString endpoint();

} // namespace K::Socket
