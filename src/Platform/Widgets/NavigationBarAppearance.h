#pragma once

#include <QColor>
#include <QFont>

namespace ui {

// The look of a navigation bar, one record for its standard, compact and scroll-edge states.
// The process-wide default is set once at launch with setDefault(); every navigation bar built
// afterwards takes it, and a bar scrolled to its edge keeps the same look.
struct NavigationBarAppearance {
    // Bar background. An opaque bar paints backgroundColor; a transparent one paints nothing.
    bool opaqueBackground = true;
    QColor backgroundColor = QColor(0xF8, 0xF8, 0xF8);

    // The centred title of a standard bar.
    QColor titleColor = Qt::black;
    QFont titleFont = defaultFont(17, QFont::DemiBold);

    // The left-aligned title below the bar when large titles are shown.
    QColor largeTitleColor = Qt::black;
    QFont largeTitleFont = defaultFont(34, QFont::Bold);

    // Colour of the bar's own buttons (the back button) and of icon items without a colour.
    QColor tintColor = QColor(0x00, 0x7A, 0xFF);

    // The hairline under the bar; an invalid colour draws none.
    QColor shadowColor = QColor(0, 0, 0, 0x4D);

    // Whether bars show large titles (each controller's navigation item may still opt out).
    bool prefersLargeTitles = false;

    static NavigationBarAppearance defaultAppearance();
    static void setDefault(const NavigationBarAppearance& appearance);

    // A font of the given size in points of the phone screen (one point is one pixel here)
    // and weight, from the system's default family.
    static QFont defaultFont(int pointSize, QFont::Weight weight);
};

} // namespace ui
