/*
 * Holds the traded-volume steps and, separately, their labels: a step added to the list needs its
 * own branch in the title lookup, or its label is empty.
 */
#include "Library/Constants/MiniFuturesFilter.h"

#include <L10n.h>

namespace K::MiniFuturesFilter {

const std::vector<double>& tradedVolumeSteps()
{
    static const std::vector<double> steps { 0, 100000, 500000, 1000000 };
    return steps;
}

QString tradedVolumeTitle(double value)
{
    // Comparing doubles with == works here because these whole numbers are represented exactly.
    if (value == 0) {
        return L10n::filterTradedVolume0Title();
    }
    if (value == 100000) {
        return L10n::filterTradedVolume100kTitle();
    }
    if (value == 500000) {
        return L10n::filterTradedVolume500kTitle();
    }
    if (value == 1000000) {
        return L10n::filterTradedVolume1mTitle();
    }
    return {};
}

} // namespace K::MiniFuturesFilter
