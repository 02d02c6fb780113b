/*
 * Hosts the banner card in a table row and passes view models on to it. The card is built by the
 * first containerView() call, normally the one in update(), and is kept for later binds.
 */
#include "TitleBannerCell.h"

#include "View/TitleBannerCellContainerView.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

TitleBannerCell::TitleBannerCell(QWidget* parent)
    : TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
}

TitleBannerCellContainerView* TitleBannerCell::containerView()
{
    if (!containerView_) {
        containerView_ = new TitleBannerCellContainerView(contentView());
        ui::Layout::pinEdges(containerView_, contentView(), QMarginsF(16, 0, 16, 8));
    }
    return containerView_;
}

void TitleBannerCell::update(const std::shared_ptr<TitleBannerCellViewModel>& viewModel)
{
    // The view model is dereferenced without a check, so it must not be null.
    containerView()->fill(*viewModel);
    ui::ViewLook::of(containerView())->setBackgroundColor(colorFromHex(QStringLiteral("#EFEEE5")));
}
