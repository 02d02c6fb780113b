#pragma once

#include "Services/Network/LocalServiceFixture.h"

#include "Application/AppDelegate.h"
#include "Application/AppDependencies.h"
#include "Application/FirstScreenLaunch.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Network/Session/AuthorizationHandler.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"
#include "Library/BusinessLogic/Services/User/UserServiceFactoryImpl.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Core/InMemoryKeychain.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/LinuxPushMessaging.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/Window.h"
#include "Screens/StockDetails/DetailPageName.h"
#include "support/Waits.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The whole application launched against the local service: its own push client (with a
// private runtime folder that the push tool finds too), real keychain and user defaults.
class LaunchFixture : public LocalServiceTest
{
protected:
    static constexpr std::chrono::seconds kNetworkDeadline { 30 };

    void SetUp() override
    {
        // Test processes run side by side and share the secret service; the launch clears the
        // stored session, so each process gets a keychain of its own.
        Keychain::setShared(std::make_shared<InMemoryKeychain>());
        LocalServiceTest::SetUp();
        // The launch gives the shared transport its token renewal, not the fixture.
        transport_->setTokenRenewal(nullptr);
        ASSERT_TRUE(runtime.isValid());
        previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        pushClient = std::make_unique<LinuxPushMessaging>();
        // A later run unless a test says otherwise.
        defaults().setBool(QString::fromLatin1(AppDependencies::kIsFirstLaunchLogicKey), true);
        defaults().setBool(QString::fromLatin1(FirstScreenLaunch::kDisclaimerKey), true);
        for (const char* key : { "hasBeenLaunchedBeforeFlag", "AppVersion", "PromotionLastUpdate" }) {
            defaults().remove(QString::fromLatin1(key));
        }
        ui::Application::shared()->setApplicationIconBadgeNumber(0);
    }

    void TearDown() override
    {
        // A connection still open when the process ends leaks inside the HTTP client.
        EXPECT_TRUE(testwait::waitUntil(networkIdle, kNetworkDeadline)) << "an exchange of the application never ended";
        appDelegate.reset();
        pushClient.reset();
        NetworkTransport::shared()->setForbiddenHandler(nullptr);
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
        LocalServiceTest::TearDown();
        Keychain::setShared(nullptr);
    }

    static UserDefaults& defaults() { return UserDefaults::standard(); }

    void launch()
    {
        appDelegate = std::make_unique<AppDelegate>(pushClient.get(), watchSession);
        ASSERT_TRUE(appDelegate->didFinishLaunching());
        ui::Application::shared()->finishLaunching();
    }

    // Waits until the token renewal and the device-token registration started by the launch
    // have stored their replies.
    void awaitLaunchSession() const
    {
        ASSERT_TRUE(spinUntil([this] {
            const std::optional<QString> token = pushClient->deviceToken();
            return token && !AuthorizationHandler::isRefreshing()
                && keychain(StoredSettings::kFirebaseTokenKey) == token;
        }));
    }

    // The promotion of the local service counts as already shown.
    static void suppressPromotion()
    {
        defaults().setBool(QStringLiteral("hasBeenLaunchedBeforeFlag"), true);
        defaults().setString(
            QStringLiteral("AppVersion"),
            Bundle::main().optionalString(QStringLiteral("CFBundleShortVersionString")).value_or(QString()));
        defaults().setDate(QStringLiteral("PromotionLastUpdate"), QDateTime::currentDateTimeUtc().addYears(10));
    }

    // Whether the application has no exchange open and none about to start: every reply has
    // been delivered and deleted once the posted work has run.
    static bool networkIdle()
    {
        testwait::drainPostedEvents();
        return QCoreApplication::instance()->findChildren<QNetworkReply*>().isEmpty();
    }

    // A later run showing the tabs, with the launch's requests done (its session, the promotion
    // and the statistics it sends on activation) and then the demo subscriber signed in; the
    // promotion stays out of the way.
    void launchSignedIn()
    {
        suppressPromotion();
        launch();
        ASSERT_NE(tabBar(), nullptr);
        awaitLaunchSession();
        ASSERT_TRUE(testwait::waitUntil(networkIdle, kNetworkDeadline));
        signInAsDemoSubscriber();
    }

    // A login as the service knows it: the installation is bound to the subscriber's address, so
    // a renewal of the token (the tabs' periodic loads may need one at any time) keeps the role.
    static void signInAsDemoSubscriber()
    {
        const auto login = awaitEvent(
            UserServiceFactoryImpl().makeUserContentService()->authorize(QStringLiteral("subscriber@example.com")));
        ASSERT_TRUE(login.value && *login.value) << "the demo subscriber's login failed";
        Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserTokenKey), (*login.value)->token);
        StoredSettings::setAuthStatus(authStatusFromRole((*login.value)->status));
        ASSERT_TRUE(StoredSettings::isSubscriber());
    }

    static PlaceholderVC* page(const QString& name)
    {
        return new PlaceholderVC(name, ServiceFactoryImpl().makeErrorHandler());
    }

    // Only the application's own record of a subscriber, with a token the service does not know:
    // the first request renews it as the installation's, which the service knows as a guest.
    static void signInAsSubscriber()
    {
        Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserTokenKey), QStringLiteral("stale-token"));
        StoredSettings::setAuthStatus(AuthStatus::subscriber);
    }

    ui::Window* window() const { return appDelegate->window(); }
    ui::ViewController* topMost() const { return topMostViewController(window()->rootViewController()); }
    // A placeholder's module name or what a detail page was opened for, otherwise the screen's title.
    QString topMostName() const
    {
        if (const QString name = detailPageName(topMost()); !name.isEmpty())
            return name;
        return topMost() ? topMost()->title() : QString();
    }
    // Every controller from the window's root to the top-most one, with its class and title, for
    // a failure's message.
    QString controllerChain() const
    {
        QStringList chain;
        for (ui::ViewController* c = window()->rootViewController(); c;) {
            chain.append(
                QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(c->metaObject()->className()), c->title()));
            ui::ViewController* next = nullptr;
            if (auto* tabs = qobject_cast<ui::TabBarController*>(c)) {
                next = tabs->selectedViewController();
            } else if (auto* navigation = qobject_cast<ui::NavigationController*>(c)) {
                next = navigation->visibleViewController();
            } else {
                next = c->presentedViewController();
            }
            c = next;
        }
        return chain.join(QStringLiteral(" > "));
    }
    ui::TabBarController* tabBar() const { return qobject_cast<ui::TabBarController*>(window()->rootViewController()); }
    ui::NavigationController* selectedStack() const
    {
        return tabBar() ? qobject_cast<ui::NavigationController*>(tabBar()->selectedViewController()) : nullptr;
    }
    // Lets presentations, pushes and the deletion of what they replaced finish: they travel as
    // posted events. Whatever waits on the service or the push tool is waited for by condition.
    static void settle() { testwait::drainPostedEvents(); }

    QTemporaryDir runtime;
    QByteArray previousRuntime;
    std::unique_ptr<LinuxPushMessaging> pushClient;
    // The watch session the launch gets; the platform's default one when none.
    WatchSession* watchSession = nullptr;
    std::unique_ptr<AppDelegate> appDelegate;
};
