/*
 * Turns a product event into its upload object, leaving out the record's own id and parentId.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmProduct.h"

QJsonObject RealmProduct::statsDictionary() const
{
    return {
        { QStringLiteral("ProductId"), productId },
        { QStringLiteral("EventTypeId"), _eventType },
        { QStringLiteral("SourceTypeId"), _sourceType },
    };
}
