/*
 * Builds the navigation bar look from the default appearance and installs it as the new default;
 * fields not set here keep their default values.
 */
#include "Library/UI/Appearance.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"

ui::NavigationBarAppearance Appearance::navigationBarAppearance()
{
    // Each call returns a fresh copy, so a caller may adjust it without changing the installed
    // default.
    ui::NavigationBarAppearance appearance = ui::NavigationBarAppearance::defaultAppearance();
    appearance.opaqueBackground = true;
    appearance.backgroundColor = colorFromHex(QStringLiteral("141E55"));
    appearance.titleColor = Qt::white;
    appearance.titleFont = brandFont(17, BrandFontWeight::bold);
    appearance.largeTitleColor = Qt::white;
    appearance.largeTitleFont = brandFont(24, BrandFontWeight::bold);
    appearance.prefersLargeTitles = true;
    return appearance;
}

void Appearance::setup()
{
    ui::NavigationBarAppearance::setDefault(navigationBarAppearance());
}
