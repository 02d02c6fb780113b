#pragma once

#include <memory>

class PerformanceModuleInterface;

namespace ui {
class ViewController;
}

// A built performance page: its controller (the caller's until it shows it) and its presenter.
struct PerformanceModule {
    ui::ViewController* viewController = nullptr;
    std::shared_ptr<PerformanceModuleInterface> input;
};
