#pragma once

#include "Platform/Widgets/TableViewCell.h"

namespace ui {
class Label;
}

// The card every row of the filter screens sits on: a light grey rounded card with a faint shadow
// below, filling the row but for 14 points at its bottom, with the row's title (dark blue, bold,
// upper case) in its top left corner. Rows have no selection look.
class FilterCardCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kCardBottomGap = 14;
    static constexpr qreal kTitleTop = 17;
    static constexpr qreal kTitleLeft = 16;

    explicit FilterCardCell(QWidget* parent = nullptr);

    QWidget* containerView() const { return containerView_; }
    ui::Label* titleLabel() const { return titleLabel_; }

protected:
    // Shows the title in upper case.
    void setTitle(const QString& title);

private:
    QWidget* containerView_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
};
