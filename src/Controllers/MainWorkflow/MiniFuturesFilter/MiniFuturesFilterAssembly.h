#pragma once

namespace ui {
class ViewController;
}

// Builds the module; until the module exists, a placeholder screen with its name. The caller owns
// the returned controller until it shows it.
class MiniFuturesFilterAssembly
{
public:
    virtual ~MiniFuturesFilterAssembly() = default;

    virtual ui::ViewController* buildModule() = 0;
};
