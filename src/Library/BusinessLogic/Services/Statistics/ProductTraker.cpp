/*
 * Holds one product event and copies it into a record, with both enums turned into the raw values
 * that the table stores as integers.
 */
#include "Library/BusinessLogic/Services/Statistics/ProductTraker.h"

ProductTraker::ProductTraker(QString id, K::Stats::SourceType source, K::Stats::EventType event)
    : productId(std::move(id))
    , sourceType(source)
    , eventType(event)
{
}

RealmProduct ProductTraker::record() const
{
    RealmProduct record;
    record.id = RealmObject::newId();
    record.productId = productId;
    record._sourceType = K::Stats::rawValue(sourceType);
    record._eventType = K::Stats::rawValue(eventType);
    return record;
}
