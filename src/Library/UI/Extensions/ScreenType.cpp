/*
 * Sorts screens into classes by exact pixel height and gives each class a fixed text. The overload
 * without arguments feeds the main screen's native height into the lookup.
 */
#include "Library/UI/Extensions/ScreenType.h"

#include "Platform/Widgets/Screen.h"

ScreenType screenType(qreal nativeHeight)
{
    // Only exact heights match: 1335 is unknown, not the nearest class.
    if (nativeHeight == 960) {
        return ScreenType::iPhone4;
    }
    if (nativeHeight == 1136) {
        return ScreenType::iPhone5;
    }
    if (nativeHeight == 1334) {
        return ScreenType::iPhone6;
    }
    // Two heights share this class, so the height cannot be recovered from it.
    if (nativeHeight == 1920 || nativeHeight == 2208) {
        return ScreenType::iPhonePlus;
    }
    if (nativeHeight == 2436) {
        return ScreenType::iPhoneX;
    }
    return ScreenType::unknown;
}

ScreenType screenType()
{
    return screenType(ui::Screen::main().nativeBounds().height());
}

QString rawValue(ScreenType type)
{
    // There is no default label, so compilers can warn when a new class has no text here.
    switch (type) {
    case ScreenType::iPhone4: return QStringLiteral("iPhone 4 or iPhone 4S");
    case ScreenType::iPhone5: return QStringLiteral("iPhone 5, iPhone 5s, iPhone 5c or iPhone SE");
    case ScreenType::iPhone6: return QStringLiteral("iPhone 6, iPhone 6S, iPhone 7 or iPhone 8");
    case ScreenType::iPhonePlus: return QStringLiteral("iPhone 6 Plus, iPhone 6S Plus, iPhone 7 Plus or iPhone 8 Plus");
    case ScreenType::iPhoneX: return QStringLiteral("iPhone X");
    case ScreenType::unknown: break;
    }
    return QStringLiteral("unknown");
}
