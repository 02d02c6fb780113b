#include "Library/Extensions/XMLStyler.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/BrandFontXMLRules.h"

#include <gtest/gtest.h>

namespace {

// The font each character shows in, or none when no run sets one.
std::optional<QFont> fontAt(const ui::AttributedString& text, int index)
{
    std::optional<QFont> font;
    for (const auto& run : text.runs()) {
        if (index >= run.start && index < run.start + run.length && run.attributes.font) {
            font = run.attributes.font;
        }
    }
    return font;
}

TEST(BrandFontXMLRules, FiveTagsSelectTheFiveWeights)
{
    const std::pair<const char*, BrandFontWeight> cases[] = {
        { "black", BrandFontWeight::black },     { "bold", BrandFontWeight::bold },
        { "regular", BrandFontWeight::regular }, { "light", BrandFontWeight::light },
        { "xlight", BrandFontWeight::xLight },
    };
    const auto rules = brandFontXMLRules(17);
    for (const auto& [element, weight] : cases) {
        const QString tag = QString::fromLatin1(element);
        const auto styled = XMLStyler::style(QStringLiteral("a <%1>word</%1> b").arg(tag), rules);
        EXPECT_EQ(styled.text(), QStringLiteral("a word b")) << element;
        EXPECT_EQ(fontAt(styled, 2), brandFont(17, weight)) << element;
        EXPECT_EQ(fontAt(styled, 5), brandFont(17, weight)) << element;
        EXPECT_FALSE(fontAt(styled, 0)) << element;
        EXPECT_FALSE(fontAt(styled, 7)) << element;
    }
}

TEST(BrandFontXMLRules, EverythingElseStaysPlainText)
{
    const auto rules = brandFontXMLRules(15);
    const char* const plain[] = {
        "<i>not a rule</i>", "<bold>never closed",         "closed only</bold>",    "<BOLD>case matters</BOLD>",
        "a < b && c > d",    "&lt;bold&gt;x&lt;/bold&gt;", "<bold >spaced</bold >", "",
    };
    for (const char* text : plain) {
        const auto styled = XMLStyler::style(QString::fromUtf8(text), rules);
        EXPECT_EQ(styled.text(), QString::fromUtf8(text));
        for (const auto& run : styled.runs()) {
            EXPECT_FALSE(run.attributes.font) << text;
        }
    }

    const auto mixed = XMLStyler::style(QStringLiteral("<i>x</i> <light>y</light> <b>z"), rules);
    EXPECT_EQ(mixed.text(), QStringLiteral("<i>x</i> y <b>z"));
    EXPECT_EQ(fontAt(mixed, 9), brandFont(15, BrandFontWeight::light));
    EXPECT_FALSE(fontAt(mixed, 1));
}

} // namespace
