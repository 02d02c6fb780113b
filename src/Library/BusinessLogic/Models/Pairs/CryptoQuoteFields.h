#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class RecordReader;

// The fields that open both cryptocurrency records, the list row and the full quote, in their
// key order. Strict decoding. The first three characters of `name` are the ticker by which the
// screens look up `CryptoCurrency`. Prices are held as 64-bit numbers so that large prices keep
// their cents.
struct CryptoQuoteFields {
    qint64 id = 0;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> valor;
    std::optional<QString> ticker;
    QDateTime priceDateTime;
    double priceChangePct = 0;
    double lastTraded = 0;
    qint64 precision = 0; // decimal places of the prices (RecordReader::decimalPlaces)

    friend bool operator==(const CryptoQuoteFields&, const CryptoQuoteFields&) = default;

protected:
    void readFields(RecordReader& reader);
};
