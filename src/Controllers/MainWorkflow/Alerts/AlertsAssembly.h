#pragma once

namespace ui {
class ViewController;
}

// Builds the alerts list of the More tab: every product on which the signed-in subscriber has
// alerts. The caller owns the returned controller until it shows it (the More menu pushes it behind
// the login gate).
class AlertsAssembly
{
public:
    virtual ~AlertsAssembly() = default;

    virtual ui::ViewController* buildModule() = 0;
};
