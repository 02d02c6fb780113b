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

// One exchange-traded or mutual fund quote; which list it belongs to follows from the request that
// brought it. The quote fields (see ProductQuoteFields) plus bid and ask, a required ticker and an
// optional time stamp.
// Lenient decoding: a required key that is missing, null or of another type fails the record;
// every other key that is missing, null or of another type gives its default (absent unless noted).
// Required keys are read in the order "Id", "Title", "PriceAsk", "PriceBid", "PriceChangePct",
// "Valor", "Ticker".
struct FundDomainModel : ProductQuoteFields {
    static constexpr const char* typeName = "FundDomainModel";

    double priceAsk = 0;
    double priceBid = 0;
    QString ticker;
    std::optional<double> priceAskVolume;
    std::optional<double> priceBidVolume;
    std::optional<double> lastTraded;
    std::optional<QDateTime> priceDateTime;

    static Decoded<FundDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const FundDomainModel&, const FundDomainModel&) = default;
};

static_assert(SortingProduct<FundDomainModel>);
