#pragma once

namespace ui {
class ViewController;
}

// Builds the Equities tab with its four lists. The caller owns the returned controller until it
// shows it.
class EquitiesAssembly
{
public:
    virtual ~EquitiesAssembly() = default;

    virtual ui::ViewController* buildModule() = 0;
};
