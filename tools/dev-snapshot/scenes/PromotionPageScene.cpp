// Scene "promotion-page": the demo promotion of the local service as the promotion manager
// presents it: picture, round close button, title, description and "LEARN MORE".

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/PromotionPageModuleInterface.h"
#include "Controllers/MainWorkflow/PromotionPage/PromotionPageAssembly.h"
#include "Controllers/MainWorkflow/PromotionPage/UserInterface/View/View/PromotionPageVC.h"
#include "Controllers/MainWorkflow/PromotionPage/UserInterface/View/View/PromotionPageView.h"
#include "Library/BusinessLogic/Services/Promotion/PromotionContentService.h"
#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace {

// Bounds for the service's answers on loopback; the scene gives no picture when they pass.
constexpr int kAnswerMilliseconds = 10000;

std::optional<PromotionDomainModel> loadPromotion(ServiceFactory& services)
{
    std::optional<PromotionDomainModel> result;
    QEventLoop loop;
    // The service lives until the answer: a reply whose service is gone is not read.
    const auto service = services.makePromotionContentService();
    service->loadPromotion().subscribe(
        [&](std::optional<PromotionDomainModel> promotion) {
            result = std::move(promotion);
            loop.quit();
        },
        [&](ErrorBuilder) { loop.quit(); });
    QTimer::singleShot(kAnswerMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

QImage render(const SceneRegistry::Options& options)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    window.setRootViewController(new ui::ViewController());
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    const std::optional<PromotionDomainModel> promotion = loadPromotion(*assemblyFactory.serviceFactory());
    if (!promotion) {
        return {};
    }
    QPointer<PromotionPageVC> page = qobject_cast<PromotionPageVC*>(
        assemblyFactory.makePromotionPageAssembly()->buildModule(
            [&promotion](PromotionPageModuleInterface& module) { module.configure(*promotion); }));
    page->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    window.rootViewController()->present(page, false);

    // Until the picture and the description are in.
    QDeadlineTimer deadline(kAnswerMilliseconds);
    while (page && page->contentView()->image().isNull() && !deadline.hasExpired()) {
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    if (!page || page->contentView()->image().isNull()) {
        return {};
    }
    const QImage image = ui::ViewSnapshot::image(page, options.scale);
    window.setRootViewController(nullptr);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("promotion-page"),
    QStringLiteral("The local service's demo promotion: picture, close button, title, description and button."),
    render,
    true,
});

} // namespace
