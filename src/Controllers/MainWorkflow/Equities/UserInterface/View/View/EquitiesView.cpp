/*
 * Fills the tab's root view with a pager that is created on first use. The pager starts with the
 * view's whole rectangle and is pinned between the insets at the first layout.
 */
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesView.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

EquitiesView::EquitiesView(QWidget* parent)
    : QWidget(parent)
{
    resize(ui::Screen::main().bounds().toSize());
    ui::ViewLook::of(this)->setBackgroundColor(colorFromHex(QStringLiteral("#141e55")));
}

PagerView* EquitiesView::pagerView()
{
    if (!pagerView_) {
        pagerView_ = new PagerView(this);
        pagerView_->setGeometry(rect());
        pagerView_->show();
    }
    return pagerView_;
}

void EquitiesView::makeConstraintsIfNeeded(const QMargins& safeAreaInsets)
{
    // Constraints are added once, so insets that change later do not move the pager.
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    Layout::equal(pagerView(), A::left, this, A::left);
    Layout::equal(pagerView(), A::right, this, A::right);
    Layout::equal(pagerView(), A::top, this, A::top, safeAreaInsets.top());
    // The bottom offset is negative to lift the edge: with insets of 40 above and 30 below, a view
    // 800 high gives the pager the span from 40 to 770.
    Layout::equal(pagerView(), A::bottom, this, A::bottom, -safeAreaInsets.bottom());
}
