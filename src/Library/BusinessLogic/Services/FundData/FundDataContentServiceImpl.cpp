/*
 * Turns the fund requests of the transport service into streams of domain models. A load passes
 * the transport's stream to ReplyMapping::map together with the mapper, and the type argument sets
 * the shape that the reply is read into.
 */
#include "Library/BusinessLogic/Services/FundData/FundDataContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

FundDataContentServiceImpl::FundDataContentServiceImpl(std::shared_ptr<FundDataTransportService> transportService,
                                                       NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::vector<FundDomainModel>> FundDataContentServiceImpl::loadETFs()
{
    return ReplyMapping::map<std::vector<FundDomainModel>>(transportService_->loadETFs(), mapper_);
}

Single<std::vector<FundDomainModel>> FundDataContentServiceImpl::loadMutualFunds()
{
    return ReplyMapping::map<std::vector<FundDomainModel>>(transportService_->loadMutualFunds(), mapper_);
}

Single<std::optional<FundDomainModel>> FundDataContentServiceImpl::loadFund(const QString& id)
{
    // The result is an optional, so a subscriber has to handle a fund that is absent as well as an
    // error.
    return ReplyMapping::map<std::optional<FundDomainModel>>(transportService_->loadFund(id), mapper_);
}
