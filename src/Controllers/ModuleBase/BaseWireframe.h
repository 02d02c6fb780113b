#pragma once

#include "Platform/Widgets/ViewController.h"

#include <QPointer>

#include <functional>

class AssemblyFactory;

// The base of every module's wireframe: the factory for the modules it opens and, weakly, the
// module's own controller.
class BaseWireframe
{
public:
    // The factory outlives every wireframe: the composition that made the module keeps it.
    BaseWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController);
    virtual ~BaseWireframe() = default;

    AssemblyFactory* assemblyFactory() const { return assemblyFactory_; }
    ui::ViewController* viewController() const { return viewController_; }
    void setViewController(ui::ViewController* viewController) { viewController_ = viewController; }

    // Closes the module's screen: a screen above the root of its navigation stack is popped (the
    // completion is not run); the root of a presented navigation controller, or a presented screen,
    // is dismissed with the completion; anything else stays.
    void close(bool animated, std::function<void()> completion = {});

private:
    AssemblyFactory* assemblyFactory_;
    QPointer<ui::ViewController> viewController_;
};
