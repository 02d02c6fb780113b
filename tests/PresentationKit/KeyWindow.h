#pragma once

#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Window.h"

#include <QTest>

#include <memory>

// A phone window made key and shown (offscreen), for tests that need the key window's top-most
// controller. Presentations finish on later passes of the event loop: settle() lets them.
class KeyWindow
{
public:
    KeyWindow() : window(std::make_unique<ui::Window>()) { window->makeKeyAndVisible(); }
    ~KeyWindow()
    {
        // Presented controllers go first, while the window is whole.
        const QList<ui::ViewController*> presented = window->presentedViewControllers();
        if (!presented.isEmpty() && presented.first()->presentingViewController()) {
            presented.first()->presentingViewController()->dismiss(false);
            settle();
        }
        window->setRootViewController(nullptr);
    }

    static void settle(int milliseconds = 50) { QTest::qWait(milliseconds); }

    // The alert on top of the window, if any.
    ui::AlertController* topAlert() const
    {
        settle();
        return qobject_cast<ui::AlertController*>(window->topPresentedViewController());
    }

    std::unique_ptr<ui::Window> window;
};
