/*
 * Joins the title row and the page collection and keeps them on the same page. setItems fills both
 * and installs the size and tap callbacks. A tap goes through selectPage, which asks
 * canScrollToIndex_, selects the button, scrolls and records the page. A finished swipe arrives
 * from the controller and only selects the button and records the page, as the collection is
 * already there. Both paths end in setCurrentPage, which notifies the owner. The constraints are
 * set once, by the first layout pass.
 */
#include "Library/UI/ReusableViews/Pager/PagerView.h"

#include "Library/UI/ReusableViews/Pager/PagerButtonsView.h"
#include "Library/UI/ReusableViews/Pager/PagerCollectionController.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Layout.h"

#include <QPointer>

namespace {
using A = ui::LayoutAttribute;
using ui::Layout;
} // namespace

PagerView::PagerView(QWidget* parent)
    : QWidget(parent)
    , controller_(std::make_unique<PagerCollectionController>())
{
    controller_->configure(collectionView());
    Layout::setFirstLayoutHook(this, [this] { layoutOnce(); });
}

PagerView::~PagerView()
{
    // The page views belong to their makers: out of the cells before Qt deletes the cells.
    for (const PagerItemModel& item : controller_->items()) {
        // A page view that has been moved elsewhere in the meantime is left alone.
        if (item.containerView && isAncestorOf(item.containerView)) {
            Layout::removeConstraints(item.containerView);
            item.containerView->setParent(nullptr);
        }
    }
    // The controller is a member and is destroyed before the QWidget base deletes the collection,
    // so the collection lets go of it here.
    collectionView_->setDataSource(nullptr);
    collectionView_->setDelegate(nullptr);
}

PagerButtonsView* PagerView::buttonsView()
{
    if (!buttonsView_) {
        buttonsView_ = new PagerButtonsView(this);
        buttonsView_->show();
    }
    return buttonsView_;
}

ui::CollectionView* PagerView::collectionView()
{
    if (!collectionView_) {
        ui::CollectionViewFlowLayout flow;
        flow.scrollDirection = ui::CollectionViewFlowLayout::ScrollDirection::horizontal;
        flow.minimumLineSpacing = 0;
        flow.minimumInteritemSpacing = 0;
        flow.sectionInset = {};
        collectionView_ = new ui::CollectionView(flow, this);
        collectionView_->setBackgroundColor(Qt::white);
        collectionView_->setShowsScrollIndicators(false);
        collectionView_->setPagingEnabled(true);
        collectionView_->setAlwaysBounceVertical(true);
        // Swiping stays off until setSwipeEnabled(true); selectPage scrolls by code.
        collectionView_->setScrollEnabled(false);
        collectionView_->show();
    }
    return collectionView_;
}

void PagerView::setItems(const std::vector<PagerItemModel>& items)
{
    std::vector<QString> titles;
    titles.reserve(items.size());
    for (const PagerItemModel& item : items) {
        titles.push_back(item.title);
    }
    buttonsView()->setTitles(titles);

    controller_->setItems(items);
    // Set directly, not through setCurrentPage, so new items do not trigger onPageChanged_. It
    // matches the first button, which setTitles has just selected.
    currentPage_ = 0;
    collectionView()->reloadData();

    QPointer<PagerView> self(this);
    // The size is worked out on each call, so it follows the pager's current frame. A pager of 320
    // by 500 gives pages of 320 by 456 under a row of buttons, and 320 by 500 for a single page,
    // which has no row. While there is no room the answer is 0 by 0, which also makes the
    // controller ignore a swipe's end.
    controller_->setItemSizeBlock([self]() -> QSizeF {
        if (!self) {
            return QSizeF(0, 0);
        }
        const QRectF frame = Layout::frame(self);
        const qreal height = self->buttonsView()->buttons().size() == 1 ? frame.height()
                                                                        : frame.height() - kButtonsHeight;
        if (frame.width() <= 0 || height <= 0) {
            return QSizeF(0, 0);
        }
        return QSizeF(frame.width(), height);
    });
    buttonsView()->setOnButtonSelected([self](int index) {
        if (self) {
            self->selectPage(index);
        }
    });
}

void PagerView::setSwipeEnabled(bool enabled)
{
    if (enabled) {
        QPointer<PagerView> self(this);
        // Does not ask canScrollToIndex_, since the page has already moved.
        controller_->setWillDisplayItemAtIndex([self](int index) {
            if (self) {
                self->buttonsView()->selectButton(index);
                self->setCurrentPage(index);
            }
        });
    } else {
        controller_->setWillDisplayItemAtIndex(nullptr);
    }
    collectionView()->setBounces(!enabled);
    collectionView()->setAlwaysBounceVertical(!enabled);
    collectionView()->setScrollEnabled(enabled);
}

void PagerView::selectPage(int index)
{
    // Refusal comes before anything changes, so the button, the scroll position and currentPage_
    // stay in step.
    if (canScrollToIndex_ && !canScrollToIndex_(index)) {
        return;
    }
    buttonsView()->selectButton(index);
    // A page is as wide as the pager: its left edge is where the page shows. (Centring it would
    // read the width of a page collection not laid out yet when an owner picks a page before the
    // first layout pass, and leave the pages that far off once they are laid out.)
    collectionView()->scrollToItem(ui::IndexPath { 0, index }, ui::CollectionView::ScrollPosition::left, true);
    setCurrentPage(index);
}

void PagerView::setCurrentPage(int index)
{
    // Choosing the current page again, or an index without a page, notifies nobody.
    if (index == currentPage_ || index < 0 || index >= int(controller_->items().size())) {
        return;
    }
    // Stored before the handler runs, so that the handler reads the new page from currentPage(),
    // and selecting the same page from within it does not notify again.
    currentPage_ = index;
    if (onPageChanged_) {
        onPageChanged_(index);
    }
}

void PagerView::layoutOnce()
{
    if (!firstLayout_) {
        return;
    }
    firstLayout_ = false;
    PagerButtonsView* row = buttonsView();
    Layout::removeConstraints(row);
    Layout::equal(row, A::top, this, A::top);
    Layout::equal(row, A::left, this, A::left);
    Layout::equal(row, A::right, this, A::right);
    // Must use the same rule as the item size block: 0 for a single page, otherwise 44. If the two
    // differed, the pages would not fit the space left under the row.
    Layout::equal(row, A::height, row->buttons().size() == 1 ? 0 : kButtonsHeight);

    ui::CollectionView* pages = collectionView();
    Layout::removeConstraints(pages);
    // Hung from the row's bottom edge, so a row of height 0 lets the pages start at the top of the
    // pager.
    Layout::equal(pages, A::top, row, A::bottom);
    Layout::equal(pages, A::left, this, A::left);
    Layout::equal(pages, A::right, this, A::right);
    Layout::equal(pages, A::bottom, this, A::bottom);
}
