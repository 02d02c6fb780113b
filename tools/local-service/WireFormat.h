#pragma once

#include "DemoCatalog.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The JSON shapes of the REST replies and feed messages, with the wire's PascalCase keys,
// dates as seconds since 1970 and product ids as integers.
namespace WireFormat {

using Product = DemoCatalog::Product;

// What a reply says about one product for the user who asks.
struct UserFlags {
    bool inWatchList = false;
    bool notificationReceived = false;
};

QJsonObject share(const Product& p, const UserFlags& flags, int topWarrantsCount);
QJsonObject fund(const Product& p, const UserFlags& flags);
QJsonObject index(const Product& p, const UserFlags& flags);
QJsonObject pair(const Product& p, const UserFlags& flags);
QJsonObject cryptoListItem(const Product& p);
QJsonObject cryptoDetails(const Product& p, const UserFlags& flags);
QJsonObject warrant(const Product& p, const QString& underlyingTitle, const UserFlags& flags);
QJsonObject miniFuture(const Product& p, const UserFlags& flags);
QJsonObject candlestick(const Product& p);
QJsonObject title(const QString& title, std::int64_t time);
QJsonObject listItem(const Product& p);
QJsonObject news(const DemoCatalog::NewsItem& item, bool wasRead);

// The alert product-type code of a kind (1 index ... 9 mutual fund).
int alertProductType(DemoCatalog::Kind kind);

// A performance series ending at the product's current price; nothing for an unknown period.
std::optional<QJsonObject> performance(const Product& p, const std::string& period);

// A series of `points` points whose ranges a test knows, as JSON text: a minute apart, the last at
// the product's price time (rounded down to the minute), values 100 + 10 sin(i / 1000) rounded to
// four places, except 200 at the third of the series and 50 at two thirds (from 3 points on).
std::string longPerformance(const Product& p, std::size_t points);

// Feed messages: a price update of any product and a daily candle.
QJsonObject priceUpdate(const Product& p);
QJsonObject candlestickUpdate(const Product& p);

} // namespace WireFormat
