#pragma once

#include <QFont>

// The five cuts of the brand typeface (raw values 0 to 4).
enum class BrandFontWeight { black, bold, regular, light, xLight };

// The brand font "VerlagSSmforCorvane-<Weight>" at the given size in points (one point is one
// pixel of the phone window). The brand font is not shipped with the application: when it is
// not installed, the application's system font (SystemFont) of the matching weight (black, bold,
// regular, light, and light for xLight too, whose thin cut is too faint for small text) at that
// size. (Qt 6.4 has no per-font switch for OpenType features, so an installed brand font keeps
// its default case forms.)
QFont brandFont(double size, BrandFontWeight weight);
