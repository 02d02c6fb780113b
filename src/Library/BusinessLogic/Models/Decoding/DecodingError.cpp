/*
 * Builds an error's path from the inside out, each enclosing level putting its step in front, and
 * joins kind, path and message into one line.
 */
#include "DecodingError.h"

#include <utility>

namespace {

QString kindName(DecodingError::Kind kind)
{
    switch (kind) {
    case DecodingError::Kind::dataCorrupted: return QStringLiteral("dataCorrupted");
    case DecodingError::Kind::keyNotFound: return QStringLiteral("keyNotFound");
    case DecodingError::Kind::valueNotFound: return QStringLiteral("valueNotFound");
    case DecodingError::Kind::typeMismatch: return QStringLiteral("typeMismatch");
    }
    return QString();
}

} // namespace

DecodingError::DecodingError(Kind kind, QString path, QString message)
    : kind_(kind)
    , path_(std::move(path))
    , message_(std::move(message))
{
}

void DecodingError::prependIndex(qsizetype index)
{
    const QString step = QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
    // A dot goes only before a key: index 2 turns "PriceBid" into "[2].PriceBid", but "[0]" into
    // "[2][0]".
    path_ = path_.isEmpty() || path_.startsWith(QLatin1Char('[')) ? step + path_ : step + QLatin1Char('.') + path_;
}

void DecodingError::prependKey(const QString& key)
{
    // Key "Items" turns "[2].PriceBid" into "Items[2].PriceBid"; an empty path becomes the key
    // alone.
    path_ = path_.isEmpty() || path_.startsWith(QLatin1Char('[')) ? key + path_ : key + QLatin1Char('.') + path_;
}

QString DecodingError::description() const
{
    QString text = kindName(kind_);
    // An empty path is left out, giving "typeMismatch: " and the message.
    if (!path_.isEmpty()) {
        text += QStringLiteral(" at \"") + path_ + QLatin1Char('"');
    }
    return text + QStringLiteral(": ") + message_;
}
