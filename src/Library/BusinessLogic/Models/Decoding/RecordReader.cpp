#include "RecordReader.h"

#include <QJsonArray>

#include <cmath>
#include <type_traits>

QString RecordReader::jsonTypeName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a Boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

namespace {

template<typename T>
QString wireTypeName();
template<>
QString wireTypeName<QString>()
{
    return QStringLiteral("a string");
}
template<>
QString wireTypeName<double>()
{
    return QStringLiteral("a number");
}
template<>
QString wireTypeName<qint64>()
{
    return QStringLiteral("a whole number that fits 64 signed bits");
}
template<>
QString wireTypeName<quint64>()
{
    return QStringLiteral("a whole non-negative number that fits 64 bits");
}
template<>
QString wireTypeName<bool>()
{
    return QStringLiteral("a Boolean");
}
template<>
QString wireTypeName<QDateTime>()
{
    return QStringLiteral("a number of seconds since 1970");
}

// Dates further than this from 1970 (about 146 million years) are refused rather than overflowing
// the millisecond count.
constexpr double maxDateMilliseconds = 4.6e18;

} // namespace

RecordReader::RecordReader(const QJsonValue& json, const JSONDecoder& decoder)
    : decoder_(decoder)
{
    if (json.isObject()) {
        object_ = json.toObject();
    } else {
        error_ = DecodingError(DecodingError::Kind::typeMismatch, QString(),
                               QStringLiteral("expected an object, found ") + jsonTypeName(json));
    }
}

template<>
std::optional<QString> RecordReader::convert<QString>(const QJsonValue& value)
{
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

template<>
std::optional<double> RecordReader::convert<double>(const QJsonValue& value)
{
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

template<>
std::optional<bool> RecordReader::convert<bool>(const QJsonValue& value)
{
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

template<>
std::optional<qint64> RecordReader::convert<qint64>(const QJsonValue& value)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    // The parser keeps integer literals that fit 64 bits as exact integers; toInteger() returns
    // them unchanged, converts a whole double that fits, and gives the default for anything else.
    // Two different defaults tell a stored 0 from a value that is no fitting integer.
    const qint64 first = value.toInteger(0);
    if (first != 0 || value.toInteger(1) == 0) {
        return first;
    }
    return std::nullopt;
}

template<>
std::optional<quint64> RecordReader::convert<quint64>(const QJsonValue& value)
{
    if (const std::optional<qint64> integer = convert<qint64>(value)) {
        return *integer >= 0 ? std::optional<quint64>(static_cast<quint64>(*integer)) : std::nullopt;
    }
    if (!value.isDouble()) {
        return std::nullopt;
    }
    // Above the signed range the parser holds the number as a double.
    constexpr double twoTo63 = 9223372036854775808.0;
    constexpr double twoTo64 = 18446744073709551616.0;
    const double number = value.toDouble();
    if (number >= twoTo63 && number < twoTo64 && std::floor(number) == number) {
        return static_cast<quint64>(number);
    }
    return std::nullopt;
}

std::optional<QDateTime> RecordReader::dateFrom(const QJsonValue& value, double referenceSecondsSince1970)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double milliseconds = (value.toDouble() + referenceSecondsSince1970) * 1000.0;
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > maxDateMilliseconds) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(std::llround(milliseconds), Qt::UTC);
}

template<>
std::optional<QDateTime> RecordReader::convert<QDateTime>(const QJsonValue& value)
{
    return dateFrom(value, 0);
}

template<typename T>
std::optional<T> RecordReader::field(const QJsonValue& value) const
{
    if constexpr (std::is_same_v<T, QDateTime>) {
        return dateFrom(value, decoder_.referenceSecondsSince1970());
    } else {
        return convert<T>(value);
    }
}

QJsonValue RecordReader::present(QLatin1StringView key, bool isRequired)
{
    if (error_) {
        return QJsonValue(QJsonValue::Undefined);
    }
    QJsonValue value = object_.value(key);
    if (value.isUndefined() || value.isNull()) {
        if (isRequired) {
            error_ = value.isNull() ? DecodingError(DecodingError::Kind::valueNotFound, QString(key),
                                                    QStringLiteral("the required key is null"))
                                    : DecodingError(DecodingError::Kind::keyNotFound, QString(key),
                                                    QStringLiteral("the required key is missing"));
        }
        return QJsonValue(QJsonValue::Undefined);
    }
    return value;
}

template<typename T>
std::optional<T> RecordReader::typed(QLatin1StringView key, const QJsonValue& value)
{
    if (value.isUndefined()) {
        return std::nullopt;
    }
    std::optional<T> result = field<T>(value);
    if (!result && !error_) {
        // Only types go into the message: the value itself may be personal data, and the
        // message ends up in the log.
        error_ = DecodingError(DecodingError::Kind::typeMismatch, QString(key),
                               QStringLiteral("expected ") + wireTypeName<T>() + QStringLiteral(", found ")
                                   + jsonTypeName(value));
    }
    return result;
}

template<typename T>
T RecordReader::required(QLatin1StringView key)
{
    return typed<T>(key, present(key, true)).value_or(T {});
}

template<typename T>
std::optional<T> RecordReader::lenient(QLatin1StringView key)
{
    if (error_) {
        return std::nullopt;
    }
    return field<T>(object_.value(key));
}

template<typename T>
std::optional<T> RecordReader::optional(QLatin1StringView key)
{
    return typed<T>(key, present(key, false));
}

QString RecordReader::identifier(QLatin1StringView key)
{
    const std::optional<qint64> id = typed<qint64>(key, present(key, true));
    return id ? QString::number(*id) : QString();
}

void RecordReader::fail(QLatin1StringView key, DecodingError::Kind kind, const QString& message)
{
    if (!error_) {
        error_ = DecodingError(kind, QString(key), message);
    }
}

#define RECORD_READER_INSTANTIATE(T)                                                                                   \
    template T RecordReader::required<T>(QLatin1StringView);                                                           \
    template std::optional<T> RecordReader::lenient<T>(QLatin1StringView);                                             \
    template std::optional<T> RecordReader::optional<T>(QLatin1StringView);                                            \
    template std::optional<T> RecordReader::typed<T>(QLatin1StringView, const QJsonValue&);

RECORD_READER_INSTANTIATE(QString)
RECORD_READER_INSTANTIATE(double)
RECORD_READER_INSTANTIATE(qint64)
RECORD_READER_INSTANTIATE(quint64)
RECORD_READER_INSTANTIATE(bool)
RECORD_READER_INSTANTIATE(QDateTime)

#undef RECORD_READER_INSTANTIATE
