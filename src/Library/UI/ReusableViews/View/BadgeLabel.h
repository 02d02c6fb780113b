#pragma once

#include <QColor>

class QWidget;

namespace ui {
class Label;
}

// The title of a product badge: brand bold 12 in the colour given, centred in the badge at its
// text's own size. Made, shown and placed in the badge.
ui::Label* makeBadgeLabel(QWidget* badge, const QColor& color);
