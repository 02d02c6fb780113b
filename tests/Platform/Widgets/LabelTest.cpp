/*
 * Checks what a label measures and what it paints, mostly without putting it on screen. The
 * measuring tests set a font and text, then compare size hint, line count, height and truncation
 * with QFontMetricsF or with a second label. The painting tests size the label from its hint or by
 * hand, grab it into a QImage and search the pixels by colour. Fonts are set in pixels and widths
 * are derived from measured text, so the expectations hold whatever default font is installed.
 */
#include "Platform/Widgets/Label.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace ui;

namespace {

// A pixel size, unlike a point size, is not scaled by the screen's resolution, so measured widths
// stay comparable.
QFont sized(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TEST(LabelTest, TextIsDrawnAsPlainTextEvenWhenItLooksLikeMarkup)
{
    Label label;
    label.setFont(sized(15));
    const QString text = QStringLiteral("<b>Nestlé</b> &amp; <i>co</i>");
    label.setText(text);
    EXPECT_EQ(label.text(), text);
    // If the markup were interpreted, the tags would take no width and the hint would fall far
    // below the advance of the raw string. The tolerance of 1 covers rounding to whole pixels.
    EXPECT_NEAR(label.sizeHint().width(), QFontMetricsF(label.font()).horizontalAdvance(text), 1.0);
}

TEST(LabelTest, LinesFollowTheLineCountAndTheWidth)
{
    Label label;
    label.setFont(sized(15));
    label.setText(QStringLiteral("one two three four five six seven eight nine ten eleven twelve"));
    // Width of the whole text unwrapped. The cases below are fractions of it: a third of this
    // width needs at least three lines.
    const qreal oneLineWidth = label.sizeHint().width();

    struct Case {
        int numberOfLines;
        qreal width;
        int lines;
        bool truncated;
    };
    // With a line limit the count must match exactly. For example, two lines at a third of the
    // width cannot hold a text that needs three, so the text is cut. With limit 0 nothing is cut
    // and the count is a lower bound.
    const Case cases[] = {
        { 1, oneLineWidth + 1, 1, false }, { 1, oneLineWidth / 2, 1, true },        { 0, oneLineWidth / 3, 3, false },
        { 2, oneLineWidth / 3, 2, true },  { 0, oneLineWidth / 3 + 100, 2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numberOfLines << " lines at " << c.width);
        label.setNumberOfLines(c.numberOfLines);
        if (c.numberOfLines == 0) {
            EXPECT_GE(label.lineCount(c.width), c.lines); // word wrapping decides the exact count
        } else {
            EXPECT_EQ(label.lineCount(c.width), c.lines);
        }
        EXPECT_EQ(label.isTruncated(c.width), c.truncated);
    }
    label.setNumberOfLines(0);
    EXPECT_TRUE(label.hasHeightForWidth());
    EXPECT_GT(label.heightForWidth(int(oneLineWidth / 3)), 2 * label.heightForWidth(int(oneLineWidth + 1)));
}

TEST(LabelTest, LineHeightMultipleSpreadsTheLines)
{
    Label plain;
    plain.setFont(sized(15));
    plain.setNumberOfLines(0);
    plain.setText(QStringLiteral("first line\nsecond line"));
    Label spread;
    spread.setFont(sized(15));
    spread.setNumberOfLines(0);
    AttributedString text(QStringLiteral("first line\nsecond line"));
    // The range covers just "first", yet the height expected below is 1.5 times that of both
    // lines: the multiple has to act beyond the characters that carry it.
    text.addAttributes(0, 5, AttributedString::Attributes { std::nullopt, std::nullopt, false, 1.5, std::nullopt });
    spread.setAttributedText(text);
    EXPECT_EQ(plain.lineCount(300), 2);
    EXPECT_NEAR(spread.heightForWidth(300), 1.5 * plain.heightForWidth(300), 2.0);
}

TEST(LabelTest, ShrinksToFitItsWidthDownToTheMinimumScale)
{
    Label label;
    label.setFont(sized(20));
    label.setText(QStringLiteral("A rather long product name"));
    const int natural = label.sizeHint().width();
    // Three quarters of the natural width calls for a scale of about 0.75. That lies above the
    // first minimum of 0.5 and below the later one of 0.9, so one size serves both outcomes.
    label.resize(natural * 3 / 4, 30);
    EXPECT_TRUE(label.isTruncated(label.width()));

    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    EXPECT_LT(label.appliedFontScale(), 1.0);
    EXPECT_GE(label.appliedFontScale(), 0.5);
    EXPECT_FALSE(label.isTruncated(label.width()));

    label.setMinimumScaleFactor(0.9);
    EXPECT_DOUBLE_EQ(label.appliedFontScale(), 0.9);
    EXPECT_TRUE(label.isTruncated(label.width())) << "below the minimum scale the text is cut";

    // With room to spare the scale returns to exactly 1, although the minimum is still 0.9.
    label.resize(natural + 10, 30);
    EXPECT_DOUBLE_EQ(label.appliedFontScale(), 1.0);
}

TEST(LabelTest, RunsDrawTheirOwnColourAndUnderline)
{
    Label label;
    label.setFont(sized(20));
    label.setTextColor(Qt::black);
    AttributedString text(QStringLiteral("MMMM"));
    text.append(QStringLiteral("MMMM"),
                AttributedString::Attributes { std::nullopt, QColor(Qt::red), true, std::nullopt, std::nullopt });
    label.setAttributedText(text);
    // Keeping the hinted width puts the border between the two equal runs at the middle of the
    // image.
    label.resize(label.sizeHint() + QSize(0, 10));
    const QImage image = label.grab().toImage();
    int red = 0;
    int black = 0;
    int redInLeftHalf = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // The thresholds skip blended glyph edges: red mixed half and half with white has a
            // green value near 127 and counts as neither colour.
            if (color.red() > 200 && color.green() < 60) {
                ++red;
                // The comparison adds 0 or 1. Two columns before the middle are left out, since a
                // red glyph's soft edge may spill over the border.
                redInLeftHalf += x < image.width() / 2 - 2;
            } else if (color.red() < 60 && color.alpha() > 200) {
                // Alpha is part of the test because a fully transparent pixel also reads as red 0.
                ++black;
            }
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(black, 0);
    EXPECT_EQ(redInLeftHalf, 0);
}

TEST(LabelTest, AnImageInTheTextIsDrawnInlineAtItsOwnSize)
{
    // Width and height differ, so swapping them would show in the extents measured below.
    QImage green(12, 10, QImage::Format_ARGB32);
    green.fill(Qt::green);
    Label label;
    label.setFont(sized(20));
    AttributedString text(QStringLiteral("MM"));
    text.append(QStringLiteral("[i]"));
    text.append(QStringLiteral("MM"));
    label.setAttributedText(text.replacingOccurrences(QStringLiteral("[i]"), green));

    const qreal mm = QFontMetricsF(label.font()).horizontalAdvance(QStringLiteral("MMMM"));
    EXPECT_NEAR(label.sizeHint().width(), mm + 12, 1.5) << "the image takes its own width in the line";
    label.resize(label.sizeHint() + QSize(0, 10));
    const QImage image = label.grab().toImage();
    // The bounds start inverted, so the first green pixel sets all four, and a right bound still
    // at -1 means that none was found.
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color.green() > 200 && color.red() < 60 && color.blue() < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, 0) << "the image is drawn";
    // Both bounds are inclusive: columns 30 to 41 make 41 - 30 + 1 = 12.
    EXPECT_EQ(right - left + 1, 12);
    EXPECT_EQ(bottom - top + 1, 10);
    const qreal half = QFontMetricsF(label.font()).horizontalAdvance(QStringLiteral("MM"));
    EXPECT_NEAR(left, half, 1.5) << "between the two halves of the text";
}

// A server may send hundreds of thousands of characters where a title goes: the label lays out
// only as much as it can show, ends it with an ellipsis and keeps the whole text.
TEST(LabelTest, AHugeTextIsLaidOutOnlyAsFarAsItCanShow)
{
    QString huge;
    for (int i = 0; i < 200000; ++i) {
        // Every ninth character is a space, giving words of eight letters such as "abcdefgh" and
        // "jklmnopq", so the text can wrap.
        huge += i % 9 == 8 ? QChar(u' ') : QChar(u'a' + i % 26);
    }
    Label label;
    label.setFont(sized(15));
    label.setText(huge);
    EXPECT_EQ(label.text(), huge);
    const qreal widest = QFontMetricsF(label.font()).horizontalAdvance(QStringLiteral("m"));
    // The extra one in 1001 leaves room for the ellipsis.
    EXPECT_LT(label.sizeHint().width(), 1001 * widest) << "one line lays out at most a thousand characters";
    // At 15 pixels a character, a thousand characters would need just 15,000 pixels. At 100,000
    // the width is no reason to cut, so the limit on laid-out characters must be.
    EXPECT_TRUE(label.isTruncated(1e5));

    label.setNumberOfLines(0);
    Label firstPart;
    firstPart.setFont(label.font());
    firstPart.setNumberOfLines(0);
    firstPart.setText(huge.left(8000));
    EXPECT_TRUE(label.isTruncated(300));
    EXPECT_LE(label.lineCount(300), firstPart.lineCount(300) + 1) << "as many lines as the first 8,000 characters";

    // An image past the cut is not drawn, and drawing does not reach past the text laid out.
    QImage green(12, 10, QImage::Format_ARGB32);
    green.fill(Qt::green);
    AttributedString text(huge);
    text.append(QStringLiteral("[i]"));
    label.setAttributedText(text.replacingOccurrences(QStringLiteral("[i]"), green));
    label.setNumberOfLines(1);
    label.resize(300, 30);
    const QImage image = label.grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // A fatal check stops at the first green pixel instead of reporting one failure for
            // each.
            ASSERT_FALSE(color.green() > 200 && color.red() < 60 && color.blue() < 60) << "the image is drawn";
        }
    }
}

// A label draws its last layout again while nothing it depends on changes: after each change it
// draws what a label made with the same settings draws.
TEST(LabelTest, ADrawnLabelDrawsEachChangeAsANewLabelWould)
{
    struct Settings {
        QString text = QStringLiteral("12'345.67 CHF");
        Qt::Alignment alignment = Qt::AlignLeft;
        int pixels = 15;
        int numberOfLines = 1;
        int width = 200;
    };
    const auto apply = [](Label& label, const Settings& settings) {
        label.setText(settings.text);
        label.setAlignment(settings.alignment);
        label.setFont(sized(settings.pixels));
        label.setNumberOfLines(settings.numberOfLines);
        label.resize(settings.width, 60);
    };
    // The changes add up: by the step "lines" the label is also right-aligned, 19 pixels high in
    // font and 90 wide. The first one alters a single digit, so the text keeps its length.
    const std::pair<const char*, void (*)(Settings&)> changes[] = {
        { "text", [](Settings& s) { s.text = QStringLiteral("12'345.68 CHF"); } },
        { "alignment", [](Settings& s) { s.alignment = Qt::AlignRight; } },
        { "font", [](Settings& s) { s.pixels = 19; } },
        { "width", [](Settings& s) { s.width = 90; } },
        { "lines", [](Settings& s) { s.numberOfLines = 2; } },
        { "text again", [](Settings& s) { s.text = QStringLiteral("0.01"); } },
    };
    Settings settings;
    Label label;
    // The grab that follows gives the label a finished layout before the first change, so there is
    // something stale to draw by mistake.
    apply(label, settings);
    (void)label.grab();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change(settings);
        apply(label, settings);
        // Made anew in each round, this label has no earlier layout to fall back on.
        Label fresh;
        apply(fresh, settings);
        EXPECT_TRUE(label.grab().toImage() == fresh.grab().toImage()) << "drawn otherwise than a new label";
    }
}
