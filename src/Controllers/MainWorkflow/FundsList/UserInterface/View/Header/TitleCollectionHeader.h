#pragma once

#include "Library/UI/ReusableViews/Cell/TitleBannerCell/TitleBannerCellViewModel.h"
#include "Platform/Widgets/CollectionReusableView.h"

#include <memory>

class TitleBannerCellContainerView;

// The title banner above the fund tiles: the banner card inset by 6 at the top and 10 at the
// sides, with the list's title and the date of its figures. It does not react to taps.
class TitleCollectionHeader : public ui::CollectionReusableView
{
public:
    explicit TitleCollectionHeader(QWidget* parent = nullptr);

    void update(const std::shared_ptr<TitleBannerCellViewModel>& viewModel);

    TitleBannerCellContainerView* containerView();

private:
    TitleBannerCellContainerView* containerView_ = nullptr;
};
