/*
 * Turns the currency pair requests into streams of K::Pairs::PairType. PairReplyMapping, set to
 * CurrencyPairDomainModel, does the conversion for the list and for the single pair, so both
 * follow the rules of that one template.
 */
#include "Library/BusinessLogic/Services/Pairs/CurrencyPairContentServiceImp.h"

#include "Library/BusinessLogic/Services/Pairs/PairReplyMapping.h"

// The transport service must not be null: both loads dereference it.
CurrencyPairContentServiceImp::CurrencyPairContentServiceImp(
    std::shared_ptr<CurrencyPairTransportService> transportService, NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::vector<K::Pairs::PairType>> CurrencyPairContentServiceImp::loadPairs(K::Pairs::Currency currency)
{
    return PairReplyMapping<CurrencyPairDomainModel>::pairs(transportService_->loadPairs(currency), mapper_);
}

Single<K::Pairs::PairType> CurrencyPairContentServiceImp::loadPair(const QString& id)
{
    return PairReplyMapping<CurrencyPairDomainModel>::pair(transportService_->loadPair(id), mapper_);
}
