#pragma once

#include "Library/UI/ReusableViews/Cell/IndexCell/IndexCellViewModel.h"
#include "Platform/Widgets/CollectionReusableView.h"

#include <memory>

class IndexCellContainerView;
class ProgressButton;

// The index card above the share tiles: the card fills a button inset by 6 at the top and 10 at
// the sides, so a tap anywhere on it runs the view model's action.
class IndexCollectionHeader : public ui::CollectionReusableView
{
public:
    explicit IndexCollectionHeader(QWidget* parent = nullptr);

    void update(const std::shared_ptr<IndexCellViewModel>& viewModel);

    ProgressButton* actionButton();
    IndexCellContainerView* containerView();

private:
    ProgressButton* actionButton_ = nullptr;
    IndexCellContainerView* containerView_ = nullptr;
};
