/*
 * Picks a tint from the sign of a change, and its alpha from the change's share of the range's
 * bound on that side. update() moves at most one bound per call, and color() reads whatever the
 * bounds are at that moment.
 */
#include "Library/Extensions/PriceChangeColorManager.h"

#include "Library/Extensions/PriceChangeColorManagerDelegate.h"

#include <algorithm>
#include <cmath>

namespace {

// 0.6 for a tiny share of the bound, 1.0 for the bound itself. A zero (or unusable) bound, or a
// change beyond it, gives full opacity.
double opacity(double change, double bound)
{
    const double share = std::fabs(change / bound);
    if (bound == 0.0 || !std::isfinite(share)) {
        return 1.0;
    }
    // With a bound of 10, a change of 5 gives 0.6 + 0.4 * 0.5 = 0.8.
    return std::clamp(0.6 + 0.4 * share, 0.6, 1.0);
}

} // namespace

PriceChangeColorManager::PriceChangeColorManager(MinMax minMaxPrice)
    : minMaxPrice_(minMaxPrice)
{
}

void PriceChangeColorManager::update(double change)
{
    if (change < minMaxPrice_.first) {
        minMaxPrice_.first = change;
    } else if (change > minMaxPrice_.second) {
        minMaxPrice_.second = change;
    } else {
        return;
    }
    // Told only after the new bound is stored, so a delegate that recolours at once already sees
    // the wider range.
    if (const auto delegate = delegate_.lock()) {
        delegate->priceChangeRangeDidChange();
    }
}

QColor PriceChangeColorManager::color(double change) const
{
    if (change > 0) {
        QColor gain(0x00, 0x86, 0x75);
        gain.setAlphaF(float(opacity(change, minMaxPrice_.second)));
        return gain;
    }
    if (change < 0) {
        QColor loss(0x97, 0x1B, 0x30);
        loss.setAlphaF(float(opacity(change, minMaxPrice_.first)));
        return loss;
    }
    return QColor(0xF9, 0xF9, 0xF9);
}
