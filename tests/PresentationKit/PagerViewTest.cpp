// The pager on real widgets offscreen: its button row, page sizes, taps, swipes and the borrowed
// page views.
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Library/UI/ReusableViews/Pager/PagerButtonsView.h"
#include "Library/UI/ReusableViews/Pager/PagerButtonsViewButton.h"
#include "Library/UI/ReusableViews/Pager/PagerCollectionCell.h"
#include "Library/UI/ReusableViews/Pager/PagerCollectionController.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace {

using ui::Layout;

// Page views made and owned by the test, as screens own theirs.
struct Pages {
    // The widgets have no parent when made, so the unique_ptr in views is their owner and the item
    // holds a plain pointer beside it. Growing the vectors moves the unique_ptrs but not the
    // widgets, so the pointers in items stay valid.
    explicit Pages(int count)
    {
        for (int i = 0; i < count; ++i) {
            views.push_back(std::make_unique<QWidget>());
            items.push_back({ QStringLiteral("Page %1").arg(i), views.back().get() });
        }
    }
    // The tests declare the pager before the pages, so at the end of a test these widgets go
    // first, perhaps while still children of a cell. A QWidget takes itself out of its parent when
    // destroyed, so the cell does not delete it a second time.
    std::vector<std::unique_ptr<QWidget>> views;
    std::vector<PagerItemModel> items;
};

// The size is set before the view is shown, then layout is forced and queued events are handled,
// so a test can read frames straight after this call.
void showLaidOut(QWidget& view, QSize size)
{
    view.resize(size);
    view.show();
    Layout::layoutIfNeeded(&view);
    testwait::drainPostedEvents();
}

// Gives one flag per button in row order. Comparing the whole vector checks the selected button
// and, at the same time, that no other button is selected with it.
std::vector<bool> selection(PagerView& pager)
{
    std::vector<bool> selected;
    for (const PagerButtonsViewButton* button : pager.buttonsView()->buttons()) {
        selected.push_back(button->isSelected());
    }
    return selected;
}

// Goes through a real click at the middle of the button, so the button's own click handling is
// tested too. The index is not checked here and must have a button, and the row must already be
// laid out.
void tapButton(PagerView& pager, int index)
{
    QTest::mouseClick(pager.buttonsView()->buttons()[std::size_t(index)], Qt::LeftButton);
}

// A drag across the pages with a few intermediate moves.
void swipe(PagerView& pager, QPoint from, QPoint to)
{
    QWidget* viewport = pager.collectionView()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // From x 300 to x 100 the moves land on 250, 200, 150 and 100. Multiplying before dividing
    // keeps these steps exact, and the release repeats the last point, so the finger has come to
    // rest on the target.
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseMove(viewport, from + (to - from) * i / 4);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

TEST(PagerView, ThreePagesShareTheRowAndFillTheRestOfTheHeight)
{
    PagerView pager;
    Pages pages(3);
    pager.setItems(pages.items);
    pager.setSwipeEnabled(true);
    showLaidOut(pager, QSize(375, 600));

    EXPECT_TRUE(pager.buttonsView()->isVisible());
    // The row takes 44 of the 600 in height, which leaves the 556 expected for the pages below.
    EXPECT_EQ(Layout::frame(pager.buttonsView()), QRectF(0, 0, 375, 44));
    const auto& buttons = pager.buttonsView()->buttons();
    ASSERT_EQ(buttons.size(), 3u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QRectF frame = Layout::frame(buttons[i]);
        // The row keeps 16 free on both sides: 375 - 32 = 343, a third of which is about 114.33,
        // so the buttons start at 16, 130.33 and 244.67. Thirds are not exact in binary, hence the
        // tolerance.
        EXPECT_NEAR(frame.width(), 343.0 / 3, 1e-9) << i;
        EXPECT_NEAR(frame.left(), 16 + double(i) * 343.0 / 3, 1e-9) << i;
        EXPECT_EQ(frame.height(), 44);
        EXPECT_EQ(buttons[i]->textLabel()->text(), QStringLiteral("Page %1").arg(i));
    }
    EXPECT_EQ(selection(pager), (std::vector<bool> { true, false, false }));
    EXPECT_EQ(Layout::frame(pager.collectionView()), QRectF(0, 44, 375, 556));
    // Pages lie side by side in content coordinates, so page 1 starts one page width to the right,
    // at 375.
    EXPECT_EQ(pager.collectionView()->frameForItem({ 0, 1 }), QRectF(375, 0, 375, 556));
    // The borrowed view itself must be resized to its page, not just the cell around it.
    EXPECT_EQ(pages.views[0]->size(), QSize(375, 556));
}

TEST(PagerView, OnePageHasNoButtonRowAndTheWholeHeight)
{
    PagerView pager;
    Pages pages(1);
    pager.setItems(pages.items);
    showLaidOut(pager, QSize(375, 600));

    EXPECT_FALSE(pager.buttonsView()->isVisible());
    // The row still exists but collapses to no height, so the pages begin at y 0 and get 600
    // instead of 556.
    EXPECT_EQ(Layout::frame(pager.buttonsView()).height(), 0);
    EXPECT_EQ(Layout::frame(pager.collectionView()), QRectF(0, 0, 375, 600));
    EXPECT_EQ(pages.views[0]->size(), QSize(375, 600));
}

TEST(PagerView, RefusedIndexChangesNothing)
{
    PagerView pager;
    Pages pages(3);
    pager.setItems(pages.items);
    std::vector<int> asked;
    // Notes each index it is asked about and refuses page 2 alone. It would allow 7, so the later
    // call with 7 is stopped by the missing page and not by this answer.
    pager.setCanScrollToIndex([&asked](int index) {
        asked.push_back(index);
        return index != 2;
    });
    showLaidOut(pager, QSize(375, 600));

    tapButton(pager, 2);
    pager.selectPage(2);
    // One entry per attempt: a tap and a call to selectPage both ask first, and neither asks
    // twice.
    EXPECT_EQ(asked, (std::vector<int> { 2, 2 }));
    EXPECT_EQ(selection(pager), (std::vector<bool> { true, false, false }));
    // An index without a page, allowed, changes nothing either.
    pager.selectPage(7);
    EXPECT_EQ(selection(pager), (std::vector<bool> { true, false, false }));
    EXPECT_FALSE(pager.collectionView()->isDecelerating());
    testwait::drainPostedEvents();
    // Read after the queued events are handled, so a scroll that was merely posted would show up
    // here as well.
    EXPECT_EQ(pager.collectionView()->contentOffset(), QPointF(0, 0));
}

TEST(PagerView, TapSelectsAtOnceThenScrolls)
{
    PagerView pager;
    Pages pages(3);
    pager.setItems(pages.items);
    pager.setSwipeEnabled(true);
    showLaidOut(pager, QSize(375, 600));

    tapButton(pager, 1);
    EXPECT_EQ(selection(pager), (std::vector<bool> { false, true, false }));
    // The button is marked while the pages have not moved yet; the offset reaches 375 later, when
    // the scroll has run.
    EXPECT_EQ(pager.collectionView()->contentOffset(), QPointF(0, 0));
    ASSERT_TRUE(testwait::waitUntil([&] { return pager.collectionView()->contentOffset() == QPointF(375, 0); }));
    // Checked again because the end of the scroll also touches the selection and must not move it
    // away from the tapped button.
    EXPECT_EQ(selection(pager), (std::vector<bool> { false, true, false }));
    EXPECT_EQ(pages.views[1]->isVisible(), true);
}

TEST(PagerView, SwipeEndingAtOffset750SelectsButton2)
{
    PagerView pager;
    Pages pages(3);
    pager.setItems(pages.items);
    pager.setSwipeEnabled(true);
    showLaidOut(pager, QSize(375, 600));
    EXPECT_TRUE(pager.collectionView()->isScrollEnabled());
    EXPECT_FALSE(pager.collectionView()->bounces());

    // Each drag covers 200 of the 375 page width, a little over half, and turns one page: 0 to
    // 375, then to 750, and 750 / 375 is button 2. The wait inside the loop matters, because a
    // second drag started in mid-scroll would begin from an offset between two pages.
    for (const qreal offset : { 375.0, 750.0 }) {
        swipe(pager, QPoint(300, 200), QPoint(100, 200));
        ASSERT_TRUE(testwait::waitUntil([&] {
            return !pager.collectionView()->isDecelerating() && pager.collectionView()->contentOffset().x() == offset;
        }));
    }
    // Waits instead of checking at once, so the test does not depend on the selection changing in
    // the same event that ends the scroll.
    ASSERT_TRUE(testwait::waitUntil([&] { return selection(pager) == std::vector<bool> { false, false, true }; }));
}

TEST(PagerView, WithSwipingOffOnlyButtonsChangeThePage)
{
    PagerView pager;
    Pages pages(3);
    pager.setItems(pages.items);
    pager.setSwipeEnabled(true);
    // Switched on and then off, so the test covers the way back and not merely the state of a new
    // pager.
    pager.setSwipeEnabled(false);
    showLaidOut(pager, QSize(375, 600));
    EXPECT_FALSE(pager.collectionView()->isScrollEnabled());
    // Bouncing goes the opposite way to swiping: off while swiping is on, and on again when
    // swiping is off.
    EXPECT_TRUE(pager.collectionView()->bounces());
    EXPECT_TRUE(pager.collectionView()->alwaysBounceVertical());

    // The same drag that turns a page in the swipe test.
    swipe(pager, QPoint(300, 200), QPoint(100, 200));
    testwait::drainPostedEvents();
    EXPECT_EQ(pager.collectionView()->contentOffset(), QPointF(0, 0));
    EXPECT_EQ(selection(pager), (std::vector<bool> { true, false, false }));

    // Switching off swipes stops the finger, not the pager's own scrolling, which here passes over
    // page 1 straight to 2 * 375 = 750.
    pager.selectPage(2);
    ASSERT_TRUE(testwait::waitUntil([&] { return pager.collectionView()->contentOffset() == QPointF(750, 0); }));
    EXPECT_EQ(selection(pager), (std::vector<bool> { false, false, true }));
}

TEST(PagerView, PageViewMovesBetweenRecycledCellsAndOutlivesThePager)
{
    auto pager = std::make_unique<PagerView>();
    Pages pages(3);
    pager->setItems(pages.items);
    showLaidOut(*pager, QSize(375, 600));
    // Belongs to the pager, so neither this pointer nor cellOf may be used after the reset below.
    ui::CollectionView* collection = pager->collectionView();

    auto cellOf = [&](int index) { return collection->cellForItem({ 0, index }); };
    ui::CollectionViewCell* firstCell = cellOf(0);
    ASSERT_TRUE(firstCell);
    EXPECT_EQ(pages.views[0]->parentWidget(), firstCell->contentView());

    // Page 2 takes a recycled cell, which gave page 0 back first.
    collection->setContentOffset(QPointF(750, 0));
    ASSERT_TRUE(cellOf(2));
    EXPECT_EQ(pages.views[2]->parentWidget(), cellOf(2)->contentView());
    // Page 0's view may have some other parent or none at this point; what counts is that no
    // visible cell still holds it.
    for (ui::CollectionViewCell* cell : collection->visibleCells()) {
        EXPECT_NE(pages.views[0]->parentWidget(), cell->contentView());
    }

    // Shown again: page 0 is in the content view of the cell that shows it now.
    collection->setContentOffset(QPointF(0, 0));
    ASSERT_TRUE(cellOf(0));
    EXPECT_EQ(pages.views[0]->parentWidget(), cellOf(0)->contentView());
    EXPECT_EQ(pages.views[0]->size(), QSize(375, 556));
    // Exactly one child: a recycled cell must not keep its earlier page's view beside the current
    // one.
    EXPECT_EQ(cellOf(0)->contentView()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);

    // A QPointer turns null when its widget is destroyed. A page view still inside a cell when the
    // pager goes would be deleted with that cell as its child, so each view must have been given
    // back, without a parent, before that.
    QPointer<QWidget> watched[] = { pages.views[0].get(), pages.views[1].get(), pages.views[2].get() };
    pager.reset();
    testwait::drainPostedEvents();
    for (const QPointer<QWidget>& view : watched) {
        ASSERT_TRUE(view);
        EXPECT_EQ(view->parentWidget(), nullptr);
    }
}

TEST(PagerCollectionController, SwipeEndReportsNothingWithoutAUsableWidth)
{
    PagerView pager;
    Pages pages(3);
    pager.setItems(pages.items);
    pager.setSwipeEnabled(true);
    std::vector<int> reported;
    pager.controller()->setWillDisplayItemAtIndex([&reported](int index) { reported.push_back(index); });

    // No width, so no page width to divide by.
    pager.resize(0, 600);
    // Called by hand, without a swipe, so that the end of a scroll can be tried at a width no real
    // drag could have.
    pager.controller()->didEndDecelerating(*pager.collectionView());
    EXPECT_TRUE(reported.empty());

    showLaidOut(pager, QSize(375, 600));
    pager.controller()->didEndDecelerating(*pager.collectionView());
    // Offset 0 / 375 is page 0. The single entry also shows that showing and laying out the pager
    // reported nothing by itself.
    EXPECT_EQ(reported, std::vector<int> { 0 });
}

} // namespace
