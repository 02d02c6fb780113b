#pragma once

#include "CryptoQuoteFields.h"
#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// The full quote of one cryptocurrency: the quote fields, then the key figures below. Compared
// with a pair quote, "Open", "PriceSettled", the three averages, both flags and "YTDPerformance"
// are required here and "Title" is optional; the year's extremes are read lowest, highest,
// lowest date, highest date.
// Strict decoding: a required key must be present with a value of its type; an optional key may be
// missing or null (absent field), but a present value of another type fails the record.
struct CryptoDetailsDTO : CryptoQuoteFields {
    static constexpr const char* typeName = "CryptoDetailsDTO";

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

    static Decoded<CryptoDetailsDTO> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const CryptoDetailsDTO&, const CryptoDetailsDTO&) = default;
};
