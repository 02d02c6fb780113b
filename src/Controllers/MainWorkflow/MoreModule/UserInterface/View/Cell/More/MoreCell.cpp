#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/Cell/More/MoreCell.h"

#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/Cell/More/MoreCellViewModel.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Core/SvgImage.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <QGuiApplication>
#include <QLabel>

#include <algorithm>

using ui::Layout;
using ui::LayoutAttribute;

namespace {

constexpr qreal kInset = 16;
constexpr qreal kIconSize = 24;
constexpr qreal kTitleGap = 12;
const QSize kArrowSize(6, 12);
// Icons are drawn at three pixels per point at least, sharp on any screen (and in pictures at a
// higher scale).
constexpr qreal kMinimumPixelRatio = 3;

qreal pixelRatio()
{
    return std::max(qApp ? qApp->devicePixelRatio() : 1.0, kMinimumPixelRatio);
}

} // namespace

MoreCell::MoreCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::transparent);
    iconImageView();
    titleLabel();
    arrowImageView();
}

QWidget* MoreCell::containerView()
{
    if (!containerView_) {
        containerView_ = new QWidget(contentView());
        ui::ViewLook* look = ui::ViewLook::of(containerView_);
        look->setBackgroundColor(colorFromHex(QStringLiteral("f9f9f9")));
        look->setCornerRadius(5);
        look->setShadow({ Qt::black, 0.1, QPointF(0, 1), 3 });
        Layout::pinEdges(containerView_, contentView(), QMarginsF(kInset, 4, kInset, 4));
        containerView_->show();
    }
    return containerView_;
}

QLabel* MoreCell::iconImageView()
{
    if (!iconImageView_) {
        iconImageView_ = new QLabel(containerView());
        iconImageView_->setScaledContents(true);
        Layout::equal(iconImageView_, LayoutAttribute::width, kIconSize);
        Layout::equal(iconImageView_, LayoutAttribute::height, kIconSize);
        Layout::equal(iconImageView_, LayoutAttribute::centerY, containerView(), LayoutAttribute::centerY);
        Layout::equal(iconImageView_, LayoutAttribute::left, containerView(), LayoutAttribute::left, kInset);
        iconImageView_->show();
    }
    return iconImageView_;
}

ui::Label* MoreCell::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label(containerView());
        titleLabel_->setTextColor(Qt::black);
        titleLabel_->setFont(brandFont(15, BrandFontWeight::regular));
        titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Layout::equal(titleLabel_, LayoutAttribute::centerY, containerView(), LayoutAttribute::centerY);
        Layout::equal(titleLabel_, LayoutAttribute::left, iconImageView(), LayoutAttribute::right, kTitleGap);
        titleLabel_->show();
    }
    return titleLabel_;
}

QLabel* MoreCell::arrowImageView()
{
    if (!arrowImageView_) {
        arrowImageView_ = new QLabel(containerView());
        arrowImageView_->setPixmap(
            ui::SvgImage::pixmap(QStringLiteral("arrow"), kArrowSize, std::nullopt, pixelRatio()));
        arrowImageView_->setScaledContents(true);
        Layout::equal(arrowImageView_, LayoutAttribute::width, kArrowSize.width());
        Layout::equal(arrowImageView_, LayoutAttribute::height, kArrowSize.height());
        Layout::equal(arrowImageView_, LayoutAttribute::centerY, containerView(), LayoutAttribute::centerY);
        Layout::equal(arrowImageView_, LayoutAttribute::right, containerView(), LayoutAttribute::right, -kInset);
        arrowImageView_->show();
    }
    return arrowImageView_;
}

void MoreCell::update(const std::shared_ptr<MoreCellViewModel>& model)
{
    viewModel_ = model;
    titleLabel()->setText(model ? K::More::title(model->item) : QString());
    showIcon();
}

void MoreCell::setHighlighted(bool highlighted)
{
    ui::TableViewCell::setHighlighted(highlighted);
    showIcon();
}

void MoreCell::showIcon()
{
    const std::shared_ptr<MoreCellViewModel> model = viewModel_.lock();
    if (!model) {
        iconImageView()->clear();
        return;
    }
    iconImageView()->setPixmap(isHighlighted() ? K::More::selectedImage(model->item, pixelRatio())
                                               : K::More::image(model->item, pixelRatio()));
}
