#include "TitleCollectionHeader.h"

#include "Library/UI/ReusableViews/Cell/TitleBannerCell/View/TitleBannerCellContainerView.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

TitleCollectionHeader::TitleCollectionHeader(QWidget* parent)
    : CollectionReusableView(parent)
{
    ui::ViewLook::of(this)->setBackgroundColor(Qt::white);
}

TitleBannerCellContainerView* TitleCollectionHeader::containerView()
{
    if (!containerView_) {
        containerView_ = new TitleBannerCellContainerView(this);
        containerView_->setAttribute(Qt::WA_TransparentForMouseEvents);
        containerView_->show();
        ui::Layout::pinEdges(containerView_, this, QMarginsF(10, 6, 10, 0));
    }
    return containerView_;
}

void TitleCollectionHeader::update(const std::shared_ptr<TitleBannerCellViewModel>& viewModel)
{
    containerView()->fill(*viewModel);
}
