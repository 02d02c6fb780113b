#pragma once

#include "Platform/Widgets/NavigationBarAppearance.h"

// The look of every navigation bar: opaque #141E55 with white brand-bold titles (17 points,
// large titles 24 points), large titles preferred. One record serves the standard, compact and
// scroll-edge states.
class Appearance
{
public:
    static ui::NavigationBarAppearance navigationBarAppearance();
    // Makes it the look of every navigation bar created afterwards (once, at launch).
    static void setup();

    Appearance() = delete;
};
