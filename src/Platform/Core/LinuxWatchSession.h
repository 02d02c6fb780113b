#pragma once

#include "Platform/Core/WatchSession.h"

// Linux has no paired watch: sessions are not supported, no watch is paired, activating a
// session does nothing and no message ever arrives.
class LinuxWatchSession : public WatchSession
{
public:
    bool isSupported() const override { return false; }
    bool isPaired() const override { return false; }
    bool isWatchAppInstalled() const override { return false; }
    void setDelegate(WatchSessionDelegate* delegate) override { delegate_ = delegate; }
    WatchSessionDelegate* delegate() const override { return delegate_; }
    void activate() override { }

private:
    WatchSessionDelegate* delegate_ = nullptr;
};
