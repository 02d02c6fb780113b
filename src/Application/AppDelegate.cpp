/*
 * Composes the application at launch, passes push payloads on to the composed objects and takes
 * everything down again in a safe order. didFinishLaunching() makes the window and the factories
 * first, because the wireframe and the managers built next receive raw pointers to them. Those
 * objects then move into AppDependencies, whose setup() connects them before the first screen is
 * chosen. The delegate keeps ownership of the window, the factories and the news notifier, so they
 * have to outlive AppDependencies.
 */
#include "AppDelegate.h"

#include "Application/AfterFirstFrame.h"
#include "Application/AppDependencies.h"
#include "Application/AssemblyFactoryImpl.h"
#include "Application/DeepLinkingManager.h"
#include "Application/FirstScreenLaunch.h"
#include "Application/NotificationManager.h"
#include "Application/PromotionManager.h"
#include "Application/RootWireframe.h"
#include "Application/ServiceFactoryImpl.h"
#include "Application/TraderCallDependenciesImpl.h"
#include "Application/VyxForbiddenHandler.h"
#include "Application/Watch/WatchAppDataAdapterImpl.h"
#include "Application/Watch/WatchKitAppHandler.h"
#include "Controllers/MainWorkflow/PromotionPage/PromotionPageAssembly.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/TraderCallDependencies.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Network/Session/AuthorizationHandler.h"
#include "Library/BusinessLogic/Network/Session/SessionTokenRenewal.h"
#include "Library/BusinessLogic/Services/News/NewsUpdateNotifierImp.h"
#include "Library/BusinessLogic/Services/Promotion/PromotionContentService.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Watch/WatchAppDataService.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Core/PushMessaging.h"
#include "Platform/Core/WatchSession.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/LinuxPushMessaging.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>
#include <QEvent>

// A null argument selects the shared instance, so pushMessaging_ is never null and is used
// unchecked in the launch and the destructor.
AppDelegate::AppDelegate(PushMessaging* pushMessaging, WatchSession* watchSession)
    : pushMessaging_(pushMessaging ? pushMessaging : &LinuxPushMessaging::shared())
    , watchSession_(watchSession ? watchSession : &WatchSession::defaultSession())
{
}

AppDelegate::~AppDelegate()
{
    // The handler captures this and the push client outlives the delegate, so a payload arriving
    // later would call into a destroyed object.
    pushMessaging_->setPayloadHandler({});
    // The screens refer to the factories: they go first.
    if (window_) {
        window_->setRootViewController(nullptr);
        // The replaced root is deleted on a later pass of the event loop; it goes now, while the
        // window and the factories it refers to still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Released while the window and the factories are still alive, since its managers hold raw
    // pointers to them. The other members follow in reverse order of declaration: the assembly
    // factory before the notifier and the service factory, and the window last.
    appDependencies_.reset();
}

bool AppDelegate::didFinishLaunching()
{
    pushMessaging_->configure();
    // A payload delivered before appDependencies_ is assigned further down is dropped, as
    // didReceiveRemoteNotification() checks for it.
    pushMessaging_->setPayloadHandler([this](const QJsonObject& payload) { didReceiveRemoteNotification(payload); });
    // The transport's refused-session handler, with an object graph of its own, and its token
    // renewal by the session.
    NetworkTransport::shared()->setForbiddenHandler(std::make_shared<VyxForbiddenHandler>());
    NetworkTransport::shared()->setTokenRenewal(std::make_shared<SessionTokenRenewal>());
    // The phone buttons' trader call, with login builders of its own.
    TraderCallDependencies::install(std::make_shared<TraderCallDependenciesImpl>());

    window_ = std::make_unique<ui::Window>();
    window_->setApplicationTitle(QStringLiteral("Markets"));
    window_->makeKeyAndVisible();

    serviceFactory_ = std::make_shared<ServiceFactoryImpl>();
    newsUpdateNotifier_ = std::make_shared<NewsUpdateNotifierImp>();
    // The notifier given to the assembly factory is the same instance the notification manager
    // gets below, so both sides work with one object.
    assemblyFactory_ = std::make_unique<AssemblyFactoryImpl>(serviceFactory_, newsUpdateNotifier_);
    auto rootWireframe = std::make_unique<RootWireframe>(assemblyFactory_.get(), window_.get());

    auto watchKitAppHandler = std::make_unique<WatchKitAppHandler>(
        watchSession_, serviceFactory_->makeWatchAppDataService(), std::make_unique<WatchAppDataAdapterImpl>());

    // The device token's registration waits for the secret service and the network: it starts
    // once the first screen is on screen.
    auto notificationManager = std::make_unique<NotificationManager>(
        NativeJSONMapper(JSONDecoder()), newsUpdateNotifier_.get(), pushMessaging_, [](const QString& token) {
            // The token is captured by value because the work usually runs after this callback has
            // returned, when the reference may no longer be valid. If the first frame has already
            // been painted, the registration runs on a later pass of the event loop instead of
            // waiting for a paint.
            AfterFirstFrame::run([token] { AuthorizationHandler::registerDeviceToken(token); },
                                 AppDependencies::kLatestDeferredStart);
        });

    auto requiredAuthorizationWireframe = std::make_unique<RequiredAuthorizationWireframeImpl>(
        assemblyFactory_->makeAuthAssembly());
    auto deepLinkingManager = std::make_unique<DeepLinkingManager>(assemblyFactory_.get(),
                                                                   std::move(requiredAuthorizationWireframe));

    // The window is passed as a raw pointer, and a bundle without a version string yields an empty
    // one rather than stopping the launch.
    auto promotionManager = std::make_shared<PromotionManager>(
        window_.get(), serviceFactory_->makeAppActivityService(), serviceFactory_->makePromotionContentService(),
        assemblyFactory_->makePromotionPageAssembly(),
        Bundle::main().optionalString(QStringLiteral("CFBundleShortVersionString")).value_or(QString()));

    // It has to be owned by a shared_ptr before setup() runs, because setup() calls
    // weak_from_this() for its deferred work and the wireframe callback. Both lock that weak
    // pointer first, so they do nothing once the delegate has released the object.
    appDependencies_ = std::make_shared<AppDependencies>(std::move(rootWireframe), std::move(watchKitAppHandler),
                                                         std::move(notificationManager), std::move(deepLinkingManager),
                                                         std::move(promotionManager));
    // Runs before the first screen is chosen because it installs the wireframe's onMainWorkFlow
    // callback, which starts the promotions; a call made earlier would find no handler.
    appDependencies_->setup(ui::Application::shared(), watchSession_);
    FirstScreenLaunch::chooseFirstScreen(*appDependencies_->rootWireframe());
    return true;
}

void AppDelegate::didReceiveRemoteNotification(const QJsonObject& payload, const std::function<void()>& completion)
{
    // From here the application state decides: an active application only notifies the news
    // module, while in any other state the notification manager handles the payload.
    if (appDependencies_) {
        appDependencies_->handle(payload, ui::Application::shared());
    }
    // The default argument is an empty function, and the push handler passes none; calling an
    // empty std::function would throw.
    if (completion) {
        completion();
    }
}
