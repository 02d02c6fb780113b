#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class RecordReader;

// The fields shared, field for field, by the currency pair and precious-metal pair records,
// which stay separate types so that the rest of the system can tell the two kinds apart.
// Strict decoding; keys are read in the order "Id", "Name", "Title", then as declared from
// "Valor" on.
struct PairQuoteFields {
    qint64 id = 0;
    QString title;
    std::optional<QString> name;
    std::optional<QString> valor;
    std::optional<QString> ticker;
    QDateTime priceDateTime;
    double priceChangePct = 0;
    double lastTraded = 0;
    std::optional<double> maxLastTraded;
    std::optional<double> minLastTraded;
    std::optional<double> averagePriceFor50days;
    std::optional<double> averagePriceFor100days;
    std::optional<double> averagePriceFor200days;
    qint64 precision = 0;              // decimal places of the pair's prices (RecordReader::decimalPlaces)
    std::optional<bool> isInWatchList; // absent reads as not on the watchlist
    std::optional<bool> notificationReceived;
    std::optional<double> priceBidMaxYear;
    std::optional<QDateTime> priceBidMaxYearDate;
    std::optional<double> priceBidMinYear;
    std::optional<QDateTime> priceBidMinYearDate;
    std::optional<double> ytdPerformance;

    friend bool operator==(const PairQuoteFields&, const PairQuoteFields&) = default;

protected:
    void readFields(RecordReader& reader);
};
