/*
 * Keeps one process-wide appearance in a function-local static, built on first use, and hands it
 * out by value, so a caller that edits the returned record leaves the default untouched.
 */
#include "Platform/Widgets/NavigationBarAppearance.h"

namespace ui {

namespace {
NavigationBarAppearance& storedDefault()
{
    static NavigationBarAppearance appearance;
    return appearance;
}
} // namespace

NavigationBarAppearance NavigationBarAppearance::defaultAppearance()
{
    return storedDefault();
}

void NavigationBarAppearance::setDefault(const NavigationBarAppearance& appearance)
{
    storedDefault() = appearance;
}

QFont NavigationBarAppearance::defaultFont(int pointSize, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace ui
