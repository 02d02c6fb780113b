#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/Cell/DisclaimersCell.h"

#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/Cell/DisclaimersCellViewModel.h"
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
const QSize kArrowSize(6, 12);
constexpr qreal kArrowPixelRatio = 3;

} // namespace

DisclaimersCell::DisclaimersCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::transparent);
    titleLabel();
    arrowImageView();
}

QWidget* DisclaimersCell::containerView()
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

ui::Label* DisclaimersCell::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label(containerView());
        titleLabel_->setTextColor(Qt::black);
        titleLabel_->setFont(brandFont(15, BrandFontWeight::regular));
        titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Layout::equal(titleLabel_, LayoutAttribute::centerY, containerView(), LayoutAttribute::centerY);
        Layout::equal(titleLabel_, LayoutAttribute::left, containerView(), LayoutAttribute::left, kInset);
        titleLabel_->show();
    }
    return titleLabel_;
}

QLabel* DisclaimersCell::arrowImageView()
{
    if (!arrowImageView_) {
        arrowImageView_ = new QLabel(containerView());
        // Drawn at three pixels per point, sharp on any screen (and in pictures at a higher scale).
        const qreal ratio = std::max(qApp ? qApp->devicePixelRatio() : 1.0, kArrowPixelRatio);
        arrowImageView_->setPixmap(ui::SvgImage::pixmap(QStringLiteral("arrow"), kArrowSize, std::nullopt, ratio));
        arrowImageView_->setScaledContents(true);
        Layout::equal(arrowImageView_, LayoutAttribute::width, kArrowSize.width());
        Layout::equal(arrowImageView_, LayoutAttribute::height, kArrowSize.height());
        Layout::equal(arrowImageView_, LayoutAttribute::centerY, containerView(), LayoutAttribute::centerY);
        Layout::equal(arrowImageView_, LayoutAttribute::right, containerView(), LayoutAttribute::right, -kInset);
        arrowImageView_->show();
    }
    return arrowImageView_;
}

void DisclaimersCell::update(const std::shared_ptr<DisclaimersCellViewModel>& model)
{
    titleLabel()->setText(model ? model->item : QString());
}
