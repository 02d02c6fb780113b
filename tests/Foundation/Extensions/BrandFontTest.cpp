// The brand font's fallback: the application's own typeface, one real cut per weight.
#include "Library/Extensions/BrandFont.h"
#include "Platform/Core/SystemFont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>

namespace {

TEST(BrandFont, EachWeightDrawsWithItsOwnCutOfTheShippedTypeface)
{
    struct Row {
        BrandFontWeight weight;
        const char* style;
        QFont::Weight qtWeight;
    };
    const Row rows[] = {
        { BrandFontWeight::black, "Black", QFont::Black },      { BrandFontWeight::bold, "Bold", QFont::Bold },
        { BrandFontWeight::regular, "Regular", QFont::Normal }, { BrandFontWeight::light, "Light", QFont::Light },
        { BrandFontWeight::xLight, "Thin", QFont::Thin },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        const QFont font = brandFont(14, row.weight);
        const QFontInfo info(font);
        // A missing cut would be synthesised from another one, or come from another family.
        EXPECT_EQ(info.family(), SystemFont::family());
        EXPECT_EQ(info.styleName(), QString::fromLatin1(row.style));
        EXPECT_EQ(info.weight(), row.qtWeight);
        EXPECT_EQ(info.pixelSize(), 14);
    }
}

TEST(BrandFont, PlainWidgetTextUsesTheShippedTypefaceToo)
{
    QLabel label(QStringLiteral("Mutual Funds"));
    EXPECT_EQ(QFontInfo(label.font()).family(), SystemFont::family());
    EXPECT_EQ(QFontInfo(QFont()).family(), SystemFont::family());
}

} // namespace
