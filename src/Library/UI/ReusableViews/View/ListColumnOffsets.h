#pragma once

#include <array>

// The right edges of the five value columns of the warrant and mini-future rows and of their
// column titles, in points from the right edge of the row's (or header's) content view, index 0
// the rightmost: ask, bid, call or put (long or short), expiry, strike (financing level). Read from
// the screen class at every call, so a row made after the class changed lines up with it.
std::array<double, 5> listColumnOffsets();
