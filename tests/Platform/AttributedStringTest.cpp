/*
 * Checks that a placeholder in an attributed string can be swapped for an image, and that a range
 * inside a run can be replaced while the text around it keeps its colour. Each test turns the
 * string's runs into Span values and compares them with a written list, so the order in which
 * runs() gives them counts as well as their positions.
 */
#include "Platform/Core/AttributedString.h"

#include <gtest/gtest.h>

using ui::AttributedString;

namespace {

QImage square(const QColor& color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

struct Span {
    int start;
    int length;
    bool attachment;
    bool red;
    friend bool operator==(const Span&, const Span&) = default;
};

std::vector<Span> spans(const AttributedString& text)
{
    std::vector<Span> result;
    for (const auto& run : text.runs()) {
        // Keeps whether the run has an image, not what the image shows; its pixels have to be
        // checked on the run itself.
        result.push_back(
            Span { run.start, run.length, bool(run.attributes.attachment), run.attributes.color == QColor(Qt::red) });
    }
    return result;
}

// GoogleTest finds this through the argument's namespace, so it has to stay beside Span; a failing
// comparison then prints {5,1,image} instead of raw bytes.
void PrintTo(const Span& span, std::ostream* os)
{
    *os << "{" << span.start << "," << span.length << (span.attachment ? ",image" : "") << (span.red ? ",red" : "")
        << "}";
}

ui::TextAttributes red()
{
    ui::TextAttributes attributes;
    attributes.color = QColor(Qt::red);
    return attributes;
}

TEST(AttributedStringAttachments, APlaceholderIsReplacedEveryTimeItOccurs)
{
    AttributedString text(QStringLiteral("Call [i] or [i]"));
    text.append(QStringLiteral(" now [i]"), red());
    const AttributedString original = text;

    const AttributedString replaced = text.replacingOccurrences(QStringLiteral("[i]"), square(Qt::blue));
    const QChar object = QChar::ObjectReplacementCharacter;
    // Three characters shrink to one at each placeholder, so the texts after them move from 8 to 6
    // and from 15 to 11.
    EXPECT_EQ(replaced.text(), QStringLiteral("Call %1 or %1 now %1").arg(object));
    // The plain run is cut around both placeholders, the red one keeps " now "; each image is a run
    // of its own.
    const std::vector<Span> expected = { { 0, 5, false, false }, { 6, 4, false, false }, { 11, 5, false, true },
                                         { 5, 1, true, false },  { 10, 1, true, false }, { 16, 1, true, false } };
    EXPECT_EQ(spans(replaced), expected);
    for (const auto& run : replaced.runs()) {
        if (run.attributes.attachment) {
            EXPECT_EQ(run.attributes.attachment->pixelColor(0, 0), QColor(Qt::blue));
        }
    }
    EXPECT_EQ(text.text(), original.text()) << "the string itself is not changed";
    EXPECT_EQ(spans(text), spans(original));
}

TEST(AttributedStringAttachments, WithoutThePlaceholderACopyComesBack)
{
    AttributedString text(QStringLiteral("plain "));
    text.append(QStringLiteral("red"), red());
    for (const QString& placeholder : { QStringLiteral("[i]"), QString() }) {
        AttributedString copy = text.replacingOccurrences(placeholder, square(Qt::blue));
        EXPECT_EQ(copy.text(), text.text());
        EXPECT_EQ(spans(copy), spans(text));
        copy.append(QStringLiteral("!"));
        EXPECT_EQ(text.text(), QStringLiteral("plain red")) << "a copy, not the same string";
    }
}

TEST(AttributedStringAttachments, ReplacingARangeInsideARunSplitsIt)
{
    AttributedString text(QStringLiteral("abcdef"), red());
    text.replace(2, 2, AttributedString::attachment(square(Qt::green)));
    EXPECT_EQ(text.text(), QStringLiteral("ab%1ef").arg(QChar(QChar::ObjectReplacementCharacter)));
    // The two characters cut out become one, so "ef" moves from 4 to 3. The image run comes last
    // in the list although it stands between the two red ones.
    const std::vector<Span> expected = { { 0, 2, false, true }, { 3, 2, false, true }, { 2, 1, true, false } };
    EXPECT_EQ(spans(text), expected);
}

} // namespace
