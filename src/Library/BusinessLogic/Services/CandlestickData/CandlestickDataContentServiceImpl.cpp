/*
 * Loads candlestick lists by passing the matching transport stream through one shared mapping
 * step. The public loaders differ only in the transport call they make; the reply is read into
 * records on the decoding thread by ReplyMapping.
 */
#include "Library/BusinessLogic/Services/CandlestickData/CandlestickDataContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

CandlestickDataContentServiceImpl::CandlestickDataContentServiceImpl(
    std::shared_ptr<CandlestickDataTransportService> transportService, NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::vector<CandlestickDomainModel>> CandlestickDataContentServiceImpl::loadSMICandlesticks()
{
    return candlesticks(transportService_->loadSMICandlesticks());
}

Single<std::vector<CandlestickDomainModel>> CandlestickDataContentServiceImpl::loadMidCapCandlesticks()
{
    return candlesticks(transportService_->loadMidCapCandlesticks());
}

Single<std::vector<CandlestickDomainModel>> CandlestickDataContentServiceImpl::loadETFCandlesticks()
{
    return candlesticks(transportService_->loadETFCandlesticks());
}

Single<std::vector<CandlestickDomainModel>> CandlestickDataContentServiceImpl::loadMutualFundCandlesticks()
{
    return candlesticks(transportService_->loadMutualFundCandlesticks());
}

Single<std::vector<CandlestickDomainModel>>
CandlestickDataContentServiceImpl::candlesticks(const Single<JsonReply>& reply) const
{
    // The mapping captures its own copy of mapper_, so a reading on the decoding thread does not
    // touch this object, even if it has been destroyed by then.
    return ReplyMapping::map<std::vector<CandlestickDomainModel>>(reply, mapper_);
}
