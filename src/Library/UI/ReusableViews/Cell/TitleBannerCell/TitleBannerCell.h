#pragma once

#include "TitleBannerCellViewModel.h"

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class TitleBannerCellContainerView;

// The title banner card in a table row, 16 points in from both sides with 8 below it. A bind
// fills the card and tints it #EFEEE5 until the card's next layout pass turns it #f9f9f9 again.
class TitleBannerCell : public ui::TableViewCell
{
public:
    explicit TitleBannerCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<TitleBannerCellViewModel>& viewModel);

    TitleBannerCellContainerView* containerView();

private:
    TitleBannerCellContainerView* containerView_ = nullptr;
};
