/*
 * Places a single index card in a table row and passes view models on to it; the card is made and
 * pinned once, on first access, so a later bind only refills it.
 */
#include "IndexTableCell.h"

#include "View/IndexCellContainerView.h"

#include "Platform/Widgets/Layout.h"

IndexTableCell::IndexTableCell(QWidget* parent)
    : TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
}

IndexCellContainerView* IndexTableCell::containerView()
{
    if (!containerView_) {
        containerView_ = new IndexCellContainerView(contentView());
        ui::Layout::pinEdges(containerView_, contentView(), QMarginsF(16, 0, 16, 8));
    }
    return containerView_;
}

void IndexTableCell::update(const std::shared_ptr<IndexCellViewModel>& viewModel)
{
    containerView()->fill(*viewModel);
}
