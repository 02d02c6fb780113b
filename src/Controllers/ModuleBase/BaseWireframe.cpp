/*
 * Closes a module's screen by popping or dismissing it, whichever fits how it is shown. The
 * controller is held weakly, so closing after it has been destroyed does nothing.
 */
#include "Controllers/ModuleBase/BaseWireframe.h"

#include "Platform/Widgets/NavigationController.h"

BaseWireframe::BaseWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController)
    : assemblyFactory_(assemblyFactory)
    , viewController_(viewController)
{
}

void BaseWireframe::close(bool animated, std::function<void()> completion)
{
    ui::ViewController* controller = viewController_;
    if (!controller)
        return;
    if (ui::NavigationController* navigation = controller->navigationController()) {
        const QList<ui::ViewController*> stack = navigation->viewControllers();
        const qsizetype index = stack.indexOf(controller);
        // In a stack A, B, C, closing B finds index 1 and pops to A, which takes C away too. Index
        // 0 or -1 leaves nothing beneath to pop to.
        if (index >= 1) {
            navigation->popToViewController(stack.at(index - 1), animated);
            return;
        }
        if (ui::ViewController* presenting = navigation->presentingViewController())
            presenting->dismiss(animated, std::move(completion));
        return;
    }
    if (ui::ViewController* presenting = controller->presentingViewController())
        presenting->dismiss(animated, std::move(completion));
}
