#pragma once

#include "Library/UI/ReusableViews/Slider/ValueFormatter.h"

// The calendar step of the filters' maturity sliders: one month, built once on first use.
namespace K::Filter {
const K::ValueFormatter::Step& maturityStep();
}

namespace K::MiniFuturesFilter {
const K::ValueFormatter::Step& maturityStep();
}
