// Scene "settings": the settings screen pushed on the More tab for the demo subscriber, as the
// application shows it: at its top (the bank contact's number with its save button, the alerts
// switch, the first period card) and, beside it, scrolled to its end (both period cards with
// their check marks).

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/RootWireframe.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/SettingsModule/SettingsAssembly.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsController.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsVC.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Library/UI/Appearance.h"
#include "Platform/Core/UserNotificationCenter.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QEventLoop>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int kMoreTab = 4;
// Long enough for the tabs' first requests, the profile and the page's layout to settle.
constexpr int kSettleMilliseconds = 1500;

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(kSettleMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QImage render(const SceneRegistry::Options& options)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    Appearance::setup();
    // The launch asks for notification permission, which the desktop grants.
    UserNotificationCenter::current().requestAuthorization(UserNotificationCenter::AuthorizationOption::alert, {});
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    RootWireframe rootWireframe(&assemblyFactory, &window);
    rootWireframe.showMainWorkflow();
    auto* tabs = qobject_cast<TabBarVC*>(window.rootViewController());
    if (!tabs) {
        return {};
    }
    tabs->tabButtonTapped(K::TabBar::ButtonType::other);
    auto* more = qobject_cast<ui::NavigationController*>(tabs->viewControllers().value(kMoreTab));
    auto* settings = qobject_cast<SettingsVC*>(assemblyFactory.makeSettingsAssembly()->buildModule({}));
    if (!more || !settings) {
        return {};
    }
    more->pushViewController(settings, false);
    settle();
    const QImage top = ui::ViewSnapshot::image(window.rootViewController(), options.scale);

    ui::TableView* table = settings->controller()->tableView();
    table->setContentOffset(QPointF(0, table->contentSize().height()));
    settle();
    const QImage end = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
    window.setRootViewController(nullptr);

    QImage image(top.width() * 2, top.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, top);
    painter.drawImage(top.width(), 0, end);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("settings"),
    QStringLiteral("The settings screen on the More tab: the bank contact's number with its save button, the alerts "
                   "switch and both chart-period cards."),
    render,
    true,
});

} // namespace
