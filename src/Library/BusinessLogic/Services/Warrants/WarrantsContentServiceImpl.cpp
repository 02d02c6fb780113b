/*
 * Turns the transport's replies into warrant models. Each load method asks the transport service
 * for a reply stream and passes it to ReplyMapping, which gives back a stream of typed values.
 * Lists, single warrants and filter ranges are decoded by the mapper, the saved filter by
 * SavedFilterReader, and the most active list is also sorted before delivery. mapWarrants() and
 * mapUserFilter() convert a JSON value directly, without a stream.
 */
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Library/BusinessLogic/Services/Common/SavedFilterReader.h"
#include "Library/BusinessLogic/Services/Warrants/MostActiveOrder.h"

WarrantsContentServiceImpl::WarrantsContentServiceImpl(std::shared_ptr<WarrantsTransportService> transportService,
                                                       NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Mapped<std::vector<WarrantDomainModel>> WarrantsContentServiceImpl::mapWarrants(const QJsonValue& reply) const
{
    return mapper_.map<std::vector<WarrantDomainModel>>(reply);
}

Mapped<std::optional<FilterDomainModel>> WarrantsContentServiceImpl::mapUserFilter(const QJsonValue& reply) const
{
    return SavedFilterReader::read<FilterDomainModel>(reply, mapper_);
}

Single<std::vector<WarrantDomainModel>> WarrantsContentServiceImpl::warrants(const Single<JsonReply>& reply) const
{
    return ReplyMapping::map<std::vector<WarrantDomainModel>>(reply, mapper_);
}

Single<std::vector<WarrantDomainModel>> WarrantsContentServiceImpl::loadWarrants(const QJsonObject& parameters)
{
    return warrants(transportService_->loadWarrants(parameters));
}

Single<std::optional<WarrantDomainModel>> WarrantsContentServiceImpl::loadWarrant(const QString& id)
{
    return ReplyMapping::map<std::optional<WarrantDomainModel>>(transportService_->loadWarrant(id), mapper_);
}

Single<FilterRangesDomainModel> WarrantsContentServiceImpl::loadFilterRanges(const std::optional<QString>& productId)
{
    return ReplyMapping::map<FilterRangesDomainModel>(transportService_->loadFilterRanges(productId), mapper_);
}

Single<std::optional<FilterDomainModel>>
WarrantsContentServiceImpl::loadUserFilter(const std::optional<QString>& productId)
{
    // The lambda holds its own copy of the mapper and does not capture this, so it can still run
    // when the service is already gone.
    return ReplyMapping::read<std::optional<FilterDomainModel>>(
        transportService_->loadUserFilter(productId), [mapper = mapper_](const QJsonValue& reply) {
            return SavedFilterReader::read<FilterDomainModel>(reply, mapper);
        });
}

Single<std::vector<WarrantDomainModel>> WarrantsContentServiceImpl::loadMostActiveWarrants()
{
    // The arranging step owns the decoded list: it sorts it in place and returns it, which moves
    // the vector instead of copying it.
    return ReplyMapping::mapArranged<std::vector<WarrantDomainModel>>(
        transportService_->loadMostActiveWarrants(), mapper_, [](std::vector<WarrantDomainModel> list) {
            MostActiveOrder::sort(list);
            return list;
        });
}
