#pragma once

#include "DetailsParameterCellViewModel.h"

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineSeparators;

namespace ui {
class Label;
}

// One key-figure row: the parameter's name on the left, its value (at most two lines, the second
// smaller and grey) on the right, and a hairline along the top, 16 in from both sides. The table
// or the page chooses the height; as a plain view its natural size is the screen's width by 48.
class DetailsParameterCell : public ui::TableViewCell
{
public:
    static constexpr qreal kHeight = 48;

    explicit DetailsParameterCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<DetailsParameterCellViewModel>& viewModel);

    QSize sizeHint() const override;

    ui::Label* parameterNameLabel();
    ui::Label* valueLabel();
    QWidget* topSeparator();

    // The hairline as painted, in the content view's coordinates.
    QList<QRectF> separatorLines() const;

private:
    HairlineSeparators* separators_;
    ui::Label* parameterNameLabel_ = nullptr;
    ui::Label* valueLabel_ = nullptr;
    QWidget* topSeparator_ = nullptr;
};
