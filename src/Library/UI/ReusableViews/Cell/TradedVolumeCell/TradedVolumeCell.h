#pragma once

#include "TradedVolumeCellViewModel.h"

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

namespace ui {
class Label;
}

// The traded-volume row of the warrant and mini-future pages: "TRADED VOLUME" on the left and the
// volume as a whole number on the right, both vertically centred, 16 in from the sides. The table
// sets its height (62); as a plain view its natural size is the screen's width by 62.
class TradedVolumeCell : public ui::TableViewCell
{
public:
    static constexpr qreal kHeight = 62;

    explicit TradedVolumeCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<TradedVolumeCellViewModel>& viewModel);

    QSize sizeHint() const override;

    ui::Label* titleLabel();
    ui::Label* valueLabel();

private:
    ui::Label* titleLabel_ = nullptr;
    ui::Label* valueLabel_ = nullptr;
};
