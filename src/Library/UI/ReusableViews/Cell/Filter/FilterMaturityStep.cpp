/*
 * Holds the one-month step in a function-local static that both namespaces return by reference, so
 * the two filters share one object.
 */
#include "Library/UI/ReusableViews/Cell/Filter/FilterMaturityStep.h"

namespace K::MiniFuturesFilter {

const K::ValueFormatter::Step& maturityStep()
{
    static const K::ValueFormatter::Step step { K::ValueFormatter::Component::month, 1 };
    return step;
}

} // namespace K::MiniFuturesFilter

namespace K::Filter {

const K::ValueFormatter::Step& maturityStep()
{
    return K::MiniFuturesFilter::maturityStep();
}

} // namespace K::Filter
