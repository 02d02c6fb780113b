// Scenes "login" and "login-confirm": the application's shell on the local service with nobody
// signed in; a tap on the watchlist tab presents the login over it. The second scene logs in with
// an address the service has not confirmed yet: the confirm state under its alert.

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/RootWireframe.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthVC.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// Bounds the wait for the screen's reply from the local service on loopback.
constexpr int kReplyDeadlineMilliseconds = 10000;

// Runs the event loop until the condition holds or the deadline passes.
template<typename Condition>
bool settleUntil(Condition condition)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(kReplyDeadlineMilliseconds);
    while (!condition() && deadline.isActive())
        loop.processEvents(QEventLoop::WaitForMoreEvents, 20);
    return condition();
}

QImage render(const SceneRegistry::Options& options, bool confirm)
{
    StoredSettings::clearCredentials();
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    RootWireframe rootWireframe(&assemblyFactory, &window);
    rootWireframe.showMainWorkflow();

    QImage image;
    auto* tabBar = qobject_cast<TabBarVC*>(window.rootViewController());
    if (tabBar) {
        tabBar->tabButtonTapped(K::TabBar::ButtonType::watchlist);
        AuthVC* login = nullptr;
        settleUntil([&] { return (login = qobject_cast<AuthVC*>(keyWindowTopMostViewController())) != nullptr; });
        if (login && confirm) {
            login->contentView()->emailTextField()->setText(QStringLiteral("unconfirmed@example.com"));
            login->contentView()->loginButton()->itemSelected();
            settleUntil([] { return qobject_cast<ui::AlertController*>(keyWindowTopMostViewController()) != nullptr; });
        }
        if (login)
            image = ui::ViewSnapshot::image(static_cast<QWidget*>(&window), options.scale);
    }
    // The controllers go before the factories that made them.
    window.setRootViewController(nullptr);
    StoredSettings::clearCredentials();
    return image;
}

const SceneRegistry::Registration login({
    QStringLiteral("login"),
    QStringLiteral("The login over the watchlist tab, as a user who is not signed in taps that tab."),
    [](const SceneRegistry::Options& options) { return render(options, false); },
    true,
});

const SceneRegistry::Registration loginConfirm({
    QStringLiteral("login-confirm"),
    QStringLiteral("The login in its confirm state under the confirmation alert, after an unconfirmed address."),
    [](const SceneRegistry::Options& options) { return render(options, true); },
    true,
});

} // namespace
