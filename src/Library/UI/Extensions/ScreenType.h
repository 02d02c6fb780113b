#pragma once

#include <QString>
#include <QtGlobal>

// The class of phone screen, told by the main screen's height in device pixels. Screens compare
// classes to choose layout numbers on small phones.
enum class ScreenType { iPhone4, iPhone5, iPhone6, iPhonePlus, iPhoneX, unknown };

// The class of a screen this many device pixels high; any height not listed is unknown.
ScreenType screenType(qreal nativeHeight);
// The class of the main screen (`ui::Screen`).
ScreenType screenType();
// The class's name as screens compare it, such as "iPhone X".
QString rawValue(ScreenType type);
