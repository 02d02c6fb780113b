#pragma once

#include <memory>

class MiniFuturesModuleInput;

namespace ui {
class ViewController;
}

// A built mini-futures list: its controller (the caller's until it shows it) and the input through
// which the caller sets the list up.
struct MiniFuturesModule {
    ui::ViewController* viewController = nullptr;
    std::shared_ptr<MiniFuturesModuleInput> input;
};
