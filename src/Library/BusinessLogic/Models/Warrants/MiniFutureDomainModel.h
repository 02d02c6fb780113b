#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// A mini-future quote with its key figures. Unlike the warrant it keeps its identifier as an
// integer, requires its title, bid and ask, and takes the price change as optional.
// `distanceToStopLevel` travels as "DistanceToStopLossLevel". A "StrikeType" other than "Long"
// or "Short" fails the record.
// Strict decoding: a required key must be present with a value of its type; an optional key may be
// missing or null (absent field), but a present value of another type fails the record.
struct MiniFutureDomainModel {
    static constexpr const char* typeName = "MiniFutureDomainModel";

    // The direction of a mini-future; its wire form is the text code.
    enum class StrikeType { long_, short_ };
    static std::optional<StrikeType> strikeTypeFromRawValue(const QString& raw);
    static QString rawValue(StrikeType type);

    std::optional<double> strikeLevel;
    std::optional<QDateTime> exerciseDate;
    std::optional<StrikeType> strikeType;
    double priceBid = 0;
    double priceAsk = 0;
    std::optional<double> tradedVolume;
    qint64 id = 0;
    std::optional<QString> valor;
    std::optional<QString> isin;
    std::optional<QString> ticker;
    QString title;
    std::optional<QString> name;
    std::optional<double> priceSettled;
    std::optional<QString> ratio;
    std::optional<QString> priceCurrency;
    std::optional<double> leverage;
    std::optional<bool> isOpenEnd;
    std::optional<bool> isInWatchList;
    std::optional<bool> notificationReceived;
    std::optional<double> barrierLevel;
    std::optional<double> distanceToStopLevel;
    std::optional<double> lastTraded;
    std::optional<double> priceChangePct;
    std::optional<double> priceChangeAbs;
    std::optional<double> priceBidVolume;
    std::optional<double> priceAskVolume;
    std::optional<QDateTime> priceDateTime;
    std::optional<double> priceBidMaxYear;
    std::optional<QDateTime> priceBidMaxYearDate;
    std::optional<double> priceBidMinYear;
    std::optional<QDateTime> priceBidMinYearDate;
    std::optional<double> ytdPerformance;
    std::optional<bool> extendedTradingHoursFlag;

    static Decoded<MiniFutureDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);
    // Nothing of a mini-future is ever sent: encoding writes no member.
    void encode(JsonObjectWriter&) const { }

    friend bool operator==(const MiniFutureDomainModel&, const MiniFutureDomainModel&) = default;
};
