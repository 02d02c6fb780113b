// Scene "trader-call-prompt": the personal-trader call's number prompt over a plain page, with a
// number typed in.

#include "SceneRegistry.h"

#include "Controllers/EntranceFlow/PhoneCall/PhoneCallManager.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>
#include <QPalette>
#include <QWidget>

namespace {

// A white page under the prompt.
class BlankPage : public ui::ViewController
{
protected:
    void loadView() override
    {
        auto* view = new QWidget;
        view->setAutoFillBackground(true);
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, Qt::white);
        view->setPalette(palette);
        setView(view);
    }
};

QImage render(const SceneRegistry::Options& options)
{
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    // The page is in place before the prompt is asked for, so there is a controller for it to
    // appear over.
    window.setRootViewController(new BlankPage);
    window.makeKeyAndVisible();
    QCoreApplication::processEvents();

    PhoneCallManager::shared().promptPhoneNumber();
    QCoreApplication::processEvents();
    // promptPhoneNumber() hands nothing back here, so the prompt is looked up as the topmost
    // controller. The cast gives null if something other than an alert is on top.
    auto* prompt = qobject_cast<ui::AlertController*>(keyWindowTopMostViewController());
    QImage image;
    // Without a prompt, or with one that has no text field, at(0) is not reached and the scene
    // returns a null image.
    if (prompt && !prompt->textFields().isEmpty()) {
        prompt->textFields().at(0)->setText(QStringLiteral("+41440000000"));
        QCoreApplication::processEvents();
        image = ui::ViewSnapshot::image(static_cast<QWidget*>(&window), options.scale);
    }
    // Reached with or without a picture, so the page is taken down before the window ends.
    window.setRootViewController(nullptr);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("trader-call-prompt"),
    QStringLiteral("The personal-trader call's number prompt, a number typed in."),
    render,
});

} // namespace
