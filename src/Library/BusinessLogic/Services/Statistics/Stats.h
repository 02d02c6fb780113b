#pragma once

#include <optional>

// The codes of the usage statistics.
namespace K::Stats {

enum class EventType : int { opened = 0, addedToWatchList = 1, removedFromWatchList = 2 };
enum class SourceType : int { nonSpecified = 0, pushNotification = 1 };

constexpr int rawValue(EventType type)
{
    return static_cast<int>(type);
}

constexpr int rawValue(SourceType type)
{
    return static_cast<int>(type);
}

// Nothing for a raw value outside the enumeration.
constexpr std::optional<EventType> eventTypeFromRawValue(int raw)
{
    return raw >= 0 && raw <= 2 ? std::optional<EventType>(static_cast<EventType>(raw)) : std::nullopt;
}

constexpr std::optional<SourceType> sourceTypeFromRawValue(int raw)
{
    return raw >= 0 && raw <= 1 ? std::optional<SourceType>(static_cast<SourceType>(raw)) : std::nullopt;
}

} // namespace K::Stats
