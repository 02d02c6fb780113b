/*
 * Checks a button title made of runs with their own font and colour: which title each state gets,
 * and how the runs are measured and painted. The drawing test renders the button into an image and
 * finds each run by the columns that hold its colour, so it needs no reference picture.
 */
#include "Platform/Widgets/Button.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

namespace {

ui::TextAttributes attributes(const QFont& font, const QColor& color)
{
    ui::TextAttributes result;
    result.font = font;
    result.color = color;
    return result;
}

// The space belongs to the first run, so it counts towards that run's width and leaves a gap
// between the colours.
ui::AttributedString twoRuns(const QFont& font)
{
    ui::AttributedString title;
    title.append(QStringLiteral("MMMM "), attributes(font, Qt::red));
    title.append(QStringLiteral("MMMM"), attributes(font, Qt::blue));
    return title;
}

// Columns of the picture that hold a pixel of the colour (mostly that colour, text anti-aliased).
std::pair<int, int> columnsOf(const QImage& image, QRgb colour)
{
    // Start values chosen so that a colour that never occurs gives first greater than last, which
    // callers test before using the range.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const QColor wanted = QColor::fromRgb(colour);
            // Each channel may differ by up to 39. A half-covered red edge pixel on white, about
            // (255, 128, 128), is off by 128 in green and is not counted.
            if (std::abs(pixel.red() - wanted.red()) < 40 && std::abs(pixel.green() - wanted.green()) < 40
                && std::abs(pixel.blue() - wanted.blue()) < 40) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return { first, last };
}

} // namespace

TEST(ButtonAttributedTitle, StatesFallBackToNormalAndNoValueRemovesIt)
{
    ui::Button button;
    EXPECT_FALSE(button.attributedTitle(ui::Button::State::normal));
    const ui::AttributedString title = twoRuns(button.font());
    button.setAttributedTitle(title);
    // No title was set for highlighted, so it gets the one stored for normal.
    ASSERT_TRUE(button.attributedTitle(ui::Button::State::highlighted));
    EXPECT_EQ(button.attributedTitle(ui::Button::State::highlighted)->text(), QStringLiteral("MMMM MMMM"));
    button.setAttributedTitle(ui::AttributedString(QStringLiteral("Down")), ui::Button::State::highlighted);
    EXPECT_EQ(button.attributedTitle(ui::Button::State::highlighted)->text(), QStringLiteral("Down"));
    // Takes the title away from the normal state, and selected, which has none of its own, loses
    // its fallback too.
    button.setAttributedTitle(std::nullopt);
    EXPECT_FALSE(button.attributedTitle(ui::Button::State::normal));
    EXPECT_FALSE(button.attributedTitle(ui::Button::State::selected));
}

TEST(ButtonAttributedTitle, RunsAreDrawnSideBySideInTheirColours)
{
    ui::Button button;
    QFont font = button.font();
    font.setPixelSize(20);
    // Longer than the attributed title, so the width check below would fail if this one were
    // measured.
    button.setTitle(QStringLiteral("plain title, not shown"));
    button.setAttributedTitle(twoRuns(font));
    const QFontMetricsF metrics(font);
    // As wide as the two runs measured in their fonts (within a rounding).
    EXPECT_NEAR(button.sizeHint().width(),
                metrics.horizontalAdvance(QStringLiteral("MMMM ")) + metrics.horizontalAdvance(QStringLiteral("MMMM")),
                1.0);

    // The spare 40 by 10 pixels make the position of the title visible; at the exact size hint
    // centring could not be seen.
    button.resize(button.sizeHint() + QSize(40, 10));
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    button.render(&image);
    const auto [redFirst, redLast] = columnsOf(image, qRgb(255, 0, 0));
    const auto [blueFirst, blueLast] = columnsOf(image, qRgb(0, 0, 255));
    // Both colours must have been found before their positions can be compared.
    ASSERT_LE(redFirst, redLast);
    ASSERT_LE(blueFirst, blueLast);
    EXPECT_LT(redLast, blueFirst);
    // Centred: as much room on the left of the first run as on the right of the last.
    EXPECT_NEAR(redFirst, image.width() - 1 - blueLast, 4);
}
