#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The upload of usage-statistics reports.
class StatisticsTransportService : public TransportServiceBase
{
public:
    explicit StatisticsTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // POST "api/Statistics/Save" with the report as a JSON object body.
    Single<JsonReply> saveStatistics(const QJsonObject& report);
};
