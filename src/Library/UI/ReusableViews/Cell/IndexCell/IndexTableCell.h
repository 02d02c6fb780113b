#pragma once

#include "IndexCellViewModel.h"

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class IndexCellContainerView;

// One index row: the index card, 16 points in from both sides with 8 below it, so that
// consecutive cards stand 8 apart.
class IndexTableCell : public ui::TableViewCell
{
public:
    explicit IndexTableCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<IndexCellViewModel>& viewModel);

    IndexCellContainerView* containerView();

private:
    IndexCellContainerView* containerView_ = nullptr;
};
