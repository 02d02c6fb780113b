#include "NotificationManager.h"

#include "Application/NotificationManagerDelegate.h"
#include "Library/BusinessLogic/Network/Base/RoutePathId.h"
#include "Library/BusinessLogic/Services/News/NewsUpdateObservable.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/PushMessaging.h"
#include "Platform/Widgets/Application.h"

#include <QJsonDocument>

#include <limits>

namespace {

// The token is a credential of this installation: only its length reaches the log.
QString redactedToken(const std::optional<QString>& token)
{
    if (!token || token->isEmpty()) {
        return QString();
    }
    return QStringLiteral("<%1 characters>").arg(token->size());
}

} // namespace

NotificationManager::NotificationManager(NativeJSONMapper mapper, NewsUpdateObservable* newsUpdateNotifier,
                                         PushMessaging* pushMessaging, TokenRegistration registerToken)
    : mapper_(std::move(mapper))
    , newsUpdateNotifier_(newsUpdateNotifier)
    , pushMessaging_(pushMessaging)
    , registerToken_(std::move(registerToken))
{
    if (pushMessaging_) {
        pushMessaging_->setDelegate(this);
    }
}

NotificationManager::~NotificationManager()
{
    if (pushMessaging_ && pushMessaging_->delegate() == this) {
        pushMessaging_->setDelegate(nullptr);
    }
}

void NotificationManager::updateBadge(const QJsonObject& payload)
{
    const QJsonValue aps = payload.value(QStringLiteral("aps"));
    if (!aps.isObject()) {
        return;
    }
    const QJsonValue badge = aps.toObject().value(QStringLiteral("badge"));
    // An integer the badge can show only: a fraction, a text or a number beyond the badge's range
    // leaves the badge alone (converting it would wrap around to an unrelated number).
    if (!badge.isDouble() || badge.toDouble() != static_cast<double>(badge.toInteger())) {
        return;
    }
    if (badge.toInteger() < std::numeric_limits<int>::min() || badge.toInteger() > std::numeric_limits<int>::max()) {
        return;
    }
    ui::Application::shared()->setApplicationIconBadgeNumber(static_cast<int>(badge.toInteger()));
}

std::optional<NotificationDomainModel> NotificationManager::decode(const QJsonObject& payload) const
{
    Mapped<NotificationDomainModel> mapped = mapper_.map<NotificationDomainModel>(QJsonValue(payload));
    if (!mapped) {
        const QString description = mapped.error().localizedDescription();
        Logger::log([description] { return QStringLiteral("Notification mapping error: ") + description; },
                    Logger::LogType::notifications, Logger::Level::error);
        return std::nullopt;
    }
    NotificationDomainModel notification = std::move(mapped).value();
    // The identifier goes into a route: only a decimal integer is taken.
    if (!RoutePathId::isValid(notification.productId)) {
        Logger::log(QStringLiteral("Notification mapping error: ProductId is not a decimal integer"),
                    Logger::LogType::notifications, Logger::Level::error);
        return std::nullopt;
    }
    return notification;
}

void NotificationManager::handle(const QJsonObject& payload)
{
    updateBadge(payload);
    const std::optional<NotificationDomainModel> notification = decode(payload);
    if (notification && delegate) {
        delegate->notificationManagerDidReceive(*this, *notification);
    }
}

void NotificationManager::notifyNewsModuleIfNeeded(const QJsonObject& payload)
{
    updateBadge(payload);
    const std::optional<NotificationDomainModel> notification = decode(payload);
    if (notification && notification->productType == NotificationDomainModel::ProductType::news
        && newsUpdateNotifier_) {
        newsUpdateNotifier_->notifySubscribers();
    }
}

void NotificationManager::messagingDidReceiveRegistrationToken(const QString& /*token*/)
{
    // The client's current token, not the announced one.
    const std::optional<QString> current = pushMessaging_ ? pushMessaging_->deviceToken() : std::nullopt;
    if (current && registerToken_) {
        registerToken_(*current);
    }
    Logger::log(QStringLiteral("Device token: ") + redactedToken(current), Logger::LogType::notifications,
                Logger::Level::info);
}
