#pragma once

#include "CryptoQuoteFields.h"
#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonValue>

// One row of the cryptocurrency list: the quote fields and nothing more (strict decoding).
struct CryptoDTO : CryptoQuoteFields {
    static constexpr const char* typeName = "CryptoDTO";

    static Decoded<CryptoDTO> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const CryptoDTO&, const CryptoDTO&) = default;
};
