#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Models/Markets/ProductQuoteFields.h"
#include "Library/BusinessLogic/Models/Markets/SortingProduct.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// One share quote (the service calls shares underlyings). The quote fields (see
// ProductQuoteFields) plus bid and ask, a required ticker, the implied volatility, the number of
// top warrants on the share and an optional time stamp; `priceUpdateTime` travels as
// "PriceDateTime".
// Lenient decoding: a required key that is missing, null or of another type fails the record;
// every other key that is missing, null or of another type gives its default (absent unless noted).
// Required keys are read in the order "Id", "Title", "PriceAsk", "PriceBid", "PriceChangePct",
// "Valor", "Ticker".
struct UnderlyingDomainModel : ProductQuoteFields {
    static constexpr const char* typeName = "UnderlyingDomainModel";

    double priceAsk = 0;
    double priceBid = 0;
    QString ticker;
    std::optional<double> priceAskVolume;
    std::optional<double> priceBidVolume;
    std::optional<double> impliedVolatility;
    std::optional<double> lastTraded;
    std::optional<QDateTime> priceUpdateTime;
    std::optional<qint64> topWarrantsCount;

    static Decoded<UnderlyingDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const UnderlyingDomainModel&, const UnderlyingDomainModel&) = default;
};

static_assert(SortingProduct<UnderlyingDomainModel>);
