#pragma once

#include "Application/NotificationManagerDelegate.h"

#include <QJsonObject>

#include <chrono>
#include <memory>

class DeepLinkingManager;
class NotificationManager;
class PromotionManager;
class RootWireframe;
class WatchKitAppHandler;
class WatchSession;

namespace ui {
class Application;
}

// The long-lived objects built at launch, kept together for the life of the process, and the
// one-time launch setup. Opens the pages that notifications name. Main thread only.
class AppDependencies : public NotificationManagerDelegate, public std::enable_shared_from_this<AppDependencies>
{
public:
    static constexpr const char* kIsFirstLaunchLogicKey = "kIsFirstLaunchLogic";

    AppDependencies(std::unique_ptr<RootWireframe> rootWireframe,
                    std::unique_ptr<WatchKitAppHandler> watchKitAppHandler,
                    std::unique_ptr<NotificationManager> notificationManager,
                    std::unique_ptr<DeepLinkingManager> deepLinkingManager,
                    std::shared_ptr<PromotionManager> promotionManager);
    ~AppDependencies() override;

    RootWireframe* rootWireframe() const { return rootWireframe_.get(); }
    WatchKitAppHandler* watchKitAppHandler() const { return watchKitAppHandler_.get(); }
    NotificationManager* notificationManager() const { return notificationManager_.get(); }
    DeepLinkingManager* deepLinkingManager() const { return deepLinkingManager_.get(); }
    PromotionManager* promotionManager() const { return promotionManager_.get(); }

    // At the latest, the steps that wait for the first frame run this long after the setup.
    static constexpr std::chrono::milliseconds kLatestDeferredStart { 1000 };

    // The one-time launch setup; the watch session is the platform's default one. The
    // first-launch clean-up, the token renewal and the start of the statistics session, which
    // wait for the secret service, the network or the database, run once the first frame is on
    // screen (AfterFirstFrame), in that order.
    void setup(ui::Application* application, WatchSession* watchSession);
    // Clears the stored credentials on the first run after installation; while the keychain
    // cannot read them, they stay and a later start clears them.
    void performFirstLaunchCleanup();
    // A received notification, routed by the application's state.
    void handle(const QJsonObject& payload, ui::Application* application);

    void notificationManagerDidReceive(NotificationManager& manager,
                                       const NotificationDomainModel& notification) override;

private:
    std::unique_ptr<RootWireframe> rootWireframe_;
    std::unique_ptr<WatchKitAppHandler> watchKitAppHandler_;
    std::unique_ptr<NotificationManager> notificationManager_;
    std::unique_ptr<DeepLinkingManager> deepLinkingManager_;
    std::shared_ptr<PromotionManager> promotionManager_;
};
