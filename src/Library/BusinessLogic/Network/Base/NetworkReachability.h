#pragma once

#include <optional>

// The device's reachability test, read afresh on every call (no listener, no cached answer).
//
// The answer comes from Qt's network-information backend when one loads: online, site and
// local reachability count as connected, disconnected as not. Where no backend loads, or it
// cannot tell, the device counts as connected when any network interface other than loopback
// is up and running with an address.
//
// Tests may force the answer with setForcedConnected(); nullopt returns to the real test.
// Safe to call from any thread.
class NetworkReachability
{
public:
    NetworkReachability() = delete;

    static bool isConnected();

    static void setForcedConnected(std::optional<bool> connected);
};
