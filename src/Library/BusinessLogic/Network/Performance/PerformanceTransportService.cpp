/*
 * Requests a chart series for one product, with the product in the path and the period in the
 * query. Product "42" with oneMonth asks for "api/PerformanceSeries/42" with "period" set to
 * "1month".
 */
#include "Library/BusinessLogic/Network/Performance/PerformanceTransportService.h"

PerformanceTransportService::PerformanceTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> PerformanceTransportService::loadPerformance(const QString& productId, K::Chart::Period period)
{
    // The query is built inside the lambda, so a refused identifier costs no further work.
    return withPathId(productId, [&] {
        const QJsonObject query { { QStringLiteral("period"), periodParameter(period) } };
        return get(QStringLiteral("api/PerformanceSeries/") + productId, query);
    });
}

QString PerformanceTransportService::periodParameter(K::Chart::Period period)
{
    switch (period) {
    case K::Chart::Period::intraday: return QStringLiteral("intraday");
    case K::Chart::Period::oneMonth: return QStringLiteral("1month");
    case K::Chart::Period::twoMonths: return QStringLiteral("2months");
    case K::Chart::Period::threeMonths: return QStringLiteral("3months");
    case K::Chart::Period::sixMonths: return QStringLiteral("6months");
    // The year leaves the switch for the final return, which also catches a value outside the
    // enumerators, so the function always yields a period text.
    case K::Chart::Period::year: break;
    }
    return QStringLiteral("1year");
}
