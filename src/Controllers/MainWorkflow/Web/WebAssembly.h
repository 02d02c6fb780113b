#pragma once

#include <functional>

class WebModuleInterface;

namespace ui {
class ViewController;
}

// Builds the web page: `configure` is called once, before the page is returned, with the page's
// presenter, which takes the title and the document's address. The caller owns the returned
// controller until it shows it (it pushes it onto its navigation controller).
class WebAssembly
{
public:
    virtual ~WebAssembly() = default;

    virtual ui::ViewController* buildModule(const std::function<void(WebModuleInterface&)>& configure) = 0;
};
