#pragma once

#include "Library/BusinessLogic/Models/Alerts/NotificationDomainModel.h"

class NotificationManager;

// Opens the page that a decoded notification names.
class NotificationManagerDelegate
{
public:
    virtual ~NotificationManagerDelegate() = default;
    virtual void notificationManagerDidReceive(NotificationManager& manager,
                                               const NotificationDomainModel& notification)
        = 0;
};
