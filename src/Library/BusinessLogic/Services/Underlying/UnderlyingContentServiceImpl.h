/*
 * Declares the share service, which keeps one transport service and one mapper for its two list
 * loads and its single-share load.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Underlying/UnderlyingTransportService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"

#include <memory>

class UnderlyingContentServiceImpl : public UnderlyingContentService
{
public:
    UnderlyingContentServiceImpl(std::shared_ptr<UnderlyingTransportService> transportService, NativeJSONMapper mapper);

    Single<std::vector<UnderlyingDomainModel>> loadSMIUnderlyings() override;
    Single<std::vector<UnderlyingDomainModel>> loadMidCapUnderlyings() override;
    Single<std::optional<UnderlyingDomainModel>> loadUnderlying(const QString& id) override;

private:
    /* Every load calls through this pointer unchecked, so the constructor must be given a
       transport service that is not null. */
    std::shared_ptr<UnderlyingTransportService> transportService_;
    NativeJSONMapper mapper_;
};
