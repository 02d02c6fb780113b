/*
 * Builds the card row once, in the constructor: the card is pinned inside the content view, and
 * the title and arrow are children of the card. The title gets only a vertical constraint here, so
 * a subclass has to add the horizontal one. The arrow is rendered once, at the ratio
 * imagePixelRatio() gives at that moment, and is then fitted into a fixed box.
 */
#include "Library/UI/ReusableViews/Cell/ArrowCard/ArrowCardCell.h"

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

const QSize kArrowSize(6, 12);
// The floor for the artwork: at 3 pixels per point the 6 by 12 arrow has 18 by 36 pixels.
constexpr qreal kMinimumPixelRatio = 3;

} // namespace

ArrowCardCell::ArrowCardCell(QWidget* parent)
    : ui::TableViewCell(parent)
    , containerView_(new QWidget(contentView()))
    , titleLabel_(new ui::Label(containerView_))
    , arrowImageView_(new QLabel(containerView_))
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(Qt::transparent);

    ui::ViewLook* look = ui::ViewLook::of(containerView_);
    look->setBackgroundColor(colorFromHex(QStringLiteral("f9f9f9")));
    look->setCornerRadius(5);
    look->setShadow({ Qt::black, 0.1, QPointF(0, 1), 3 });
    Layout::pinEdges(containerView_, contentView(), QMarginsF(kInset, 4, kInset, 4));
    containerView_->show();

    titleLabel_->setTextColor(Qt::black);
    titleLabel_->setFont(brandFont(15, BrandFontWeight::regular));
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Layout::equal(titleLabel_, LayoutAttribute::centerY, containerView_, LayoutAttribute::centerY);
    titleLabel_->show();

    arrowImageView_->setPixmap(
        ui::SvgImage::pixmap(QStringLiteral("arrow"), kArrowSize, std::nullopt, imagePixelRatio()));
    // The label stretches the pixmap to its own box, so the two size constraints below, not the
    // pixmap's pixel count, decide how large the arrow appears.
    arrowImageView_->setScaledContents(true);
    Layout::equal(arrowImageView_, LayoutAttribute::width, kArrowSize.width());
    Layout::equal(arrowImageView_, LayoutAttribute::height, kArrowSize.height());
    Layout::equal(arrowImageView_, LayoutAttribute::centerY, containerView_, LayoutAttribute::centerY);
    Layout::equal(arrowImageView_, LayoutAttribute::right, containerView_, LayoutAttribute::right, -kInset);
    arrowImageView_->show();
}

qreal ArrowCardCell::imagePixelRatio()
{
    // Without an application object qApp is null and 1.0 stands in. A screen ratio of 2 is raised
    // to 3; a ratio of 4 stays 4.
    return std::max(qApp ? qApp->devicePixelRatio() : 1.0, kMinimumPixelRatio);
}
