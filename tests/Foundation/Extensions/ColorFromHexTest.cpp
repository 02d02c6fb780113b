#include "Library/Extensions/ColorFromHex.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorFromHex, LayoutChosenByCharacterCount)
{
    struct Case {
        const char* text;
        int red, green, blue, alpha;
    };
    const Case cases[] = {
        { "fff", 255, 255, 255, 255 },
        { "000", 0, 0, 0, 255 },
        { "80FF0000", 255, 0, 0, 128 },
        { "FF0000", 255, 0, 0, 255 },
        { "#141e55", 0x14, 0x1E, 0x55, 255 },
        { "  141E55 \n", 0x14, 0x1E, 0x55, 255 },
        { "12345", 0, 0, 0, 255 },      // 5 digits: opaque black
        { "1234567", 0, 0, 0, 255 },    // 7 digits: opaque black
        { "zzzzzz", 0, 0, 0, 255 },     // nothing scanned
        { "zzzzzzzz", 0, 0, 0, 0 },     // nothing scanned, 8 characters: transparent
        { "#12 34 56", 0, 0, 0x12, 0 }, // inner blanks kept, only the leading 12 read
        { "0xF", 0, 0, 255, 255 },
        { "0X00FF00", 0, 255, 0, 0 }, // 8 characters: alpha first, whatever was scanned
        { "", 0, 0, 0, 255 },
        { "ffffffffff", 0, 0, 0, 255 },
    };
    for (const auto& testCase : cases) {
        const QColor colour = colorFromHex(QString::fromUtf8(testCase.text));
        EXPECT_EQ(colour, QColor(testCase.red, testCase.green, testCase.blue, testCase.alpha)) << testCase.text;
    }
}

} // namespace
