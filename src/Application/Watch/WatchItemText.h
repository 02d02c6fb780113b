#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

struct IndexDomainModel;

// The texts of the watch's item dictionaries, shared by the handler's and the adapter's
// builders. Numbers are the shortest text that reads back as the same double, always with a
// fractional part ("12.5", "0.0", "1e-05"), never rounded.
class WatchItemText
{
public:
    WatchItemText() = delete;

    static QString number(double value);
    // A change fraction as a percentage: the fraction multiplied by 100 (0.0125 gives "1.25").
    static QString change(double fraction);
    // Seconds since 1970, with their fraction.
    static QString date(const QDateTime& date);

    // "titleKey", "priceKey" (0.0 without a price) and "priceChangeKey".
    static QVariantMap priceItem(const QString& title, std::optional<double> price, double changeFraction);
    // The same for an index: its markets title where it has one, else its title.
    static QVariantMap indexItem(const IndexDomainModel& index);
};
