#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// One product on which the user has alerts, as the alerts overview lists them. The identifier
// stays an integer. Two alerted products are equal when their identifiers are; name and type
// take no part.
// Strict decoding: all three keys are required, and a "ProductType" code outside 1 to 9 fails
// the record.
struct ProductAlertDomainModel {
    static constexpr const char* typeName = "ProductAlertDomainModel";

    // The kind of the alerted product, read from its integer code (case position + 1).
    enum class ProductType {
        index = 1,
        underlying = 2,
        warrant = 3,
        currencyPair = 4,
        preciousMetal = 5,
        miniFutures = 6,
        cryptos = 7,
        etf = 8,
        mf = 9,
    };
    static std::optional<ProductType> productTypeFromRawValue(qint64 raw);
    static qint64 rawValue(ProductType type) { return static_cast<qint64>(type); }

    qint64 productId = 0;
    QString productName;
    ProductType productType = ProductType::index;

    static Decoded<ProductAlertDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const ProductAlertDomainModel& lhs, const ProductAlertDomainModel& rhs)
    {
        return lhs.productId == rhs.productId;
    }
};
