/*
 * Declares the content service that sends usage reports through a shared transport service.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Statistics/StatisticsTransportService.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsContentService.h"

#include <memory>

class StatisticsContentServiceImpl : public StatisticsContentService
{
public:
    StatisticsContentServiceImpl(std::shared_ptr<StatisticsTransportService> transportService, NativeJSONMapper mapper);

    Single<QJsonValue> sendStatistics(const QJsonObject& report) override;

private:
    // Handed over in the constructor and used by sendStatistics without a check, so it must not be
    // null.
    std::shared_ptr<StatisticsTransportService> transportService_;
    // Kept like every content service's mapper; uploads have no reply to read.
    NativeJSONMapper mapper_;
};
