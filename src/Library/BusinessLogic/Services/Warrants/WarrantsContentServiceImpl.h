/*
 * Declares the warrant service that joins one transport service, the source of the replies, with
 * one mapper that decodes them.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Warrants/WarrantsTransportService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"

#include <memory>

class WarrantsContentServiceImpl : public WarrantsContentService
{
public:
    WarrantsContentServiceImpl(std::shared_ptr<WarrantsTransportService> transportService, NativeJSONMapper mapper);

    Single<std::vector<WarrantDomainModel>> loadWarrants(const QJsonObject& parameters) override;
    Single<std::optional<WarrantDomainModel>> loadWarrant(const QString& id) override;
    Single<FilterRangesDomainModel> loadFilterRanges(const std::optional<QString>& productId) override;
    Single<std::optional<FilterDomainModel>> loadUserFilter(const std::optional<QString>& productId) override;
    Single<std::vector<WarrantDomainModel>> loadMostActiveWarrants() override;

    /* These two convert a reply that is already at hand: a failure comes back inside the Mapped
       result, not through a stream. */
    Mapped<std::vector<WarrantDomainModel>> mapWarrants(const QJsonValue& reply) const;
    Mapped<std::optional<FilterDomainModel>> mapUserFilter(const QJsonValue& reply) const;

private:
    Single<std::vector<WarrantDomainModel>> warrants(const Single<JsonReply>& reply) const;

    std::shared_ptr<WarrantsTransportService> transportService_;
    /* loadUserFilter() copies it into its reader, so that decoding does not refer back to this
       object. */
    NativeJSONMapper mapper_;
};
