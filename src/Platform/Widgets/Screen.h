#pragma once

#include <QSizeF>

#include <optional>

namespace ui {

// The main screen: the phone's bounds in points and how many device pixels a point covers.
// The scale is the device pixel ratio of the primary screen (QT_SCALE_FACTOR sets it) unless a
// test or a snapshot sets its own; the native scale follows the scale unless set too.
class Screen
{
public:
    static Screen& main();

    QSizeF bounds() const;
    qreal scale() const;
    qreal nativeScale() const;
    // The bounds in device pixels: bounds times the native scale.
    QSizeF nativeBounds() const;

    // std::nullopt returns to the device's value.
    void setScale(std::optional<qreal> scale);
    void setNativeScale(std::optional<qreal> scale);

private:
    Screen() = default;

    std::optional<qreal> scale_;
    std::optional<qreal> nativeScale_;
};

} // namespace ui
