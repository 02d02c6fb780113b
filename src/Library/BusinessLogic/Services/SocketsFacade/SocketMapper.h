#pragma once

#include "CandlestickUpdateModel.h"
#include "ProductUpdateModel.h"

#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QByteArray>
#include <QString>

#include <variant>

// Turns one price-feed message text (a JSON object) into an update record. The text is parsed
// as JSON (an object or an array at the top level; an array counts as an empty object) and the
// record is decoded from the object. Every failure comes back as the error: the parser's, the
// decoder's, or the mapping error (901) for a text that has no UTF-8 form. No logging, no state.
// The text is parsed by the fast parser and read in place when it takes it (see ParsedJson).
class SocketMapper
{
public:
    template<typename T>
    using Result = std::variant<T, ErrorBuilder>;

    Result<ProductUpdateModel> mapProduct(const QString& text) const;
    Result<CandlestickUpdateModel> mapCandlestick(const QString& text) const;

    // The same on text already held as UTF-8 bytes (what the socket receives).
    Result<ProductUpdateModel> mapProduct(const QByteArray& utf8) const;
    Result<CandlestickUpdateModel> mapCandlestick(const QByteArray& utf8) const;

    // The domain of JSON parse failures.
    static constexpr const char* kParseErrorDomain = "JSONParseError";

private:
    template<typename T>
    static Result<T> map(const QByteArray& utf8);
    template<typename T>
    static Result<T> mapText(const QString& text);
};
