#pragma once

#include "PairsCellViewModel.h"

#include "Platform/Widgets/LayoutConstraint.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class PairsPriceView;

namespace ui {
class Label;
}

// A row of a page of pairs: the pair's name on the left (after the metal's coloured dot on a
// metal row) and the price view on the right. A row whose pair names no metal shows no dot.
class PairsCell : public ui::TableViewCell
{
public:
    explicit PairsCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<PairsCellViewModel>& viewModel);

    ui::Label* name() const { return name_; }
    PairsPriceView* priceView() const { return priceView_; }
    // Null until a metal row made it.
    QWidget* metalView() const { return metalView_; }

private:
    QWidget* makeMetalView();

    ui::Label* name_;
    PairsPriceView* priceView_;
    QWidget* metalView_ = nullptr;
    QWidget* bottomSeparator_;
    ui::LayoutConstraint nameLeft_;
};
