/*
 * Loads a chart series and reduces it before the caller sees it. The transport's reply goes to
 * drawableSeries, which tries ChartSeriesReader first and falls back to the general mapping; both
 * ways end in drawable.
 */
#include "Library/BusinessLogic/Services/Performance/PerformanceContentServiceImpl.h"

#include "Library/BusinessLogic/Models/Markets/ChartSeriesReader.h"
#include "Library/BusinessLogic/Models/Markets/ChartSeriesReduction.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

#include <functional>
#include <optional>
#include <utility>

PerformanceContentServiceImpl::PerformanceContentServiceImpl(
    std::shared_ptr<PerformanceTransportService> transportService, NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<ChartDataDomainModel> PerformanceContentServiceImpl::loadPerformance(const QString& productId,
                                                                            K::Chart::Period period)
{
    return drawableSeries(transportService_->loadPerformance(productId, period), mapper_);
}

Single<ChartDataDomainModel> PerformanceContentServiceImpl::drawableSeries(const Single<JsonReply>& reply,
                                                                           const NativeJSONMapper& mapper)
{
    // The mapper is captured by value because the decoding runs later and must not depend on the
    // service still being there.
    return reply.flatMap([mapper](JsonReply body) {
        return ReplyDecoding::read<ChartDataDomainModel>(
            std::move(body), [mapper](const JsonReply& json) -> Mapped<ChartDataDomainModel> {
                if (!json.knownValue()) {
                    // Refusal is asked before reading: a refused body ends here as a failure and
                    // does not reach the general mapping.
                    if (const std::optional<DecodingError> refused = ChartSeriesReader::refusal(json.body(),
                                                                                                mapper.decoder())) {
                        return NativeJSONMapper::refusal<ChartDataDomainModel>(*refused);
                    }
                    // No series from the reader is not a failure; control falls through to the
                    // general mapping, which gives the series or the error.
                    if (std::optional<ChartDataDomainModel> series = ChartSeriesReader::read(json.body(),
                                                                                             mapper.decoder())) {
                        return drawable(std::move(*series));
                    }
                }
                return ReplyMapping::arranged(ReplyMapping::mapReply<ChartDataDomainModel>(json, mapper),
                                              std::function<ChartDataDomainModel(ChartDataDomainModel)>(&drawable));
            });
    });
}

ChartDataDomainModel PerformanceContentServiceImpl::drawable(ChartDataDomainModel series)
{
    // Works in place on the by-value parameter, so the caller's own copy is untouched.
    ChartSeriesReduction::reduce(series.data);
    return series;
}
