#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "PairQuoteFields.h"

#include <QJsonValue>

// One quote of a precious-metal pair; the metal is the part of `title` before the first "/".
// Strict decoding of the pair fields (see PairQuoteFields).
struct PreciousMetalDomainModel : PairQuoteFields {
    static constexpr const char* typeName = "PreciousMetalDomainModel";

    static Decoded<PreciousMetalDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const PreciousMetalDomainModel&, const PreciousMetalDomainModel&) = default;
};
