/*
 * Finds the neighbouring screen by looking only at the end of the navigation stack.
 */
#include "Library/UI/Extensions/PreviousViewController.h"

#include "Platform/Widgets/NavigationController.h"

ui::ViewController* previousViewController(const ui::ViewController& controller)
{
    const ui::NavigationController* navigation = controller.navigationController();
    if (!navigation) {
        return nullptr;
    }
    const QList<ui::ViewController*> stack = navigation->viewControllers();
    if (stack.isEmpty()) {
        return nullptr;
    }
    // With [A, B, C], C gives B; B, not being on top, gives C.
    if (stack.last() == &controller && stack.size() > 1) {
        return stack.at(stack.size() - 2);
    }
    return stack.last();
}
