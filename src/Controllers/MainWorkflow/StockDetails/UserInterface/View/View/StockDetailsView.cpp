/*
 * Builds the root view of the detail page, a title strip above a pager, and positions both within
 * the safe area. Each accessor creates its subview on the first call and returns the same one
 * afterwards, so callers need no set-up order. Constraints inside the strip are made once with
 * each subview, while those of the strip and pager depend on the insets and are made again
 * whenever the first-layout flag is raised.
 */
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsView.h"

#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsBarView.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Library/UI/ReusableViews/View/MetalTypeView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

const QString kStripColor = QStringLiteral("#141e55");
constexpr qreal kInset = 16;
constexpr qreal kBadgeHeight = 24;

// A badge or bar at the strip's right end, over the title.
void placeAtStripEnd(QWidget* badge, QWidget* strip)
{
    // A child added to a parent already on screen stays hidden until shown. Raising it puts it
    // above the title, which spans the same strip.
    badge->show();
    badge->raise();
    Layout::equal(badge, A::centerY, strip, A::centerY);
    // Only the height is fixed here; the bar's width comes from its own sizeHint. In the 52-point
    // strip a 24-point badge leaves 14 points above and below.
    Layout::equal(badge, A::height, kBadgeHeight);
    Layout::equal(badge, A::right, strip, A::right, -kInset);
}

} // namespace

StockDetailsView::StockDetailsView(QWidget* parent)
    : QWidget(parent)
{
    // Gives the view a usable size before its first layout; the pager copies this rectangle if it
    // is created early.
    resize(ui::Screen::main().bounds().toSize());
    ui::ViewLook::of(this)->setBackgroundColor(colorFromHex(QStringLiteral("f9f9f9")));
}

QWidget* StockDetailsView::containerView()
{
    if (!containerView_) {
        containerView_ = new QWidget(this);
        ui::ViewLook::of(containerView_)->setBackgroundColor(colorFromHex(kStripColor));
        containerView_->show();
    }
    return containerView_;
}

ui::Label* StockDetailsView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = new ui::Label(containerView());
        ui::ViewLook::of(titleLabel_)->setBackgroundColor(colorFromHex(kStripColor));
        titleLabel_->setTextColor(Qt::white);
        titleLabel_->setFont(brandFont(24, BrandFontWeight::bold));
        titleLabel_->setAlignment(Qt::AlignLeft);
        // Long titles shrink to the width between the two insets, for example 368 points in a
        // strip 400 wide.
        titleLabel_->setAdjustsFontSizeToFitWidth(true);
        titleLabel_->show();
        // Keeps the title beneath a badge or bar even if that was created first, so the stacking
        // does not depend on which accessor ran earlier.
        titleLabel_->lower();
        Layout::equal(titleLabel_, A::centerY, containerView(), A::centerY);
        Layout::equal(titleLabel_, A::left, containerView(), A::left, kInset);
        Layout::equal(titleLabel_, A::right, containerView(), A::right, -kInset);
    }
    return titleLabel_;
}

MetalTypeView* StockDetailsView::metalTypeView()
{
    if (!metalTypeView_) {
        metalTypeView_ = new MetalTypeView(containerView());
        ui::ViewLook* look = ui::ViewLook::of(metalTypeView_);
        look->setBackgroundColor(colorFromHex(QStringLiteral("2B3466")));
        look->setCornerRadius(5);
        placeAtStripEnd(metalTypeView_, containerView());
    }
    return metalTypeView_;
}

StockDetailsBarView* StockDetailsView::detailsBarView()
{
    if (!detailsBarView_) {
        detailsBarView_ = new StockDetailsBarView(containerView());
        placeAtStripEnd(detailsBarView_, containerView());
    }
    return detailsBarView_;
}

PagerView* StockDetailsView::pagerView()
{
    if (!pagerView_) {
        pagerView_ = new PagerView(this);
        // A starting frame only; makeConstraintsIfNeeded later places the pager below the strip.
        pagerView_->setGeometry(rect());
        pagerView_->show();
    }
    return pagerView_;
}

void StockDetailsView::makeConstraintsIfNeeded(const QMargins& safeAreaInsets)
{
    if (!firstLayout_) {
        return;
    }
    // Cleared before the work, so later layout passes skip it until setFirstLayout(true) is called
    // again.
    firstLayout_ = false;
    QWidget* strip = containerView();
    // Called for its side effect: the label is created with the strip, even if no title has
    // arrived yet.
    titleLabel();
    // The earlier constraints carry the old insets, so they have to go before new ones are added;
    // otherwise both sets would apply at once.
    Layout::removeConstraints(strip);
    Layout::removeConstraints(pagerView());
    Layout::equal(strip, A::left, this, A::left);
    Layout::equal(strip, A::right, this, A::right);
    Layout::equal(strip, A::height, kStripHeight);
    // With a top inset of 47 the strip runs from 47 to 99 and the pager starts at 99. In a view
    // 844 high with a bottom inset of 34, the pager ends at 810 and is 711 high.
    Layout::equal(strip, A::top, this, A::top, safeAreaInsets.top());
    Layout::equal(pagerView(), A::top, strip, A::bottom);
    Layout::equal(pagerView(), A::left, this, A::left);
    Layout::equal(pagerView(), A::right, this, A::right);
    Layout::equal(pagerView(), A::bottom, this, A::bottom, -safeAreaInsets.bottom());
}
