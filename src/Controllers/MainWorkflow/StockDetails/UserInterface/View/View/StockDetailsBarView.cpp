/*
 * Draws a small card with an icon on the left and a name beside it, and reports a preferred size
 * that follows the name. The constructor fixes the inner positions once; later calls change only
 * the text or the picture.
 */
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsBarView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <QLabel>

#include <algorithm>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

constexpr int kIconSide = 12;
constexpr int kMargin = 8;

} // namespace

StockDetailsBarView::StockDetailsBarView(QWidget* parent)
    : QWidget(parent)
    , iconImageView_(new QLabel(this))
    , titleLabel_(new ui::Label(this))
{
    ui::ViewLook* look = ui::ViewLook::of(this);
    look->setBackgroundColor(colorFromHex(QStringLiteral("2B3466")));
    look->setCornerRadius(5);

    iconImageView_->setAlignment(Qt::AlignCenter);
    iconImageView_->show();
    Layout::equal(iconImageView_, A::width, kIconSide);
    Layout::equal(iconImageView_, A::height, kIconSide);
    Layout::equal(iconImageView_, A::left, this, A::left, kMargin);
    Layout::equal(iconImageView_, A::centerY, this, A::centerY);

    titleLabel_->setTextColor(Qt::white);
    titleLabel_->setFont(brandFont(12, BrandFontWeight::regular));
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->show();
    Layout::equal(titleLabel_, A::left, iconImageView_, A::right, kMargin);
    // The offset is negative because it moves the label's right edge inwards, leaving the same
    // margin as on the left.
    Layout::equal(titleLabel_, A::right, this, A::right, -kMargin);
    Layout::equal(titleLabel_, A::centerY, this, A::centerY);
}

void StockDetailsBarView::setTitle(const QString& title)
{
    titleLabel_->setText(title);
    // The preferred width depends on the text, so the layout has to be told that sizeHint has
    // changed.
    updateGeometry();
}

void StockDetailsBarView::setIcon(const QIcon& icon)
{
    // The original icon is kept for icon(), while the label gets a pixmap for the current screen
    // scale: at a ratio of 2, up to 24 by 24 pixels for the 12-point square. A null icon clears
    // the earlier picture.
    icon_ = icon;
    // QIcon keeps the image's proportions within the square: aspect fit.
    iconImageView_->setPixmap(icon.isNull() ? QPixmap()
                                            : icon.pixmap(QSize(kIconSide, kIconSide), devicePixelRatioF()));
}

QSize StockDetailsBarView::sizeHint() const
{
    // A name measuring 60 by 15 gives a width of 8 + 12 + 8 + 60 + 8 = 96 and a height of 15, the
    // larger of icon and text.
    const QSize text = titleLabel_->sizeHint();
    return QSize(kMargin + kIconSide + kMargin + text.width() + kMargin, std::max(kIconSide, text.height()));
}
