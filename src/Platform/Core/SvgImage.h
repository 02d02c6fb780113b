#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

namespace ui {

// Our images are SVG files named as the screens name them ("searchIcon", "watchlistDelete"),
// found through the "images" search path (":/images" in the application's resources; tests and
// tools may add folders with QDir::addSearchPath("images", folder)). They are rendered at the
// size asked for, on the device pixel ratio given, optionally tinted with one colour (every
// painted pixel takes the colour, its alpha kept), and cached.
class SvgImage
{
public:
    // The file of an image name, or an empty text when no such image exists.
    static QString filePath(const QString& name);
    static bool exists(const QString& name);

    // The size the SVG declares (its width and height or view box); empty when missing.
    static QSize naturalSize(const QString& name);

    // A null pixmap when the image is missing or the size is empty.
    static QPixmap pixmap(const QString& name, const QSize& size, const std::optional<QColor>& tint = std::nullopt,
                          qreal devicePixelRatio = 1.0);

    // An icon at the natural size (or the given size), for buttons and menus.
    static QIcon icon(const QString& name, const std::optional<QColor>& tint = std::nullopt,
                      const QSize& size = QSize());

    static void clearCache();
};

} // namespace ui
