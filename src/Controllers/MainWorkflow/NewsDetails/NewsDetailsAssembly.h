#pragma once

#include <functional>
#include <memory>

class NewsDetailsModuleInterface;

namespace ui {
class ViewController;
}

// Builds the page of one news item. `configure` gets the module's presenter before the controller
// is returned, so the page is configured before its view loads: a notification sets the news id and
// the push source, the news list the id and itself as the module's delegate; an empty closure sets
// nothing (no id: nothing loads). The caller owns the returned controller until it shows it.
class NewsDetailsAssembly
{
public:
    using Configure = std::function<void(const std::shared_ptr<NewsDetailsModuleInterface>&)>;

    virtual ~NewsDetailsAssembly() = default;

    virtual ui::ViewController* buildModule(const Configure& configure) = 0;
};
