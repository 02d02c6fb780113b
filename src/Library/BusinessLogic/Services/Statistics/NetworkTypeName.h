#pragma once

#include <QString>

#include <optional>

// The name of the network a session starts on.
class NetworkTypeName
{
public:
    NetworkTypeName() = delete;

    // The current network: "WiFi" when the device is reachable over a connection that is not
    // cellular, otherwise the name of the radio technology. Linux machines have no cellular
    // radio, so a reachable machine is on "WiFi" and an unreachable one "Offline".
    static QString current();

    // The rule itself: "WiFi" when reachable over a non-cellular connection, otherwise the
    // radio name.
    static QString name(bool reachableOverNonCellular, const std::optional<QString>& radioAccessTechnology);

    // The name of a radio access technology constant ("CTRadioAccessTechnologyLTE" -> "LTE");
    // "Offline" for none and for any technology not in the table.
    static QString radioName(const std::optional<QString>& radioAccessTechnology);
};
