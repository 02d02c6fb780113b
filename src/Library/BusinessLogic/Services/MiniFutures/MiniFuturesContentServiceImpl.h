/*
 * Implements the mini-future streams over a transport service and a mapper. Beside the streams it
 * offers the mapping of a list and of a saved filter as plain const methods, which return their
 * result at once and leave the transport service alone.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/MiniFutures/MiniFuturesTransportService.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"

#include <memory>

class MiniFuturesContentServiceImpl : public MiniFuturesContentService
{
public:
    /* The transport service must not be null, since the loads dereference it without a check. */
    MiniFuturesContentServiceImpl(std::shared_ptr<MiniFuturesTransportService> transportService,
                                  NativeJSONMapper mapper);

    Single<std::vector<MiniFutureDomainModel>> loadMiniFutures(const QJsonObject& parameters) override;
    Single<std::optional<MiniFutureDomainModel>> loadMiniFuture(const QString& id) override;
    Single<MiniFuturesFilterRangesDomainModel> loadFilterRanges(const std::optional<QString>& productId) override;
    Single<std::optional<MiniFuturesFilterDomainModel>>
    loadUserFilter(const std::optional<QString>& productId) override;

    /* Not part of the interface: a caller needs this class itself to map a reply directly. */
    Mapped<std::vector<MiniFutureDomainModel>> mapMiniFutures(const QJsonValue& reply) const;
    Mapped<std::optional<MiniFuturesFilterDomainModel>> mapUserFilter(const QJsonValue& reply) const;

private:
    std::shared_ptr<MiniFuturesTransportService> transportService_;
    NativeJSONMapper mapper_;
};
