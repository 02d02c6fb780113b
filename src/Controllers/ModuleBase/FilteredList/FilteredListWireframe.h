#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

#include <functional>
#include <memory>

class RequiredAuthorizationWireframe;

// The ways out a filtered list of products shares (warrants, mini-futures): the login gate it
// keeps for its filter, the filter screen presented full screen as the root of a new navigation
// controller, and a record's details page pushed, animated, on the list's navigation controller.
class FilteredListWireframe : public BaseWireframe
{
public:
    FilteredListWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                          std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~FilteredListWireframe() override;

    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const
    {
        return requiredAuthorizationWireframe_.get();
    }

protected:
    // Presents `filter` from `list` as the root of a new navigation controller, full screen; the
    // navigation controller is deleted when the list refuses it (not on screen, or already
    // presenting one).
    static void presentFilter(ui::ViewController* list, ui::ViewController* filter);
    // Pushes the page `build` makes on the list's navigation controller; nothing is built when
    // the list is gone or has none.
    void pushDetails(const std::function<ui::ViewController*()>& build);

private:
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe_;
};
