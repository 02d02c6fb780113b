/*
 * Paints the tab's dark blue ground and lays one lazily built pager over it, first at the view's
 * full size and then, from the first layout pass on, pinned inside the safe area.
 */
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsView.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"

#include <QPalette>

using ui::Layout;
using A = ui::LayoutAttribute;

MarketsView::MarketsView(QWidget* parent)
    : QWidget(parent)
{
    resize(ui::Screen::main().bounds().toSize());
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, colorFromHex(QStringLiteral("#141e55")));
    setPalette(colors);
}

PagerView* MarketsView::pagerView()
{
    if (!pagerView_) {
        pagerView_ = new PagerView(this);
        pagerView_->setGeometry(rect());
    }
    return pagerView_;
}

void MarketsView::makeConstraintsIfNeeded(const QMargins& safeAreaInsets)
{
    // Later calls end here, so the constraints are not added twice and insets that change after
    // the first layout do not move the pager.
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    Layout::equal(pagerView(), A::left, this, A::left);
    Layout::equal(pagerView(), A::right, this, A::right);
    Layout::equal(pagerView(), A::top, this, A::top, safeAreaInsets.top());
    Layout::equal(pagerView(), A::bottom, this, A::bottom, -safeAreaInsets.bottom());
}
