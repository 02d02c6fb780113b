/*
 * Maps a button kind to its image names and renders the named SVG at bar height, the width
 * following the picture's own proportions. The normal and selected images share one rendering path
 * and differ only in the name lookup before it.
 */
#include "Library/BaseModule/NavigationBarButtonType.h"

#include "Platform/Core/SvgImage.h"

namespace {

constexpr int kImageHeight = 44;

// A picture of 30 by 22 becomes 60 by 44: 30 * 44 / 22. The multiplication is done in double, so
// the width is rounded once, at the end.
QPixmap renderedAtBarHeight(const QString& name)
{
    const QSize natural = ui::SvgImage::naturalSize(name);
    // A size with a zero or negative side counts as empty, which also keeps the division below
    // away from a zero height.
    if (natural.isEmpty())
        return {};
    const int width = qRound(double(natural.width()) * kImageHeight / natural.height());
    return ui::SvgImage::pixmap(name, QSize(width, kImageHeight));
}

} // namespace

QString imageName(NavigationBarButtonType type)
{
    // The switch has no default, so compilers can warn about an unhandled kind; a value outside
    // the enumerators falls through to the empty name.
    switch (type) {
    case NavigationBarButtonType::back: return QStringLiteral("back");
    case NavigationBarButtonType::phone: return QStringLiteral("phone");
    case NavigationBarButtonType::boxes: return QStringLiteral("boxes");
    case NavigationBarButtonType::candlestick: return QStringLiteral("candlestick");
    case NavigationBarButtonType::checkmark: return QStringLiteral("checkmark");
    case NavigationBarButtonType::close: return QStringLiteral("close");
    case NavigationBarButtonType::watchlist: return QStringLiteral("watchlist");
    case NavigationBarButtonType::setAlert: return QStringLiteral("setAlert");
    case NavigationBarButtonType::alphabeticalOrder: return QStringLiteral("alphabeticalOrder");
    case NavigationBarButtonType::priceOrder: return QStringLiteral("priceOrder");
    }
    return {};
}

std::optional<QString> selectedImageName(NavigationBarButtonType type)
{
    switch (type) {
    case NavigationBarButtonType::phone: return QStringLiteral("phoneSelected");
    case NavigationBarButtonType::watchlist: return QStringLiteral("watchlistSelected");
    case NavigationBarButtonType::setAlert: return QStringLiteral("setAlertSelected");
    // A kind added to the enum lands here silently, so its selected image must be listed above to
    // be used.
    default: return std::nullopt;
    }
}

QPixmap navigationBarImage(NavigationBarButtonType type)
{
    return renderedAtBarHeight(imageName(type));
}

QPixmap navigationBarSelectedImage(NavigationBarButtonType type)
{
    const std::optional<QString> name = selectedImageName(type);
    return name ? renderedAtBarHeight(*name) : QPixmap();
}
