#include "SocketMapper.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// Whether the text has an exact UTF-8 form: every surrogate must belong to a pair.
bool hasUtf8Form(const QString& text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= size || !text.at(i + 1).isLowSurrogate()) {
                return false;
            }
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

} // namespace

template<typename T>
SocketMapper::Result<T> SocketMapper::map(const QByteArray& utf8)
{
    // The fast parser takes what Qt's parser reads the same; Qt's parser (under the same rules)
    // reads the rest and words the failures.
    {
        const ParsedJson fast(utf8);
        if (fast.ok()) {
            const JsonView root = fast.root();
            if (root.isObject()) {
                return T::decode(root);
            }
            if (root.isArray()) {
                return T::decode(QJsonObject());
            }
        }
    }
    QJsonParseError parseError;
    const QJsonDocument document = ParsedJson::readWithQt(utf8, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return ErrorBuilder::otherError(
            QString::fromLatin1(kParseErrorDomain), parseError.error,
            QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
    }
    // A top-level array stands for an empty object, which then lacks every required key.
    return T::decode(document.isObject() ? document.object() : QJsonObject());
}

template<typename T>
SocketMapper::Result<T> SocketMapper::mapText(const QString& text)
{
    if (!hasUtf8Form(text)) {
        return ErrorBuilder(K::ErrorsConstant::mappingError);
    }
    return map<T>(text.toUtf8());
}

SocketMapper::Result<ProductUpdateModel> SocketMapper::mapProduct(const QString& text) const
{
    return mapText<ProductUpdateModel>(text);
}

SocketMapper::Result<CandlestickUpdateModel> SocketMapper::mapCandlestick(const QString& text) const
{
    return mapText<CandlestickUpdateModel>(text);
}

SocketMapper::Result<ProductUpdateModel> SocketMapper::mapProduct(const QByteArray& utf8) const
{
    return map<ProductUpdateModel>(utf8);
}

SocketMapper::Result<CandlestickUpdateModel> SocketMapper::mapCandlestick(const QByteArray& utf8) const
{
    return map<CandlestickUpdateModel>(utf8);
}
