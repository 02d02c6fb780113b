/*
 * Chooses between the installed brand typeface and the system font, then sets the size in pixels.
 * The installed fonts are queried on each call, and either path ends in the same size step.
 */
#include "Library/Extensions/BrandFont.h"

#include "Platform/Core/SystemFont.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The style name to look for in the brand family, and the system weight to use when it is not
// installed.
struct Cut {
    const char* name;
    QFont::Weight fallback;
};

Cut cut(BrandFontWeight weight)
{
    switch (weight) {
    case BrandFontWeight::black: return { "Black", QFont::Black };
    case BrandFontWeight::bold: return { "Bold", QFont::Bold };
    case BrandFontWeight::regular: return { "Regular", QFont::Normal };
    case BrandFontWeight::light: return { "Light", QFont::Light };
    // Our Thin cut is fainter than the phone's thin: small prices in it stayed below 4.5:1
    // against their tiles. The extra-light weight takes the next cut.
    case BrandFontWeight::xLight: return { "XLight", QFont::Light };
    }
    return { "Regular", QFont::Normal };
}

void applySize(QFont& font, double size)
{
    // Non-finite sizes are replaced first, since NaN would pass through std::clamp and lround has
    // no defined result for it. So 12.5 becomes 13, 0.2 becomes 1, 9000 becomes 4096 and infinity
    // becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(std::isfinite(size) ? std::clamp(size, 1.0, 4096.0) : 1.0))));
}

} // namespace

QFont brandFont(double size, BrandFontWeight weight)
{
    static const QString family = QStringLiteral("VerlagSSmforCorvane");
    const Cut selected = cut(weight);
    const QString styleName = QString::fromLatin1(selected.name);

    // Both family and style are checked because QFontDatabase::font() returns some other font, not
    // an error, when nothing matches.
    if (QFontDatabase::families().contains(family) && QFontDatabase::styles(family).contains(styleName)) {
        // The 12 is a provisional point size; applySize replaces it with pixels.
        QFont font = QFontDatabase::font(family, styleName, 12);
        applySize(font, size);
        return font;
    }
    QFont font = SystemFont::font(1, selected.fallback);
    applySize(font, size);
    return font;
}
