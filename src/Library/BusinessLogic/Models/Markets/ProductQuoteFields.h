#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class RecordReader;

// The fields that the share, fund and index quotes have in common, each under the same key and
// the same rule in all three; the records stay separate types and add their own fields. The
// identifier arrives as an integer and is kept as its decimal text; `closing` travels as
// "PriceSettled".
// `id`, `title`, `priceChangePct` and `valor` are required. A record reports the first required
// key that fails in its own reading order, and the records do not agree on that order, so each
// record reads its required keys, these four included, itself. Every other field here is read
// leniently by readLenientFields(): a key that is missing, null or of another type leaves it absent.
struct ProductQuoteFields {
    QString id;
    QString title;
    std::optional<QString> name;
    double priceChangePct = 0;
    QString valor;
    std::optional<QString> isin;
    std::optional<double> maxLastTraded;
    std::optional<double> minLastTraded;
    std::optional<double> priceChangeAbs;
    std::optional<double> closing;
    std::optional<double> open;
    std::optional<QString> priceCurrency;
    std::optional<bool> isInWatchList;
    std::optional<bool> notificationReceived;
    std::optional<double> priceBidMaxYear;
    std::optional<QDateTime> priceBidMaxYearDate;
    std::optional<double> priceBidMinYear;
    std::optional<QDateTime> priceBidMinYearDate;
    std::optional<double> ytdPerformance;

    friend bool operator==(const ProductQuoteFields&, const ProductQuoteFields&) = default;

protected:
    void readLenientFields(RecordReader& reader);
};
