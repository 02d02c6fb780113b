#pragma once

#include <QColor>
#include <QMargins>
#include <QString>

#include <functional>

namespace ui {

class TableViewCell;

// One button revealed by swiping a row to the left. The action gets the row and answers whether
// the buttons close after the tap.
struct SwipeButton {
    QString imageName; // an image of ours (SvgImage); empty for a title-only button
    QString title;
    QColor backgroundColor = QColor(0xE9, 0xE9, 0xE9);
    QMargins contentInsets = QMargins(8, 0, 8, 0);
    std::function<bool(TableViewCell&)> action;
};

} // namespace ui
