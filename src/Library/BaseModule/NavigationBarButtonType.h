#pragma once

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <optional>

// The kinds of navigation-bar button image.
enum class NavigationBarButtonType : std::uint8_t {
    back = 0,
    phone = 1,
    boxes = 2,
    candlestick = 3,
    checkmark = 4,
    close = 5,
    watchlist = 6,
    setAlert = 7,
    alphabeticalOrder = 8,
    priceOrder = 9,
};

// The image names of a kind, and of its selected state where it has one.
QString imageName(NavigationBarButtonType type);
std::optional<QString> selectedImageName(NavigationBarButtonType type);

// The images rendered 44 points high (a null pixmap for a kind without a selected image).
QPixmap navigationBarImage(NavigationBarButtonType type);
QPixmap navigationBarSelectedImage(NavigationBarButtonType type);
