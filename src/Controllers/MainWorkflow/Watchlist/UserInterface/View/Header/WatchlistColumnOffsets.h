#pragma once

#include <array>

// The right edges of the watchlist's value columns, in points from the content view's right edge
// (negative: to the left), read from the screen class at each call: the change, the price, the
// second and first attributes, and the row's type column. The section header and the row share
// them, so titles and values line up.
std::array<double, 5> watchlistColumnOffsets();
