#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// One index quote. Unlike shares and funds it requires its time stamp, has no bid or ask, an
// optional ticker, and `hasDetails` defaults to false. `marketsTitle` is the second title the
// markets screens may show; `closing` travels as "PriceSettled".
// Lenient decoding: a required key that is missing, null or of another type fails the record;
// every other key that is missing, null or of another type gives its default (absent unless noted).
struct IndexDomainModel
{
    static constexpr const char* typeName = "IndexDomainModel";

    QString id;
    QString valor;
    std::optional<QString> isin;
    std::optional<QString> name;
    QString title;
    std::optional<QString> marketsTitle;
    std::optional<QString> ticker;
    double priceChangePct = 0;
    double lastTraded = 0;
    QDateTime priceDateTime;
    std::optional<double> closing;
    std::optional<double> open;
    std::optional<double> impliedVolatility;
    std::optional<double> tradedVolume;
    std::optional<double> maxLastTraded;
    std::optional<double> minLastTraded;
    std::optional<QString> priceCurrency;
    bool hasDetails = false;
    std::optional<bool> isInWatchList;
    std::optional<bool> notificationReceived;
    std::optional<double> priceChangeAbs;
    std::optional<double> priceBidMaxYear;
    std::optional<QDateTime> priceBidMaxYearDate;
    std::optional<double> priceBidMinYear;
    std::optional<QDateTime> priceBidMinYearDate;
    std::optional<double> ytdPerformance;

    static Decoded<IndexDomainModel> decode(const QJsonValue& json, const JSONDecoder& decoder);

    friend bool operator==(const IndexDomainModel&, const IndexDomainModel&) = default;
};
