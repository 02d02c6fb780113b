#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "PairQuoteFields.h"

#include <QJsonValue>

// One quote of a currency pair.
// Strict decoding of the pair fields (see PairQuoteFields).
struct CurrencyPairDomainModel : PairQuoteFields {
    static constexpr const char* typeName = "CurrencyPairDomainModel";

    static Decoded<CurrencyPairDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const CurrencyPairDomainModel&, const CurrencyPairDomainModel&) = default;
};
