/*
 * Compares the two times strictly, so a price stamped with the same time as the shown one is not
 * stale.
 */
#include "Library/Extensions/PriceTimeMerge.h"

namespace PriceTimeMerge {

bool isStale(const std::optional<QDateTime>& incoming, const std::optional<QDateTime>& shown)
{
    return incoming && shown && incoming->isValid() && shown->isValid() && *incoming < *shown;
}

bool isStale(const std::optional<QDateTime>& incoming, const QDateTime& shown)
{
    return isStale(incoming, std::optional<QDateTime>(shown));
}

} // namespace PriceTimeMerge
