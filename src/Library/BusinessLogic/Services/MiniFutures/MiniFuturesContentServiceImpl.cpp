/*
 * Turns the mini-future requests into streams of domain models. The list, the single product and
 * the filter ranges go through ReplyMapping::map, while the saved filter needs SavedFilterReader
 * and so goes through ReplyMapping::read. Two further methods apply the same mappings directly to
 * a reply that the caller already holds, without a request.
 */
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Library/BusinessLogic/Services/Common/SavedFilterReader.h"

MiniFuturesContentServiceImpl::MiniFuturesContentServiceImpl(
    std::shared_ptr<MiniFuturesTransportService> transportService, NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Mapped<std::vector<MiniFutureDomainModel>> MiniFuturesContentServiceImpl::mapMiniFutures(const QJsonValue& reply) const
{
    return mapper_.map<std::vector<MiniFutureDomainModel>>(reply);
}

// Reads the reply with the same reader as loadUserFilter; change both together, or the same reply
// could give two different filters.
Mapped<std::optional<MiniFuturesFilterDomainModel>>
MiniFuturesContentServiceImpl::mapUserFilter(const QJsonValue& reply) const
{
    return SavedFilterReader::read<MiniFuturesFilterDomainModel>(reply, mapper_);
}

Single<std::vector<MiniFutureDomainModel>> MiniFuturesContentServiceImpl::loadMiniFutures(const QJsonObject& parameters)
{
    // The query is passed on as it is: nothing here adds or checks paging keys, so the caller has
    // to finish it first.
    return ReplyMapping::map<std::vector<MiniFutureDomainModel>>(transportService_->loadMiniFutures(parameters),
                                                                 mapper_);
}

Single<std::optional<MiniFutureDomainModel>> MiniFuturesContentServiceImpl::loadMiniFuture(const QString& id)
{
    return ReplyMapping::map<std::optional<MiniFutureDomainModel>>(transportService_->loadMiniFuture(id), mapper_);
}

Single<MiniFuturesFilterRangesDomainModel>
MiniFuturesContentServiceImpl::loadFilterRanges(const std::optional<QString>& productId)
{
    return ReplyMapping::map<MiniFuturesFilterRangesDomainModel>(transportService_->loadFilterRanges(productId),
                                                                 mapper_);
}

Single<std::optional<MiniFuturesFilterDomainModel>>
MiniFuturesContentServiceImpl::loadUserFilter(const std::optional<QString>& productId)
{
    // The lambda runs when the reply arrives, and the service may be gone by then. It therefore
    // holds its own copy of the mapper and does not capture this.
    return ReplyMapping::read<std::optional<MiniFuturesFilterDomainModel>>(
        transportService_->loadUserFilter(productId), [mapper = mapper_](const QJsonValue& reply) {
            return SavedFilterReader::read<MiniFuturesFilterDomainModel>(reply, mapper);
        });
}
