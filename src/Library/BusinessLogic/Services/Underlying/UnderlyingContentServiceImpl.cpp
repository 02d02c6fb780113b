/*
 * Loads share lists and single shares by sending a transport request and mapping its reply to the
 * type named in the template argument. That argument is what tells a list reply from a single
 * record.
 */
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

UnderlyingContentServiceImpl::UnderlyingContentServiceImpl(std::shared_ptr<UnderlyingTransportService> transportService,
                                                           NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::vector<UnderlyingDomainModel>> UnderlyingContentServiceImpl::loadSMIUnderlyings()
{
    return ReplyMapping::map<std::vector<UnderlyingDomainModel>>(transportService_->loadSMIUnderlyings(), mapper_);
}

Single<std::vector<UnderlyingDomainModel>> UnderlyingContentServiceImpl::loadMidCapUnderlyings()
{
    return ReplyMapping::map<std::vector<UnderlyingDomainModel>>(transportService_->loadMidCapUnderlyings(), mapper_);
}

// The target type is an optional, so a successful load can still carry no share; callers have to
// test the value before using it.
Single<std::optional<UnderlyingDomainModel>> UnderlyingContentServiceImpl::loadUnderlying(const QString& id)
{
    return ReplyMapping::map<std::optional<UnderlyingDomainModel>>(transportService_->loadUnderlying(id), mapper_);
}
