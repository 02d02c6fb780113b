#pragma once

namespace ui {
class ViewController;
}

// Builds the international indices page. The caller owns the returned controller until it shows
// it.
class InternationalMarketsAssembly
{
public:
    virtual ~InternationalMarketsAssembly() = default;

    virtual ui::ViewController* buildModule() = 0;
};
