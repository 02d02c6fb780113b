#pragma once

#include "Platform/Core/AttributedString.h"

#include <QColor>
#include <QFont>

// The price-change text of the detail and watchlist rows, one run in the given font: the change
// fraction in percent, rounded half away from zero to two decimals (0.0123 reads "+1.23%"), "+"
// before a value above zero; #008675 above zero, #971B30 below, black at zero. A change that
// rounds to a negative zero reads "-0.00%" in black.
ui::AttributedString priceChangeText(double fraction, const QFont& font);

// The colour of a change already rounded to the two decimals shown: #008675 above zero, #971B30
// below, black at zero.
QColor priceChangeColor(double roundedPercent);
