/*
 * Reports a fixed size in points and derives pixel figures from two optional overrides, asking Qt
 * anew on each call when no scale is set.
 */
#include "Platform/Widgets/Screen.h"

#include "Platform/Widgets/Window.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

Screen& Screen::main()
{
    static Screen screen;
    return screen;
}

QSizeF Screen::bounds() const
{
    return QSizeF(Window::kWidth, Window::kHeight);
}

qreal Screen::scale() const
{
    if (scale_) {
        return *scale_;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

qreal Screen::nativeScale() const
{
    // Falls back to scale(), override included: setScale(3) alone makes both 3, while
    // setNativeScale() leaves scale() as it was.
    return nativeScale_.value_or(scale());
}

QSizeF Screen::nativeBounds() const
{
    return bounds() * nativeScale();
}

void Screen::setScale(std::optional<qreal> scale)
{
    scale_ = scale;
}

void Screen::setNativeScale(std::optional<qreal> scale)
{
    nativeScale_ = scale;
}

} // namespace ui
