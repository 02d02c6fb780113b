#pragma once

#include "Library/BusinessLogic/Models/Decoding/Decoded.h"
#include "Library/BusinessLogic/Models/Decoding/JSONDecoder.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// What a push notification is about: the product, or for news the news item, named by
// `productId`, and its kind. Other members of the payload are ignored.
// Strict decoding: "ProductId" must be a JSON string and "ProductTypeId" one of the text codes
// below, compared exactly; anything else fails the record.
struct NotificationDomainModel {
    static constexpr const char* typeName = "NotificationDomainModel";

    // The kind of the notification, read from its text code. There are no codes "6" and "7".
    enum class ProductType { news, index, underlying, warrant, currencyPair, preciousMetal, etf, mf };
    static std::optional<ProductType> productTypeFromRawValue(const QString& raw);
    static QString rawValue(ProductType type);

    QString productId;
    ProductType productType = ProductType::news;

    static Decoded<NotificationDomainModel> decode(const JsonView& json, const JSONDecoder& decoder);

    friend bool operator==(const NotificationDomainModel&, const NotificationDomainModel&) = default;
};
