#pragma once

#include <QDateTime>

#include <optional>

// The one rule for every live list and page that mixes a periodic reload with the price feed: a
// price never replaces one stamped later. A price whose time is earlier than the time of the price
// shown is stale, and the shown price fields stay (everything else of the record may still be
// taken). Without a valid time on either side nothing is known, and the incoming price is taken.
namespace PriceTimeMerge {

bool isStale(const std::optional<QDateTime>& incoming, const std::optional<QDateTime>& shown);
bool isStale(const std::optional<QDateTime>& incoming, const QDateTime& shown);

} // namespace PriceTimeMerge
