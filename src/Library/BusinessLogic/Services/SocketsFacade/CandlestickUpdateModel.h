#pragma once

#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <variant>

// The live daily candle of one product, as the price feed sends it.
struct CandlestickUpdateModel {
    qint64 id = 0;
    QString title;
    double lastTraded = 0;
    double low = 0;
    double high = 0;
    double open = 0;
    double last = 0;
    bool increasing = false;
    double priceChangePct = 0;
    std::optional<QString> priceCurrency;

    // Same decoding rules as ProductUpdateModel::decode.
    static std::variant<CandlestickUpdateModel, ErrorBuilder> decode(const QJsonObject& json);
    // The same from an object of the fast parser.
    static std::variant<CandlestickUpdateModel, ErrorBuilder> decode(const JsonView& object);
    QJsonObject encode() const;

    friend bool operator==(const CandlestickUpdateModel&, const CandlestickUpdateModel&) = default;
};
