// Scene "news-list": the news list as the developer menu opens it, for the demo subscriber, who
// has read two of the first items: read rows with light headlines, unread ones in bold, and the
// three channel labels (equity, FX/PM, funds) beside rows without one.

#include "ScreenScene.h"

#include "Controllers/MainWorkflow/News/NewsAssembly.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/News/NewsServiceFactoryImpl.h"
#include "Platform/Widgets/NavigationController.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// Long enough for the first page and the list's layout to settle.
constexpr int kSettleMilliseconds = 1500;

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(kSettleMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Reads the items on the service, as their pages do: the service marks them read.
void readOnService(const QStringList& ids)
{
    auto service = NewsServiceFactoryImpl().makeNewsContentService();
    for (const QString& id : ids) {
        QEventLoop loop;
        service->loadNewsDetails(id).subscribe([&loop](const auto&) { loop.quit(); },
                                               [&loop](const auto&) { loop.quit(); });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

QImage render(const SceneRegistry::Options& options)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    // The demo's first items: 501 equity, 502 FX/PM, 503 funds, 504 and 505 without a type.
    readOnService({ QStringLiteral("501"), QStringLiteral("503") });
    ScreenScene scene(options);
    NewsModule module = scene.assemblyFactory().makeNewsAssembly()->buildModule();
    scene.window().setRootViewController(new ui::NavigationController(module.viewController));
    settle();
    return scene.picture();
}

const SceneRegistry::Registration registration({
    QStringLiteral("news-list"),
    QStringLiteral("The news list for the demo subscriber: date badges, read rows light and unread ones bold, and "
                   "the equity, FX/PM and funds labels beside rows without a type."),
    render,
    true,
});

} // namespace
