/*
 * Hands the warrants filter its own copy of the mini-futures steps, made once on first use.
 */
#include "Library/Constants/Filter.h"

#include "Library/Constants/MiniFuturesFilter.h"

namespace K::Filter {

const std::vector<double>& tradedVolumeSteps()
{
    static const std::vector<double> steps = K::MiniFuturesFilter::tradedVolumeSteps();
    return steps;
}

} // namespace K::Filter
