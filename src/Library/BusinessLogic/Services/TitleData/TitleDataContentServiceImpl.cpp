/*
 * Loads the two fund list titles by pairing each transport request with the mapper, which turns
 * the reply into a TitleDomainModel. The two loads differ only in the request they make.
 */
#include "Library/BusinessLogic/Services/TitleData/TitleDataContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

TitleDataContentServiceImpl::TitleDataContentServiceImpl(std::shared_ptr<TitleDataTransportService> transportService,
                                                         NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<TitleDomainModel> TitleDataContentServiceImpl::loadETFTitle()
{
    return ReplyMapping::map<TitleDomainModel>(transportService_->loadETFTitle(), mapper_);
}

// Shares the mapper and result type with the ETF load.
Single<TitleDomainModel> TitleDataContentServiceImpl::loadMutualFundsTitle()
{
    return ReplyMapping::map<TitleDomainModel>(transportService_->loadMutualFundsTitle(), mapper_);
}
