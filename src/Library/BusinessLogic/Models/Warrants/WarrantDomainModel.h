#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"
#include "Library/Constants/ProductEnumerations.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// A warrant, knock-out or range product, told apart by its category, with its key figures. The
// identifier arrives as an integer and is kept as its decimal text; `title` defaults to "".
// `categoryType` is read from its integer code under "Category" and `strikeType` from "Put" or
// "Call" (exact case); another code leaves them absent. `closing` travels as "PriceSettled" and
// `priceUpdateTime` as "PriceDateTime".
// Lenient decoding: a required key that is missing, null or of another type fails the record;
// every other key that is missing, null or of another type gives its default (absent unless noted).
struct WarrantDomainModel {
    static constexpr const char* typeName = "WarrantDomainModel";

    QString id;
    QString title = QString();
    double priceBid = 0;
    double priceAsk = 0;
    double priceChangePct = 0;
    std::optional<K::CategoryType> categoryType;
    std::optional<K::StrikeType> strikeType;
    std::optional<QString> isin;
    std::optional<QString> name;
    std::optional<QString> ticker;
    std::optional<QString> valor;
    std::optional<double> priceAskVolume;
    std::optional<double> priceBidVolume;
    std::optional<double> priceChangeAbs;
    std::optional<double> strikeLevel;
    std::optional<QDateTime> exerciseDate;
    std::optional<double> closing;
    std::optional<QString> ratio;
    std::optional<double> underlyingCoverRatio;
    std::optional<double> impliedVolatility;
    std::optional<double> delta;
    std::optional<QString> priceCurrency;
    std::optional<double> leverage;
    std::optional<double> gearing;
    std::optional<double> distanceToStrikePct;
    std::optional<double> lastTraded;
    std::optional<double> tradedVolume;
    std::optional<QDateTime> priceUpdateTime;
    std::optional<bool> isInWatchList;
    std::optional<bool> isTop;
    std::optional<bool> notificationReceived;
    std::optional<QString> parentName;
    std::optional<double> barrierLevel;
    std::optional<double> barrierUpperLevel;
    std::optional<qint64> eventsInRange;
    std::optional<qint64> tradingDaysToMaturity;
    std::optional<double> paymentCapLevel;
    std::optional<double> paymentAmount;
    std::optional<QString> companyName;
    std::optional<double> priceBidMaxYear;
    std::optional<QDateTime> priceBidMaxYearDate;
    std::optional<double> priceBidMinYear;
    std::optional<QDateTime> priceBidMinYearDate;
    std::optional<double> ytdPerformance;
    std::optional<bool> extendedTradingHoursFlag;

    static Decoded<WarrantDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);
    // Nothing of a warrant is ever sent: encoding writes no member.
    void encode(JsonObjectWriter&) const { }

    friend bool operator==(const WarrantDomainModel&, const WarrantDomainModel&) = default;
};
