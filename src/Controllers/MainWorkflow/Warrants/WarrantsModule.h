#pragma once

#include <memory>

class WarrantsModuleInput;

namespace ui {
class ViewController;
}

// A built warrants list: its controller (the caller's until it shows it) and the input through
// which the caller sets the list up.
struct WarrantsModule {
    ui::ViewController* viewController = nullptr;
    std::shared_ptr<WarrantsModuleInput> input;
};
