#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Models/Markets/SortingProduct.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// The price candle of one share or fund. The identifier of the product travels as "ProductId"
// (an integer kept as decimal text); `increasing` is the service's own direction flag, not derived
// from `open` and `last`.
// Lenient decoding: a required key that is missing, null or of another type fails the record;
// every other key that is missing, null or of another type gives its default (absent unless noted).
struct CandlestickDomainModel {
    static constexpr const char* typeName = "CandlestickDomainModel";

    QString id;
    QString title;
    double lastTraded = 0;
    double low = 0;
    double high = 0;
    double open = 0;
    double last = 0;
    bool increasing = false;
    double priceChangePct = 0;
    std::optional<QString> priceCurrency;

    static Decoded<CandlestickDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const CandlestickDomainModel&, const CandlestickDomainModel&) = default;
};

static_assert(SortingProduct<CandlestickDomainModel>);
