/*
 * Checks the weights and sizes that brandFont returns and the styling of navigation bars. The bar
 * appearance is first read as a plain value, then installed as the default and taken back out.
 */
#include "Library/UI/Appearance.h"
#include "Library/Extensions/BrandFont.h"

#include <gtest/gtest.h>

namespace {

TEST(BrandFont, FallsBackToSystemFontOfMatchingWeight)
{
    // Both xLight and light come out as QFont::Light, so the weight alone cannot tell them apart.
    const std::pair<BrandFontWeight, QFont::Weight> cases[] = {
        { BrandFontWeight::black, QFont::Black },    { BrandFontWeight::bold, QFont::Bold },
        { BrandFontWeight::regular, QFont::Normal }, { BrandFontWeight::light, QFont::Light },
        { BrandFontWeight::xLight, QFont::Light },
    };
    for (const auto& [weight, expected] : cases) {
        const QFont font = brandFont(15, weight);
        EXPECT_EQ(font.weight(), expected);
        EXPECT_EQ(font.pixelSize(), 15);
    }
    // A fractional size is rounded, not cut: 12.6 gives 13.
    EXPECT_EQ(brandFont(12.6, BrandFontWeight::regular).pixelSize(), 13);
}

TEST(Appearance, NavigationBarsAreOpaqueNavyWithWhiteBoldTitles)
{
    const ui::NavigationBarAppearance appearance = Appearance::navigationBarAppearance();
    EXPECT_TRUE(appearance.opaqueBackground);
    EXPECT_EQ(appearance.backgroundColor, QColor(0x14, 0x1E, 0x55));
    EXPECT_EQ(appearance.titleColor, QColor(Qt::white));
    EXPECT_EQ(appearance.largeTitleColor, QColor(Qt::white));
    EXPECT_EQ(appearance.titleFont.pixelSize(), 17);
    EXPECT_EQ(appearance.titleFont.weight(), QFont::Bold);
    EXPECT_EQ(appearance.largeTitleFont.pixelSize(), 24);
    EXPECT_EQ(appearance.largeTitleFont.weight(), QFont::Bold);
    EXPECT_TRUE(appearance.prefersLargeTitles);

    // The default outlives this test, so it is saved before setup and put back at the end. The
    // check in between is an EXPECT, which lets the restore run even when it fails.
    const ui::NavigationBarAppearance previous = ui::NavigationBarAppearance::defaultAppearance();
    Appearance::setup();
    EXPECT_EQ(ui::NavigationBarAppearance::defaultAppearance().backgroundColor, QColor(0x14, 0x1E, 0x55));
    ui::NavigationBarAppearance::setDefault(previous);
}

} // namespace
