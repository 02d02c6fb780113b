#pragma once

#include "Platform/Widgets/TableViewCell.h"

class QLabel;

namespace ui {
class Label;
}

// A menu row drawn as a light grey card (16 points in from the sides, 4 from the top and bottom,
// rounded, with a faint shadow) holding a title and, 16 points from its right edge, an arrow. The
// title is centred vertically; the subclass ties its left edge to what it places before it.
class ArrowCardCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 64;
    static constexpr qreal kInset = 16;

    explicit ArrowCardCell(QWidget* parent = nullptr);

    QWidget* containerView() const { return containerView_; }
    ui::Label* titleLabel() const { return titleLabel_; }
    QLabel* arrowImageView() const { return arrowImageView_; }

    // The pixels per point at which the row's artwork is drawn: three at least, sharp on any
    // screen (and in pictures at a higher scale).
    static qreal imagePixelRatio();

private:
    QWidget* containerView_;
    ui::Label* titleLabel_;
    QLabel* arrowImageView_;
};
