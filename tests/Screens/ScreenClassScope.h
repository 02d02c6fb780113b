#pragma once

#include "Platform/Widgets/Screen.h"

// Sets the main screen's scale and native scale while it lives (at 812 points high, a native
// scale of 1136 / 812 makes the 1136-pixel class; a native scale above the scale is a zoomed
// display), then returns both to the device's.
class ScreenClassScope
{
public:
    static constexpr double kSmallClassNativeScale = 1136.0 / 812.0;

    ScreenClassScope(double scale, double nativeScale)
    {
        ui::Screen::main().setScale(scale);
        ui::Screen::main().setNativeScale(nativeScale);
    }
    ~ScreenClassScope()
    {
        ui::Screen::main().setScale(std::nullopt);
        ui::Screen::main().setNativeScale(std::nullopt);
    }
    ScreenClassScope(const ScreenClassScope&) = delete;
    ScreenClassScope& operator=(const ScreenClassScope&) = delete;
};
