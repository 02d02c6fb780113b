/*
 * Takes the user off a filtered list, either to a modal filter or to a pushed page. Presenting
 * tries first and checks afterwards whether it took; pushing finds its navigation controller
 * first, so a page is built only when it has somewhere to go.
 */
#include "Controllers/ModuleBase/FilteredList/FilteredListWireframe.h"

#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Platform/Widgets/NavigationController.h"

FilteredListWireframe::FilteredListWireframe(
    AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : BaseWireframe(assemblyFactory, viewController)
    , requiredAuthorizationWireframe_(std::move(requiredAuthorizationWireframe))
{
}

// Defined here because the header only forward-declares RequiredAuthorizationWireframe, and the
// unique_ptr needs the complete type to delete it.
FilteredListWireframe::~FilteredListWireframe() = default;

void FilteredListWireframe::presentFilter(ui::ViewController* list, ui::ViewController* filter)
{
    auto* navigation = new ui::NavigationController(filter);
    navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    list->present(navigation, true);
    // Read straight after present(), so this relies on the presenter being set by the time that
    // call returns, animated or not.
    if (navigation->presentingViewController() == nullptr) {
        delete navigation; // refused: the list is not on screen or already presents one
    }
}

void FilteredListWireframe::pushDetails(const std::function<ui::ViewController*()>& build)
{
    ui::ViewController* list = viewController();
    ui::NavigationController* navigation = list ? list->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    navigation->pushViewController(build(), true);
}
