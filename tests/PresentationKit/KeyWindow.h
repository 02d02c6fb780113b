#pragma once

#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Window.h"
#include "support/Waits.h"

#include <memory>

// A phone window made key and shown (offscreen), for tests that need the key window's top-most
// controller. Presentations, dismissals, their completions and the deletion of what was dismissed
// finish on later passes of the event loop, as posted events (no transition is animated):
// settle() delivers them until none is left.
class KeyWindow
{
public:
    KeyWindow()
        : window(std::make_unique<ui::Window>())
    {
        window->makeKeyAndVisible();
    }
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

    static void settle() { testwait::drainPostedEvents(); }

    // The alert on top of the window, if any.
    ui::AlertController* topAlert() const
    {
        settle();
        return qobject_cast<ui::AlertController*>(window->topPresentedViewController());
    }

    std::unique_ptr<ui::Window> window;
};
