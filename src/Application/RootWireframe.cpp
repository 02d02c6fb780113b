#include "Application/RootWireframe.h"

#include "Application/AfterFirstFrame.h"
#include "Application/AppDependencies.h"

#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerAssembly.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/Window.h"

RootWireframe::RootWireframe(AssemblyFactory* assemblyFactory, ui::Window* window)
    : assemblyFactory_(assemblyFactory)
    , window_(window)
{
}

ui::Window* RootWireframe::window() const
{
    return window_;
}

void RootWireframe::showMainWorkflow()
{
    if (!window_)
        return;
    // The tabs not on screen are built once the first frame is shown, one per pass of the event
    // loop, or when the user picks one first.
    assemblyFactory_->makeTabBarAssembly()->buildModule(window_, [](std::function<void()> work) {
        AfterFirstFrame::run(std::move(work), AppDependencies::kLatestDeferredStart);
    });
}

void RootWireframe::showAcceptingDisclaimer()
{
    ui::ViewController* disclaimer = assemblyFactory_->makeAcceptingDisclaimerAssembly()->buildModule(this);
    auto* navigation = new ui::NavigationController(disclaimer);
    if (window_)
        window_->setRootViewController(navigation);
    else
        delete navigation;
}

void RootWireframe::didAcceptDisclaimer()
{
    showMainWorkflow();
    if (onMainWorkFlow)
        onMainWorkFlow(true);
}
