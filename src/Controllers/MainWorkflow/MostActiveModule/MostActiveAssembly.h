#pragma once

namespace ui {
class ViewController;
}

// Builds the Most Active tab's screen. The caller owns the returned controller until it shows it.
class MostActiveAssembly
{
public:
    virtual ~MostActiveAssembly() = default;

    virtual ui::ViewController* buildModule() = 0;
};
