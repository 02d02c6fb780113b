// Scene "contact": the contact page pushed on the More tab, as the application shows it, at its top
// (bold headers, text blocks with linked numbers and addresses, stars) and, beside it, scrolled to
// its end (the key/value lines and the version line).

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/RootWireframe.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/Contact/ContactAssembly.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactController.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactVC.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Library/UI/Appearance.h"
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
// Long enough for the tabs' first requests and the page's layout to settle.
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
    auto* contact = qobject_cast<ContactVC*>(assemblyFactory.makeContactAssembly()->buildModule());
    if (!more || !contact) {
        return {};
    }
    more->pushViewController(contact, false);
    settle();
    const QImage top = ui::ViewSnapshot::image(window.rootViewController(), options.scale);

    ui::TableView* table = contact->controller()->tableView();
    for (int i = 0; i < 3; ++i) { // rows measured on the way down move the end
        table->setContentOffset(QPointF(0, table->contentSize().height()));
        settle();
    }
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
    QStringLiteral("contact"),
    QStringLiteral("The contact page on the More tab: headers, linked numbers and addresses, a star, the key/value "
                   "lines and the version."),
    render,
    true,
});

} // namespace
