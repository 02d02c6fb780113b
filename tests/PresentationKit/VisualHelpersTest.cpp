/*
 * Checks three small UI helpers: the mapping from a screen's native height to a device type, the
 * choice of the previous controller on a navigation stack, and the height a label's text needs at
 * a given width. Widgets are built directly and each helper's result is compared with literals or
 * with values taken from font metrics. The main screen is the one object here that outlasts a
 * test, so the test that changes it also resets it.
 */
#include "Library/UI/Extensions/PreviousViewController.h"
#include "Library/UI/Extensions/RequiredHeight.h"
#include "Library/UI/Extensions/ScreenType.h"

#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/Screen.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <memory>

namespace {

TEST(ScreenType, ByNativeHeight)
{
    // Heights must match exactly: 1136 is known, but 1135.5 is not rounded up to it. Two heights,
    // 1920 and 2208, share one type.
    const std::pair<qreal, ScreenType> cases[] = {
        { 960, ScreenType::iPhone4 },     { 1136, ScreenType::iPhone5 },    { 1334, ScreenType::iPhone6 },
        { 1920, ScreenType::iPhonePlus }, { 2208, ScreenType::iPhonePlus }, { 2436, ScreenType::iPhoneX },
        { 2532, ScreenType::unknown },    { 812, ScreenType::unknown },     { 1135.5, ScreenType::unknown },
        { 0, ScreenType::unknown },
    };
    for (const auto& [height, type] : cases) {
        EXPECT_EQ(screenType(height), type) << height;
    }
    EXPECT_EQ(rawValue(ScreenType::iPhoneX), QStringLiteral("iPhone X"));
    EXPECT_EQ(rawValue(ScreenType::iPhonePlus),
              QStringLiteral("iPhone 6 Plus, iPhone 6S Plus, iPhone 7 Plus or iPhone 8 Plus"));
    EXPECT_EQ(rawValue(ScreenType::unknown), QStringLiteral("unknown"));
}

TEST(ScreenType, ReadsTheMainScreenAtItsNativeScale)
{
    ui::Screen& screen = ui::Screen::main();
    // Scale 3 gives the type listed above for 2436, which fits a screen 812 high; scales 1 and 2
    // would then give 812 and 1624, which match no type.
    const std::pair<qreal, ScreenType> cases[] = { { 1, ScreenType::unknown },
                                                   { 2, ScreenType::unknown },
                                                   { 3, ScreenType::iPhoneX } };
    for (const auto& [scale, type] : cases) {
        screen.setNativeScale(scale);
        EXPECT_EQ(screenType(), type) << "native scale " << scale;
    }
    // The main screen is shared, so the override is taken off again before other tests read it.
    screen.setNativeScale(std::nullopt);
}

TEST(PreviousViewController, PerStackShape)
{
    ui::ViewController loose;
    EXPECT_EQ(previousViewController(loose), nullptr) << "no navigation controller";

    auto* root = new ui::ViewController;
    auto navigation = std::make_unique<ui::NavigationController>(root);
    EXPECT_EQ(previousViewController(*root), root) << "alone on its stack: itself";

    auto* second = new ui::ViewController;
    navigation->pushViewController(second, false);
    EXPECT_EQ(previousViewController(*second), root) << "top of two: the one below";
    EXPECT_EQ(previousViewController(*root), second) << "not on top: the top";

    auto* third = new ui::ViewController;
    navigation->pushViewController(third, false);
    EXPECT_EQ(previousViewController(*third), second);
    EXPECT_EQ(previousViewController(*root), third);
}

// Words narrower than the width, two of them wider: every word takes a line of its own.
TEST(RequiredHeight, CountsEveryWrappedLineWhateverTheLineLimit)
{
    ui::Label label;
    QFont font = label.font();
    font.setPixelSize(15);
    label.setFont(font);
    label.setText(QStringLiteral("alpha alpha alpha alpha alpha alpha"));
    const QFontMetricsF metrics(font);
    // One pixel short of two words, so no two fit side by side and the six words need six lines.
    // The height must therefore be at least six line heights and below seven.
    const qreal width = metrics.horizontalAdvance(QStringLiteral("alpha alpha")) - 1;

    for (int lines : { 0, 1, 2 }) {
        label.setNumberOfLines(lines);
        const qreal height = requiredHeight(label, width);
        EXPECT_GE(height, 6 * metrics.height()) << lines << " lines allowed";
        EXPECT_LT(height, 7 * metrics.height()) << lines << " lines allowed";
    }
    EXPECT_DOUBLE_EQ(requiredHeight(label, 10000), metrics.height()) << "one line when it fits";
}

TEST(RequiredHeight, IgnoresTheAttributedRuns)
{
    ui::Label label;
    label.setText(QStringLiteral("alpha"));
    const qreal plain = requiredHeight(label, 200);
    QFont huge = label.font();
    huge.setPixelSize(60);
    ui::TextAttributes attributes;
    attributes.font = huge;
    label.setAttributedText(ui::AttributedString(QStringLiteral("alpha"), attributes));
    // Measuring the 60 pixel run would give a taller result than the label's own font does.
    EXPECT_DOUBLE_EQ(requiredHeight(label, 200), plain);
}

} // namespace
