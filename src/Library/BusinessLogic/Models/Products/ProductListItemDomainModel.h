#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// One entry of the product search list. Unlike the quote records it keeps its identifier as an
// integer; its product type comes from the reply section it arrived in.
// Strict decoding: a required key must be present with a value of its type; an optional key may be
// missing or null (absent field), but a present value of another type fails the record.
struct ProductListItemDomainModel {
    static constexpr const char* typeName = "ProductListItemDomainModel";

    qint64 id = 0;
    std::optional<QString> valor;
    std::optional<QString> isin;
    std::optional<QString> ticker;
    std::optional<QString> title;

    static Decoded<ProductListItemDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const ProductListItemDomainModel&, const ProductListItemDomainModel&) = default;
};
