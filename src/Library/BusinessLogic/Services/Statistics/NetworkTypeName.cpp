/*
 * Names the current network in two steps: a reachable machine is "WiFi" at once, and otherwise the
 * radio constant is looked up in a fixed table.
 */
#include "Library/BusinessLogic/Services/Statistics/NetworkTypeName.h"

#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"

#include <array>
#include <utility>

QString NetworkTypeName::current()
{
    // No radio technology is passed, so an unreachable machine skips the table and ends at
    // "Offline".
    return name(NetworkReachability::isConnected(), std::nullopt);
}

QString NetworkTypeName::name(bool reachableOverNonCellular, const std::optional<QString>& radioAccessTechnology)
{
    return reachableOverNonCellular ? QStringLiteral("WiFi") : radioName(radioAccessTechnology);
}

QString NetworkTypeName::radioName(const std::optional<QString>& radioAccessTechnology)
{
    static constexpr std::array<std::pair<const char*, const char*>, 11> kNames { {
        { "CTRadioAccessTechnologyGPRS", "GPRS" },
        { "CTRadioAccessTechnologyEdge", "EDGE" },
        { "CTRadioAccessTechnologyWCDMA", "WCDMA" },
        { "CTRadioAccessTechnologyHSDPA", "HSDPA" },
        { "CTRadioAccessTechnologyHSUPA", "HSUPA" },
        { "CTRadioAccessTechnologyCDMA1x", "CDMA1x" },
        { "CTRadioAccessTechnologyCDMAEVDORev0", "CDMAEVDORev0" },
        { "CTRadioAccessTechnologyCDMAEVDORevA", "CDMAEVDORevA" },
        { "CTRadioAccessTechnologyCDMAEVDORevB", "CDMAEVDORevB" },
        { "CTRadioAccessTechnologyeHRPD", "HRPD" },
        { "CTRadioAccessTechnologyLTE", "LTE" },
    } };
    if (radioAccessTechnology) {
        // The whole constant must match, including case. "CTRadioAccessTechnologyeHRPD" gives
        // "HRPD", without the e, while "LTE" alone is not a key and gives "Offline".
        for (const auto& [constant, name] : kNames) {
            if (*radioAccessTechnology == QLatin1String(constant)) {
                return QString::fromLatin1(name);
            }
        }
    }
    return QStringLiteral("Offline");
}
