#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Alerts/NotificationDomainModel.h"
#include "Platform/Core/PushMessagingDelegate.h"

#include <QJsonObject>

#include <functional>
#include <memory>
#include <optional>

class NewsUpdateObservable;
class NotificationManagerDelegate;
class PushMessaging;

// Turns received push notifications into application behaviour: keeps the icon badge in step
// with the payload, decodes the payload and either has its delegate open the page it names or,
// while the application is active, only refreshes the news lists. Also hands a new device token
// to the session handling for registration. Main thread only.
class NotificationManager : public PushMessagingDelegate
{
public:
    using TokenRegistration = std::function<void(const QString& deviceToken)>;

    // Makes itself the push client's delegate; the client and the notifier outlive the manager.
    // registerToken hands a device token to the session for registration (the application passes
    // AuthorizationHandler::registerDeviceToken); when empty, tokens are only logged.
    NotificationManager(NativeJSONMapper mapper, NewsUpdateObservable* newsUpdateNotifier, PushMessaging* pushMessaging,
                        TokenRegistration registerToken);
    ~NotificationManager() override;

    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    // Weak: the composition root outlives the manager's use of it and clears it when it goes.
    NotificationManagerDelegate* delegate = nullptr;

    // A notification received while the application is not active: badge, decoding, opening.
    void handle(const QJsonObject& payload);
    // A notification received while the application is active: badge and news-list refresh.
    void notifyNewsModuleIfNeeded(const QJsonObject& payload);
    void updateBadge(const QJsonObject& payload);

    void messagingDidReceiveRegistrationToken(const QString& token) override;

private:
    std::optional<NotificationDomainModel> decode(const QJsonObject& payload) const;

    NativeJSONMapper mapper_;
    NewsUpdateObservable* newsUpdateNotifier_;
    PushMessaging* pushMessaging_;
    TokenRegistration registerToken_;
};
