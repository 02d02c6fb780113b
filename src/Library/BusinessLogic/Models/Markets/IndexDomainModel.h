#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Models/Markets/ProductQuoteFields.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// One index quote: the quote fields (see ProductQuoteFields) and its own. Unlike shares and funds
// it requires its last price and time stamp, has no bid or ask, an optional ticker, and
// `hasDetails` defaults to false. `marketsTitle` is the second title the markets screens may show.
// Lenient decoding: a required key that is missing, null or of another type fails the record;
// every other key that is missing, null or of another type gives its default (absent unless noted).
// Required keys are read in the order "Id", "Valor", "Title", "PriceChangePct", "LastTraded",
// "PriceDateTime".
struct IndexDomainModel : ProductQuoteFields {
    static constexpr const char* typeName = "IndexDomainModel";

    std::optional<QString> marketsTitle;
    std::optional<QString> ticker;
    double lastTraded = 0;
    QDateTime priceDateTime;
    std::optional<double> impliedVolatility;
    std::optional<double> tradedVolume;
    bool hasDetails = false;

    static Decoded<IndexDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const IndexDomainModel&, const IndexDomainModel&) = default;
};
