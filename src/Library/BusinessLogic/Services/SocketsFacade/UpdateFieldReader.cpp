#include "UpdateFieldReader.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

UpdateFieldReader::UpdateFieldReader(const QJsonObject& json, std::span<const QByteArrayView> keys)
    : json_(&json)
    , keys_(keys)
{
}

UpdateFieldReader::UpdateFieldReader(const JsonView& object, std::span<const QByteArrayView> keys)
    : keys_(keys.first(std::min<std::size_t>(keys.size(), kMaxKeys)))
{
    taken_.fill(QJsonValue(QJsonValue::Undefined));
    object.forEachMember([this](QByteArrayView key, const JsonView& value) {
        for (std::size_t index = 0; index < keys_.size(); ++index) {
            if (keys_[index] == key) {
                taken_[index] = value.toQJsonValue();
                break;
            }
        }
        return true;
    });
}

std::optional<QJsonValue> UpdateFieldReader::find(int index) const
{
    if (!json_) {
        const QJsonValue& value = taken_[std::size_t(index)];
        return value.isUndefined() ? std::nullopt : std::optional<QJsonValue>(value);
    }
    const auto it = json_->constFind(key(index));
    return it == json_->constEnd() ? std::nullopt : std::optional<QJsonValue>(*it);
}

QLatin1StringView UpdateFieldReader::key(int index) const
{
    const QByteArrayView text = keys_[std::size_t(index)];
    return QLatin1StringView(text.data(), text.size());
}

void UpdateFieldReader::fail(FailureCode code, const QString& description)
{
    if (!error_) {
        error_ = ErrorBuilder::otherError(QString::fromLatin1(kErrorDomain), code, description);
    }
}

void UpdateFieldReader::typeMismatchFor(int index, const char* expected)
{
    fail(typeMismatch,
         QStringLiteral("Type mismatch for key \"%1\": expected %2").arg(key(index), QLatin1String(expected)));
}

std::optional<QJsonValue> UpdateFieldReader::required(int index)
{
    if (error_) {
        return std::nullopt;
    }
    const std::optional<QJsonValue> value = find(index);
    if (!value) {
        fail(keyNotFound, QStringLiteral("No value associated with key \"%1\"").arg(key(index)));
        return std::nullopt;
    }
    if (value->isNull()) {
        fail(valueNotFound, QStringLiteral("Null value for required key \"%1\"").arg(key(index)));
        return std::nullopt;
    }
    return *value;
}

std::optional<QJsonValue> UpdateFieldReader::optional(int index) const
{
    if (error_) {
        return std::nullopt;
    }
    const std::optional<QJsonValue> value = find(index);
    if (!value || value->isNull()) {
        return std::nullopt;
    }
    return *value;
}

qint64 UpdateFieldReader::integer(int index)
{
    const auto value = required(index);
    if (!value) {
        return 0;
    }
    // A number with a fraction, or one outside the 64-bit range, is not an integer: the two
    // defaults differ only when the value had to fall back to them.
    const qint64 first = value->toInteger(0);
    if (!value->isDouble() || first != value->toInteger(1)) {
        typeMismatchFor(index, "a 64-bit integer");
        return 0;
    }
    return first;
}

double UpdateFieldReader::number(int index)
{
    const auto value = required(index);
    if (!value) {
        return 0;
    }
    if (!value->isDouble()) {
        typeMismatchFor(index, "a number");
        return 0;
    }
    return value->toDouble();
}

QString UpdateFieldReader::text(int index)
{
    const auto value = required(index);
    if (!value) {
        return {};
    }
    if (!value->isString()) {
        typeMismatchFor(index, "a text");
        return {};
    }
    return value->toString();
}

bool UpdateFieldReader::boolean(int index)
{
    const auto value = required(index);
    if (!value) {
        return false;
    }
    if (!value->isBool()) {
        typeMismatchFor(index, "true or false");
        return false;
    }
    return value->toBool();
}

std::optional<double> UpdateFieldReader::optionalNumber(int index)
{
    const auto value = optional(index);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isDouble()) {
        typeMismatchFor(index, "a number");
        return std::nullopt;
    }
    return value->toDouble();
}

std::optional<QString> UpdateFieldReader::optionalText(int index)
{
    const auto value = optional(index);
    if (!value) {
        return std::nullopt;
    }
    if (!value->isString()) {
        typeMismatchFor(index, "a text");
        return std::nullopt;
    }
    return value->toString();
}

std::optional<QDateTime> UpdateFieldReader::optionalDate(int index)
{
    const auto seconds = optionalNumber(index);
    if (!seconds) {
        return std::nullopt;
    }
    auto date = dateFromSeconds(*seconds);
    if (!date) {
        typeMismatchFor(index, "a date in seconds since 1970");
    }
    return date;
}

std::optional<QDateTime> UpdateFieldReader::dateFromSeconds(double seconds)
{
    const double msecs = std::round(seconds * 1000.0);
    // Beyond what a date can hold (about 292 million years either way).
    if (!std::isfinite(msecs) || std::fabs(msecs) > 9.2e18) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msecs), Qt::UTC);
}

double UpdateFieldReader::secondsSince1970(const QDateTime& date)
{
    return static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0;
}
