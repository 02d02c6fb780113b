#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/Cell/More/MoreCell.h"

#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/Cell/More/MoreCellViewModel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

#include <QLabel>

using ui::Layout;
using ui::LayoutAttribute;

namespace {

constexpr qreal kIconSize = 24;
constexpr qreal kTitleGap = 12;

} // namespace

MoreCell::MoreCell(QWidget* parent)
    : ArrowCardCell(parent)
    , iconImageView_(new QLabel(containerView()))
{
    iconImageView_->setScaledContents(true);
    Layout::equal(iconImageView_, LayoutAttribute::width, kIconSize);
    Layout::equal(iconImageView_, LayoutAttribute::height, kIconSize);
    Layout::equal(iconImageView_, LayoutAttribute::centerY, containerView(), LayoutAttribute::centerY);
    Layout::equal(iconImageView_, LayoutAttribute::left, containerView(), LayoutAttribute::left, kInset);
    iconImageView_->show();
    Layout::equal(titleLabel(), LayoutAttribute::left, iconImageView_, LayoutAttribute::right, kTitleGap);
}

void MoreCell::update(const std::shared_ptr<MoreCellViewModel>& model)
{
    viewModel_ = model;
    titleLabel()->setText(model ? K::More::title(model->item) : QString());
    showIcon();
}

void MoreCell::setHighlighted(bool highlighted)
{
    ArrowCardCell::setHighlighted(highlighted);
    showIcon();
}

void MoreCell::showIcon()
{
    const std::shared_ptr<MoreCellViewModel> model = viewModel_.lock();
    if (!model) {
        iconImageView_->clear();
        return;
    }
    iconImageView_->setPixmap(isHighlighted() ? K::More::selectedImage(model->item, imagePixelRatio())
                                              : K::More::image(model->item, imagePixelRatio()));
}
