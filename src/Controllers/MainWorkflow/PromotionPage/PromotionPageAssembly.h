#pragma once

#include <functional>

class PromotionPageModuleInterface;

namespace ui {
class ViewController;
}

// Builds the promotion page. The closure runs once with the page's module interface, after the
// module is wired and before its view loads: the place to hand it its promotion. The caller owns
// the returned controller until it presents it.
class PromotionPageAssembly
{
public:
    using Configure = std::function<void(PromotionPageModuleInterface&)>;

    virtual ~PromotionPageAssembly() = default;

    virtual ui::ViewController* buildModule(const Configure& configure) = 0;
};
