#pragma once

#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthState.h"
#include "Library/BaseModule/BaseViewInterface.h"

// The login screen as its presenter sees it.
class AuthViewInterface : public BaseViewInterface
{
public:
    // Re-renders the view in that state.
    virtual void setState(const AuthState& state) = 0;
};
