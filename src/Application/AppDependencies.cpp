#include "AppDependencies.h"

#include "Application/AfterFirstFrame.h"
#include "Application/DeepLinkingManager.h"
#include "Application/FirstScreenLaunch.h"
#include "Application/NotificationManager.h"
#include "Application/PromotionManager.h"
#include "Application/RootWireframe.h"
#include "Application/Watch/WatchKitAppHandler.h"
#include "Library/BusinessLogic/Network/Session/AuthorizationHandler.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/DBMigrationManager.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"
#include "Library/Logger/Logger.h"
#include "Library/UI/Appearance.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Core/UserNotificationCenter.h"
#include "Platform/Core/WatchSession.h"
#include "Platform/Widgets/Application.h"

#include <QJsonDocument>

AppDependencies::AppDependencies(std::unique_ptr<RootWireframe> rootWireframe,
                                 std::unique_ptr<WatchKitAppHandler> watchKitAppHandler,
                                 std::unique_ptr<NotificationManager> notificationManager,
                                 std::unique_ptr<DeepLinkingManager> deepLinkingManager,
                                 std::shared_ptr<PromotionManager> promotionManager)
    : rootWireframe_(std::move(rootWireframe))
    , watchKitAppHandler_(std::move(watchKitAppHandler))
    , notificationManager_(std::move(notificationManager))
    , deepLinkingManager_(std::move(deepLinkingManager))
    , promotionManager_(std::move(promotionManager))
{
}

AppDependencies::~AppDependencies()
{
    if (notificationManager_ && notificationManager_->delegate == this) {
        notificationManager_->delegate = nullptr;
    }
}

void AppDependencies::setup(ui::Application* application, WatchSession* watchSession)
{
    // The clean-up, the token renewal and the statistics session wait for the secret service, the
    // network or the database: they run, in this order, once the first screen is on screen and
    // before the application becomes active.
    std::weak_ptr<AppDependencies> weakSelf = weak_from_this();
    AfterFirstFrame::run(
        [weakSelf] {
            if (auto self = weakSelf.lock()) {
                self->performFirstLaunchCleanup();
                AuthorizationHandler::refreshToken();
                ZELStatistics::shared().startSession();
            }
        },
        kLatestDeferredStart);
    DBMigrationManager::setup();

    // Linux asks no permission of its own; the answer changes nothing either way. The push
    // channel is open once the client is configured, so there is nothing more to register.
    UserNotificationCenter::current().requestAuthorization(UserNotificationCenter::AuthorizationOption::badge
                                                               | UserNotificationCenter::AuthorizationOption::sound
                                                               | UserNotificationCenter::AuthorizationOption::alert,
                                                           [](bool, std::optional<QString>) {});
    notificationManager_->delegate = this;

    if (watchSession && watchSession->isSupported()) {
        watchSession->setDelegate(watchKitAppHandler_.get());
        watchSession->activate();
    }

    Appearance::setup();
    // The keyboard manager of the phone has no counterpart here: nothing to switch on.
    FirstScreenLaunch::resetNoInternetAlert();
    application->setStatusBarHidden(false);

    rootWireframe_->onMainWorkFlow = [weakSelf](bool loadNow) {
        if (auto self = weakSelf.lock()) {
            self->promotionManager_->start(loadNow);
        }
    };
}

void AppDependencies::performFirstLaunchCleanup()
{
    UserDefaults& defaults = UserDefaults::standard();
    const QString key = QString::fromLatin1(kIsFirstLaunchLogicKey);
    if (defaults.boolForKey(key)) {
        return;
    }
    // An item the keychain cannot read now may hold this installation's session: nothing is
    // removed, and the clean-up is left to a later start.
    for (const char* item :
         { StoredSettings::kUserTokenKey, StoredSettings::kUserEmailKey, StoredSettings::kPhoneKey }) {
        if (!Keychain::shared().read(QString::fromLatin1(item)).isKnown()) {
            Logger::log(QStringLiteral("First-launch clean-up postponed: the keychain cannot be read"),
                        Logger::LogType::default_, Logger::Level::warning);
            return;
        }
    }
    defaults.setBool(key, true);
    StoredSettings::clearCredentials();
}

void AppDependencies::handle(const QJsonObject& payload, ui::Application* application)
{
    Logger::log(
        [payload] {
            return QStringLiteral("Message received: ")
                + QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact));
        },
        Logger::LogType::notifications, Logger::Level::info);
    if (application->applicationState() == ui::Application::State::Active) {
        notificationManager_->notifyNewsModuleIfNeeded(payload);
    } else {
        notificationManager_->handle(payload);
    }
}

void AppDependencies::notificationManagerDidReceive(NotificationManager& /*manager*/,
                                                    const NotificationDomainModel& notification)
{
    if (ui::Window* window = rootWireframe_->window()) {
        deepLinkingManager_->handle(notification.productId, notification.productType, window);
    }
}
