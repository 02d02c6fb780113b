#include "Library/BusinessLogic/Services/Performance/PerformanceContentServiceImpl.h"

#include "Library/BusinessLogic/Models/Markets/ChartSeriesReduction.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

PerformanceContentServiceImpl::PerformanceContentServiceImpl(
    std::shared_ptr<PerformanceTransportService> transportService, NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<ChartDataDomainModel> PerformanceContentServiceImpl::loadPerformance(const QString& productId,
                                                                            K::Chart::Period period)
{
    return ReplyMapping::mapArranged<ChartDataDomainModel>(transportService_->loadPerformance(productId, period),
                                                           mapper_, &drawable);
}

ChartDataDomainModel PerformanceContentServiceImpl::drawable(ChartDataDomainModel series)
{
    ChartSeriesReduction::reduce(series.data);
    return series;
}
