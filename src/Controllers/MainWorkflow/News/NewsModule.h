#pragma once

#include <memory>

class NewsModuleInterface;

namespace ui {
class ViewController;
}

// A built news list: its view controller, owned by the caller until it shows it, and its
// presenter.
struct NewsModule {
    ui::ViewController* viewController = nullptr;
    std::shared_ptr<NewsModuleInterface> moduleInterface;
};
