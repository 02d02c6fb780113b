#pragma once

#include "Library/Constants/Errors/Single.h"

#include <QJsonObject>
#include <QJsonValue>

// The upload of usage-statistics reports. The stream issues its request when subscribed and
// delivers on the main thread; its value is the reply, unread.
class StatisticsContentService
{
public:
    virtual ~StatisticsContentService() = default;

    virtual Single<QJsonValue> sendStatistics(const QJsonObject& report) = 0;
};
