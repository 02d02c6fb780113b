#include "PairsPriceViewModel.h"

#include "Library/Extensions/SignedPercentFormatter.h"

#include <algorithm>
#include <cmath>

double PairsPriceViewModel::ratio() const
{
    if (!priceChange) {
        return 0;
    }
    // A scale of 0 (every change 0) gives an infinite or undefined share; both read as no bar.
    const double share = std::abs(*priceChange) * (1 / maxPriceChange);
    return std::isfinite(share) ? std::min(share, 1.0) : (std::isnan(share) ? 0.0 : 1.0);
}

bool PairsPriceViewModel::showsChange() const
{
    return priceChange && std::round(*priceChange * 10000) / 10000 != 0;
}

QString PairsPriceViewModel::changeText() const
{
    return signedPercentFormatter(priceChange.value_or(0) * 100);
}
