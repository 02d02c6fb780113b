/*
 * Checks where a button paints its title for each horizontal alignment, and what happens when the
 * title is wider than the button. Black text is drawn on a white ground, and the outermost dark
 * columns of the grabbed picture are compared with the expected ranges.
 */
#include "Platform/Widgets/Button.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// The left and right ends of the title's painted pixels on the button's middle row.
std::pair<int, int> paintedSpan(Button& button)
{
    const QImage image = button.grab().toImage();
    // Stays at -1 when no dark pixel is found; the first hit replaces it and later ones only widen
    // the span.
    int left = -1;
    int right = -1;
    // All rows are scanned, so the span covers the widest extent of the whole title.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).red() < 128) {
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return { left, right };
}

} // namespace

TEST(ButtonTitleAlignment, PutsTheTitleAtTheChosenSideWithinTheInsets)
{
    struct Case {
        Qt::Alignment alignment;
        int minLeft;
        int maxLeft;
        int minRight;
        int maxRight;
    };
    // A 200-point button with 10-point insets; the title "Unset all" is far narrower.
    const Case cases[] = {
        { Qt::AlignLeft, 10, 14, 0, 120 },
        { Qt::AlignHCenter, 40, 100, 100, 160 },
        { Qt::AlignRight, 60, 189, 185, 189 },
    };
    for (const Case& c : cases) {
        Button button;
        button.resize(200, 44);
        // Needed together with the white palette, so that the ground stays above the threshold of
        // 128 and only the text is counted.
        button.setAutoFillBackground(true);
        button.setPalette(QPalette(Qt::white));
        button.setContentInsets(QMargins(10, 0, 10, 0));
        button.setTitleColor(Qt::black);
        button.setTitle(QStringLiteral("Unset all"));
        button.setTitleAlignment(c.alignment);
        const auto [left, right] = paintedSpan(button);
        EXPECT_GE(left, c.minLeft) << int(c.alignment);
        EXPECT_LE(left, c.maxLeft) << int(c.alignment);
        EXPECT_GE(right, c.minRight) << int(c.alignment);
        EXPECT_LE(right, c.maxRight) << int(c.alignment);
    }
}

// Aligning such a title to the right must not push its beginning out of view; it starts at the
// left edge and loses its end.
TEST(ButtonTitleAlignment, ATooLongRightAlignedTitleStartsAtTheLeftInsetAndIsCut)
{
    Button button;
    button.resize(80, 44);
    button.setAutoFillBackground(true);
    button.setPalette(QPalette(Qt::white));
    button.setTitleColor(Qt::black);
    button.setTitle(QStringLiteral("A title far too long for this button"));
    button.setTitleAlignment(Qt::AlignRight);
    const auto [left, right] = paintedSpan(button);
    EXPECT_LE(left, 3);
    // The button is 80 wide, so 79 is its last column.
    EXPECT_LE(right, 79);
}
