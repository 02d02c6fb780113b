#pragma once

#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// Reads the fields of one price-feed update from its JSON object. A required field must be
// present, not null and of its type; an optional one may be missing or null and is then absent.
// The first failure is kept (later reads return defaults) and the caller reports it.
class UpdateFieldReader
{
public:
    explicit UpdateFieldReader(const QJsonObject& json);

    qint64 integer(const QString& key);
    double number(const QString& key);
    QString text(const QString& key);
    bool boolean(const QString& key);

    std::optional<double> optionalNumber(const QString& key);
    std::optional<QString> optionalText(const QString& key);
    // Seconds since 1970-01-01 00:00:00 UTC, a fraction allowed.
    std::optional<QDateTime> optionalDate(const QString& key);

    const std::optional<ErrorBuilder>& error() const { return error_; }

    // A date read from its wire form; none beyond what a date can hold.
    static std::optional<QDateTime> dateFromSeconds(double seconds);
    // The wire form of a date.
    static double secondsSince1970(const QDateTime& date);

    // The domain of decoding failures, and their codes.
    static constexpr const char* kErrorDomain = "DecodingError";
    enum FailureCode { keyNotFound = 1, valueNotFound = 2, typeMismatch = 3 };

private:
    // The value of a required key, or none after recording why it is unusable.
    std::optional<QJsonValue> required(const QString& key);
    // The value of an optional key, none when missing or null.
    std::optional<QJsonValue> optional(const QString& key) const;
    void fail(FailureCode code, const QString& description);
    void typeMismatchFor(const QString& key, const char* expected);

    const QJsonObject& json_;
    std::optional<ErrorBuilder> error_;
};
