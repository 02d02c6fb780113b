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

    // What the charts keep of a series, on the decoding thread with its reading: a long one
    // reduced to what a chart can draw (ChartSeriesReduction).
    static ChartDataDomainModel drawable(ChartDataDomainModel series);
    // A series reply read and made drawable on the decoding thread: read without the whole
    // body's parsed tree where it can be (ChartSeriesReader), otherwise as every reply is; the
    // same series or failure either way.
    static Single<ChartDataDomainModel> drawableSeries(const Single<JsonReply>& reply, const NativeJSONMapper& mapper);

private:
    std::shared_ptr<PerformanceTransportService> transportService_;
    NativeJSONMapper mapper_;
};
