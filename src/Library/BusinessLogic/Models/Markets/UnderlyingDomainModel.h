#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Markets/SortingProduct.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// One share quote (the service calls shares underlyings). The identifier arrives as an integer
// and is kept as its decimal text; `closing` travels as "PriceSettled" and `priceUpdateTime` as
// "PriceDateTime".
// Lenient decoding: a required key that is missing, null or of another type fails the record;
// every other key that is missing, null or of another type gives its default (absent unless noted).
struct UnderlyingDomainModel
{
    static constexpr const char* typeName = "UnderlyingDomainModel";

    QString id;
    QString title;
    std::optional<QString> name;
    double priceAsk = 0;
    double priceBid = 0;
    double priceChangePct = 0;
    QString valor;
    QString ticker;
    std::optional<QString> isin;
    std::optional<double> maxLastTraded;
    std::optional<double> minLastTraded;
    std::optional<double> priceAskVolume;
    std::optional<double> priceBidVolume;
    std::optional<double> priceChangeAbs;
    std::optional<double> closing;
    std::optional<double> open;
    std::optional<double> impliedVolatility;
    std::optional<QString> priceCurrency;
    std::optional<double> lastTraded;
    std::optional<QDateTime> priceUpdateTime;
    std::optional<qint64> topWarrantsCount;
    std::optional<bool> isInWatchList;
    std::optional<bool> notificationReceived;
    std::optional<double> priceBidMaxYear;
    std::optional<QDateTime> priceBidMaxYearDate;
    std::optional<double> priceBidMinYear;
    std::optional<QDateTime> priceBidMinYearDate;
    std::optional<double> ytdPerformance;

    static Decoded<UnderlyingDomainModel> decode(const QJsonValue& json, const JSONDecoder& decoder);

    friend bool operator==(const UnderlyingDomainModel&, const UnderlyingDomainModel&) = default;
};

static_assert(SortingProduct<UnderlyingDomainModel>);
