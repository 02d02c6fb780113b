#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"
#include "Library/Constants/Chart.h"

// The performance chart series of any product.
class PerformanceTransportService : public TransportServiceBase
{
public:
    explicit PerformanceTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/PerformanceSeries/<productId>" with the query "period".
    Single<JsonReply> loadPerformance(const QString& productId, K::Chart::Period period);

    // The "period" value of a chart period: "intraday", "1month", "2months", "3months",
    // "6months", "1year".
    static QString periodParameter(K::Chart::Period period);
};
