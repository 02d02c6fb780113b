/*
 * The cell PairHeaderView dequeues for each currency; everything that varies between tabs arrives
 * through update().
 */
#pragma once

#include "PairsTabCellViewModel.h"

#include "Platform/Widgets/CollectionViewCell.h"

namespace ui {
class Label;
}

// A currency tab: its title, framed when selected.
class PairsTabCell : public ui::CollectionViewCell
{
public:
    static constexpr const char* kReuseIdentifier = "PairsTabCell";

    explicit PairsTabCell(QWidget* parent = nullptr);

    void update(const PairsTabCellViewModel& viewModel);

    ui::Label* titleLabel() const { return titleLabel_; }
    QWidget* borderView() const { return borderView_; }

private:
    ui::Label* titleLabel_;
    // A child of the content view, which deletes it; this pointer does not own it.
    QWidget* borderView_;
};
