#pragma once

// What every screen's view controller tells its presenter.
class BaseModuleInterface
{
public:
    virtual ~BaseModuleInterface() = default;

    // The view is ready.
    virtual void viewDidSetup() = 0;
    // The user pressed back; screens without a back action ignore it.
    virtual void backSelected() { }
};
