#pragma once

#include <optional>

// The device's reachability test, read afresh on every call (no listener, no cached answer).
//
// The answer comes from Qt's network-information backend once loadBackend() has loaded one:
// online, site and local reachability count as connected, disconnected as not. Before that,
// where no backend loads, or where it cannot tell, the device counts as connected when any
// network interface other than loopback is up and running with an address.
//
// Tests may force the answer with setForcedConnected(); nullopt returns to the real test.
// Safe to call from any thread.
class NetworkReachability
{
public:
    NetworkReachability() = delete;

    static bool isConnected();
    // Loads Qt's network-information backend (its plugins and the libraries they bring), once;
    // main thread only. The launch calls it after the first frame.
    static void loadBackend();

    static void setForcedConnected(std::optional<bool> connected);
};
