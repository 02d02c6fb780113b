#pragma once

namespace ui {
class ViewController;
}

// Builds the Markets tab: the indices, currency-pair and precious-metal pages in a pager. The
// caller owns the returned controller until it shows it.
class MarketsAssembly
{
public:
    virtual ~MarketsAssembly() = default;

    virtual ui::ViewController* buildModule() = 0;
};
