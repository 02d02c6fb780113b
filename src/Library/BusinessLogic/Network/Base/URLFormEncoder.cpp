/*
 * Flattens a JSON object into key and value pairs, then escapes and joins them. encode() walks the
 * top-level keys in sorted order, appendComponents() recurses into lists and objects until it
 * reaches scalars, and valueText() turns each scalar into text. Escaping comes last, so the
 * brackets added to nested keys are escaped too.
 */
#include "Library/BusinessLogic/Network/Base/URLFormEncoder.h"

#include <QJsonArray>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using Pair = std::pair<QString, QString>;

// An empty list or object appends nothing, so its key is absent from the output. {"a": {"b": [1,
// 2]}} gives the pairs "a[b][]" = "1" and "a[b][]" = "2".
void appendComponents(const QString& key, const QJsonValue& value, QList<Pair>& out)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue& element : array) {
            appendComponents(key + QStringLiteral("[]"), element, out);
        }
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QStringList keys = object.keys();
        std::sort(keys.begin(), keys.end());
        for (const QString& member : keys) {
            appendComponents(key + QLatin1Char('[') + member + QLatin1Char(']'), object.value(member), out);
        }
    } else {
        out.append({ key, URLFormEncoder::valueText(value) });
    }
}

} // namespace

QByteArray URLFormEncoder::encode(const QJsonObject& parameters)
{
    QStringList keys = parameters.keys();
    std::sort(keys.begin(), keys.end());
    QList<Pair> components;
    for (const QString& key : keys) {
        appendComponents(key, parameters.value(key), components);
    }
    QByteArray result;
    for (const Pair& component : components) {
        // Each pair adds at least "=", so a non-empty result means that a pair came before, even
        // one with an empty key.
        if (!result.isEmpty()) {
            result.append('&');
        }
        result.append(escape(component.first));
        result.append('=');
        result.append(escape(component.second));
    }
    return result;
}

QByteArray URLFormEncoder::escape(const QString& text)
{
    // QUrl::toPercentEncoding leaves exactly the unreserved characters as they are.
    return QUrl::toPercentEncoding(text);
}

QString URLFormEncoder::valueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Whole numbers (also those held as 64-bit integers) are written without a fraction.
        constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
        // toInteger() returns the fallback when the number has a fraction or does not fit 64 bits:
        // 3.0 becomes "3", while 2.5 goes on to the floating-point text.
        const qint64 whole = value.toInteger(notWhole);
        if (whole != notWhole) {
            return QString::number(whole);
        }
        const double number = value.toDouble();
        // QString::number never uses the process locale.
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    // Null and undefined end here, as would a list or object passed in directly.
    default: return QString();
    }
}
