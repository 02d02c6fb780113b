#include "Application/RootWireframe.h"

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
    assemblyFactory_->makeTabBarAssembly()->buildModule(window_);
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
