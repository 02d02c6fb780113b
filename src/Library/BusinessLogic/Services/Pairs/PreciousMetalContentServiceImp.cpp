/*
 * Answers both loads by passing the transport's reply stream, with the stored mapper, to
 * PairReplyMapping. The record type named as its template argument decides which PairType case the
 * values carry, so both methods must name the same one.
 */
#include "Library/BusinessLogic/Services/Pairs/PreciousMetalContentServiceImp.h"

#include "Library/BusinessLogic/Services/Pairs/PairReplyMapping.h"

PreciousMetalContentServiceImp::PreciousMetalContentServiceImp(
    std::shared_ptr<PreciousMetalTransportService> transportService, NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::vector<K::Pairs::PairType>> PreciousMetalContentServiceImp::loadPairs(K::Pairs::Currency currency)
{
    return PairReplyMapping<PreciousMetalDomainModel>::pairs(transportService_->loadPairs(currency), mapper_);
}

Single<K::Pairs::PairType> PreciousMetalContentServiceImp::loadPair(const QString& id)
{
    return PairReplyMapping<PreciousMetalDomainModel>::pair(transportService_->loadPair(id), mapper_);
}
