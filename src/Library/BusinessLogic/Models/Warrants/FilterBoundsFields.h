#pragma once

#include <QString>

#include <optional>

class JsonObjectWriter;
class RecordReader;

// The bounds the service gives for a warrant or mini-future filter of one product, shared by
// both range records; the filter screens set up their sliders from them. Strict decoding with
// every key optional; encoding writes the present fields under the same keys, in this order.
struct FilterBoundsFields {
    std::optional<qint64> maturityStartUnix; // seconds since 1970
    std::optional<qint64> maturityEndUnix;   // seconds since 1970
    std::optional<double> strikePriceMin;
    std::optional<double> strikePriceMax;
    std::optional<double> distanceToStrikeMin;
    std::optional<double> distanceToStrikeMax;
    std::optional<QString> title; // "ProductTitle"

    friend bool operator==(const FilterBoundsFields&, const FilterBoundsFields&) = default;

protected:
    void readFields(RecordReader& reader);
    void writeFields(JsonObjectWriter& writer) const;
};
