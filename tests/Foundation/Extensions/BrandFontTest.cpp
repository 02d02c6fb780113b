// The brand font's fallback: the application's own typeface, one real cut per weight.
#include "Library/Extensions/BrandFont.h"
#include "Platform/Core/SystemFont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

// The relative luminance of a colour (WCAG 2).
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb lighter, QRgb darker)
{
    return (luminance(lighter) + 0.05) / (luminance(darker) + 0.05);
}

TEST(BrandFont, EachWeightDrawsWithARealCutOfTheShippedTypeface)
{
    struct Row {
        BrandFontWeight weight;
        const char* style;
        QFont::Weight qtWeight;
    };
    const Row rows[] = {
        { BrandFontWeight::black, "Black", QFont::Black },
        { BrandFontWeight::bold, "Bold", QFont::Bold },
        { BrandFontWeight::regular, "Regular", QFont::Normal },
        { BrandFontWeight::light, "Light", QFont::Light },
        // Extra light takes the light cut: the thin one is too faint for small text.
        { BrandFontWeight::xLight, "Light", QFont::Light },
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

TEST(BrandFont, ExtraLightTilePricesReachTheirFullContrastAtTheWindowsScales)
{
    // A tile price: white, extra light, 14 points, on the strongest gain colour, against which
    // white itself is 4.5:1. Thin strokes are narrower than a pixel there: their brightest pixel
    // stays near 3.7:1 at scale 1.5.
    const QColor tile(0x00, 0x86, 0x75);
    ASSERT_GE(contrast(qRgb(255, 255, 255), tile.rgb()), 4.49);
    for (const qreal scale : { 1.25, 1.5, 1.75, 2.0 }) {
        SCOPED_TRACE(scale);
        QImage image(QSize(120, 24) * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(tile);
        QPainter painter(&image);
        painter.setFont(brandFont(14, BrandFontWeight::xLight));
        painter.setPen(Qt::white);
        painter.drawText(QPointF(4, 18), QStringLiteral("1234.56 9870.12"));
        painter.end();
        double brightest = 1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                brightest = std::max(brightest, contrast(image.pixel(x, y), tile.rgb()));
            }
        }
        EXPECT_GE(brightest, 4.49);
    }
}

} // namespace
