#pragma once

#include <QColor>
#include <QString>

// A colour from a hex text; never fails. Characters that are neither letters nor digits are
// trimmed from both ends; the count of characters left chooses the layout: 8 is AARRGGBB, 6 is
// RRGGBB, 3 is RGB with one digit per component (times 17), and any other count is opaque
// black. Only the leading hexadecimal digits (after an optional "0x") are read.
QColor colorFromHex(const QString& hex);
