#pragma once

// Told by the More menu's module after the user logged out.
class MoreModuleDelegate
{
public:
    virtual ~MoreModuleDelegate() = default;

    virtual void moreModuleDidLogout() = 0;
};
