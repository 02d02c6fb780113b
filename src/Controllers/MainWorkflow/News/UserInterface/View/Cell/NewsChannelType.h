#pragma once

#include <QtGlobal>

#include <optional>

// The news type a row shows, from the item's channel: 1 equity, 3 FX/PM, 4 funds; any other
// channel, or none, has no type.
enum class NewsChannelType { equity, fxOrPm, funds, none };

inline NewsChannelType newsChannelType(const std::optional<qint64>& channelID)
{
    switch (channelID.value_or(0)) {
    case 1: return NewsChannelType::equity;
    case 3: return NewsChannelType::fxOrPm;
    case 4: return NewsChannelType::funds;
    default: return NewsChannelType::none;
    }
}
