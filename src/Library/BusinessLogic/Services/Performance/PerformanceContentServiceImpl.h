#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Performance/PerformanceTransportService.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceContentService.h"

#include <memory>

class PerformanceContentServiceImpl : public PerformanceContentService
{
public:
    PerformanceContentServiceImpl(std::shared_ptr<PerformanceTransportService> transportService,
                                  NativeJSONMapper mapper);

    Single<ChartDataDomainModel> loadPerformance(const QString& productId, K::Chart::Period period) override;

private:
    std::shared_ptr<PerformanceTransportService> transportService_;
    NativeJSONMapper mapper_;
};
