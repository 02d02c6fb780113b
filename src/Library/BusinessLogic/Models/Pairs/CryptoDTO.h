#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// One row of the cryptocurrency list. The first three characters of `name` are the ticker by
// which the screens look up `CryptoCurrency`. Prices are held as 64-bit numbers so that large
// prices keep their cents.
// Strict decoding: a required key must be present with a value of its type; an optional key may be
// missing or null (absent field), but a present value of another type fails the record.
struct CryptoDTO
{
    static constexpr const char* typeName = "CryptoDTO";

    qint64 id = 0;
    std::optional<QString> name;
    std::optional<QString> title;
    std::optional<QString> valor;
    std::optional<QString> ticker;
    QDateTime priceDateTime;
    double priceChangePct = 0;
    double lastTraded = 0;
    qint64 precision = 0;

    static Decoded<CryptoDTO> decode(const QJsonValue& json, const JSONDecoder& decoder);

    friend bool operator==(const CryptoDTO&, const CryptoDTO&) = default;
};
