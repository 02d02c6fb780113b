#include "Library/BusinessLogic/Services/Statistics/ProductTraker.h"

ProductTraker::ProductTraker(QString productId, K::Stats::SourceType sourceType, K::Stats::EventType eventType)
    : productId(std::move(productId))
    , sourceType(sourceType)
    , eventType(eventType)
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
