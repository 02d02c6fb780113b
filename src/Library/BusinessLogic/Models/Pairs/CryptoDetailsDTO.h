#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// The full quote of one cryptocurrency. Compared with a pair quote, "Open", "PriceSettled", the
// three averages, both flags and "YTDPerformance" are required here and "Title" is optional; the
// year's extremes are read lowest, highest, lowest date, highest date. Prices are held as 64-bit
// numbers so that large prices keep their cents.
// Strict decoding: a required key must be present with a value of its type; an optional key may be
// missing or null (absent field), but a present value of another type fails the record.
struct CryptoDetailsDTO
{
    static constexpr const char* typeName = "CryptoDetailsDTO";

    qint64 id = 0;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> valor;
    std::optional<QString> ticker;
    QDateTime priceDateTime;
    double priceChangePct = 0;
    double lastTraded = 0;
    qint64 precision = 0;
    double open = 0;
    double maxLastTraded = 0;
    double minLastTraded = 0;
    double priceSettled = 0;
    double averagePriceForFiftyDays = 0;
    double averagePriceForHundredDays = 0;
    double averagePriceForTwoHundredDays = 0;
    bool isNotificationReceived = false;
    bool isInWatchList = false;
    std::optional<double> priceBidMinYear;
    std::optional<double> priceBidMaxYear;
    std::optional<QDateTime> priceBidMinYearDate;
    std::optional<QDateTime> priceBidMaxYearDate;
    double ytdPerformance = 0;

    static Decoded<CryptoDetailsDTO> decode(const QJsonValue& json, const JSONDecoder& decoder);

    friend bool operator==(const CryptoDetailsDTO&, const CryptoDetailsDTO&) = default;
};
