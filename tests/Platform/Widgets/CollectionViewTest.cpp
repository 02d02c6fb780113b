/*
 * Exercises CollectionView directly, without a manager: flow layout, cell reuse, taps, paging,
 * bouncing and scrolling by code. Items serves as both data source and delegate; it hands out
 * numbered cells and records selections and the offsets at which movements end. Tests build the
 * view, attach an Items, call reloadData and then send mouse events or set offsets. Movements that
 * finish later are awaited with the QTRY macros, which keep the event loop running.
 */
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewCell.h"
#include "Platform/Widgets/CollectionViewDataSource.h"
#include "Platform/Widgets/CollectionViewDelegate.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace ui;

namespace {

class NumberCell : public CollectionViewCell
{
public:
    NumberCell() { label = new QLabel(contentView()); }
    QLabel* label;
};

// A data source of numbered items that records what the view tells its delegate.
class Items : public CollectionViewDataSource, public CollectionViewDelegate
{
public:
    // Registers the cell and attaches itself but loads nothing. Tests call reloadData once the
    // view has its size and settings.
    explicit Items(CollectionView& view, int itemCount)
        : count(itemCount)
    {
        view.registerCell(QStringLiteral("number"), [] { return new NumberCell; });
        view.setDataSource(this);
        view.setDelegate(this);
    }
    // The section is ignored: each one would have the same number of items.
    int numberOfItems(CollectionView&, int) override { return count; }
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& path) override
    {
        // The cast relies on the factory registered under this name, which makes nothing but
        // NumberCell.
        auto* cell = static_cast<NumberCell*>(view.dequeueReusableCell(QStringLiteral("number")));
        // Set on each call, since a reused cell still shows the number of its former item.
        cell->label->setText(QString::number(path.row));
        return cell;
    }
    void didSelectItem(CollectionView&, const IndexPath& path) override { selected.push_back(path.row); }
    // Kept apart from the animation list below, so that a test can tell a swipe coming to rest
    // from a scroll started by code.
    void didEndDecelerating(CollectionView& view) override { restedAt.push_back(view.contentOffset()); }
    void didEndScrollingAnimation(CollectionView& view) override { animationEndedAt.push_back(view.contentOffset()); }

    // Read whenever the view asks; a test changes it and calls reloadData to shrink the content.
    int count;
    std::vector<int> selected;
    std::vector<QPointF> restedAt;
    std::vector<QPointF> animationEndedAt;
};

QString shownNumber(CollectionViewCell* cell)
{
    return cell ? static_cast<NumberCell*>(cell)->label->text() : QString();
}

// A drag in viewport coordinates with a few intermediate moves.
void drag(CollectionView& view, QPoint from, QPoint to)
{
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) {
        // Multiplying before dividing makes the last move land exactly on the end point. From 300
        // to 100 the moves go to 250, 200, 150 and 100.
        QTest::mouseMove(view.viewport(), from + (to - from) * i / 4);
    }
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
}

// One item is as large as the views that use this layout and there is no spacing, so page n starts
// at offset n * 375.
CollectionViewFlowLayout pagerLayout()
{
    CollectionViewFlowLayout layout;
    layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::horizontal;
    layout.itemSize = QSizeF(375, 556);
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    return layout;
}

} // namespace

TEST(CollectionViewTest, VerticalFlowWrapsItemsIntoRowsAndReusesCells)
{
    CollectionViewFlowLayout layout;
    layout.itemSize = QSizeF(100, 40);
    layout.minimumInteritemSpacing = 10;
    layout.minimumLineSpacing = 5;
    layout.sectionInset = QMarginsF(10, 0, 10, 0);
    CollectionView view(layout);
    view.resize(340, 200);
    view.show();
    Items items(view, 300);
    view.reloadData();

    // Three items of 100 with 10 between fit in 340 less the insets of 10.
    EXPECT_EQ(view.frameForItem({ 0, 2 }), QRectF(230, 0, 100, 40));
    // The third item starts at 10 + 2 * 110 = 230 and ends at 330, the right inset, so the fourth
    // wraps to the next line, 40 + 5 further down.
    EXPECT_EQ(view.frameForItem({ 0, 3 }), QRectF(10, 45, 100, 40));
    EXPECT_EQ(view.contentSize().height(), 100 * 45 - 5);

    int largest = 0;
    // Steps of 33 are shorter than the line pitch of 45, so lines are cut at changing heights. The
    // last steps go past the largest offset, 4495 - 200 = 4295, and the last item must still be in
    // view.
    for (int y = 0; y < 4500; y += 33) {
        view.setContentOffset(QPointF(0, y));
        largest = std::max(largest, view.cellWidgetCount());
    }
    // The division is in whole numbers: 4 lines plus 2 cut ones, times 3, plus one spare line make
    // 21 widgets at most for 300 items.
    EXPECT_LE(largest, 3 * (200 / 45 + 2) + 3);
    EXPECT_EQ(shownNumber(view.cellForItem({ 0, 299 })), QStringLiteral("299"));
}

// A given number of items per line share the line in whole points, the spacing between them,
// end on the line's end and wrap after the last; the item size gives only their height.
TEST(CollectionViewTest, ItemsPerLineShareTheLineExactly)
{
    // Edges are rounded, not widths, so rounding errors don't add up. For 187 by four the edges
    // 46.75, 93.5 and 140.25 become 47, 94 and 140, which gives widths of 47, 47, 46 and 47.
    const struct {
        int width;
        int perLine;
        qreal spacing;
        qreal inset;
        std::vector<qreal> lefts; // of the first line's items, then the line's end
    } cases[] = {
        { 187, 4, 0, 0, { 0, 47, 94, 140, 187 } },
        { 406, 4, 0, 0, { 0, 102, 203, 305, 406 } },
        { 343, 3, 0, 0, { 0, 114, 229, 343 } },
        { 100, 1, 0, 0, { 0, 100 } },
        { 100, 7, 0, 0, { 0, 14, 29, 43, 57, 71, 86, 100 } },
        // Spacing and insets: 80 points shared by three, 5 between.
        { 100, 3, 5, 10, { 10, 38, 67, 90 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, " << c.perLine << " a line");
        CollectionViewFlowLayout layout;
        // Wider than any line in the table, so a width taken from here would show at once.
        layout.itemSize = QSizeF(1000, 30);
        layout.itemsPerLine = c.perLine;
        layout.minimumInteritemSpacing = c.spacing;
        layout.minimumLineSpacing = 2;
        layout.sectionInset = QMarginsF(c.inset, 0, c.inset, 0);
        CollectionView view(layout);
        view.resize(c.width, 100);
        view.show();
        // One item more than fits a line, to see it wrap.
        Items items(view, c.perLine + 1);
        view.reloadData();

        for (int i = 0; i < c.perLine; ++i) {
            // An item ends one spacing before the next one's left edge; the last ends on the
            // line's end. In the spaced case these are 10 to 33, 38 to 62 and 67 to 90.
            const qreal right = std::size_t(i + 2) < c.lefts.size() ? c.lefts[std::size_t(i + 1)] - c.spacing
                                                                    : c.lefts.back();
            EXPECT_EQ(view.frameForItem({ 0, i }),
                      QRectF(c.lefts[std::size_t(i)], 0, right - c.lefts[std::size_t(i)], 30))
                << i;
        }
        EXPECT_EQ(view.frameForItem({ 0, c.perLine }).topLeft(), QPointF(c.inset, 32)) << "the next item starts a line";
    }
}

TEST(CollectionViewTest, TapSelectsTheItemUnderThePointer)
{
    CollectionViewFlowLayout layout;
    layout.itemSize = QSizeF(93.75, 44); // four tabs across 375
    layout.minimumInteritemSpacing = 0;
    CollectionView view(layout);
    view.resize(375, 44);
    view.setScrollEnabled(false);
    view.show();
    Items items(view, 4);
    view.reloadData();

    // The click goes to the cell's content and not to the viewport, so the view must also get
    // presses that land on a child. The point is in the cell's own coordinates.
    QTest::mouseClick(view.cellForItem({ 0, 2 })->contentView(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(items.selected, std::vector<int> { 2 });
    EXPECT_EQ(view.indexPathForSelectedItem(), (IndexPath { 0, 2 }));
    EXPECT_TRUE(view.cellForItem({ 0, 2 })->isSelected());

    // With scrolling off a drag neither scrolls nor selects.
    drag(view, QPoint(300, 20), QPoint(100, 20));
    EXPECT_EQ(view.contentOffset(), QPointF(0, 0));
    EXPECT_EQ(items.selected.size(), 1u);
}

TEST(CollectionViewTest, HorizontalPagingSnapsADragToWholePages)
{
    CollectionView view(pagerLayout());
    view.resize(375, 556);
    view.setPagingEnabled(true);
    view.setBounces(false);
    view.show();
    Items items(view, 3);
    view.reloadData();
    EXPECT_EQ(view.contentSize(), QSizeF(3 * 375, 556));

    struct Case {
        int from;
        int to;
        qreal page;
    };
    // Each drag starts from the page where the one before came to rest: 0 to 1, stay at 1, on to
    // 2, stay at 2, back to 1. A drag of 200 turns the page, one of 40 doesn't.
    const Case cases[] = {
        { 300, 100, 1 },                  // far enough: next page
        { 300, 260, 1 },                  // too short: back to where it was
        { 300, 100, 2 }, { 300, 100, 2 }, // no page after the last
        { 100, 300, 1 },                  // to the right: previous page
    };
    for (const Case& c : cases) {
        drag(view, QPoint(c.from, 200), QPoint(c.to, 200));
        QTRY_VERIFY(!view.isDecelerating());
        EXPECT_EQ(view.contentOffset(), QPointF(c.page * 375, 0));
        ASSERT_FALSE(items.restedAt.empty());
        EXPECT_EQ(items.restedAt.back(), QPointF(c.page * 375, 0)) << "told where the swipe came to rest";
    }
    // One report for each drag, including those that ended on the page they started from.
    EXPECT_EQ(items.restedAt.size(), std::size(cases));
    EXPECT_EQ(shownNumber(view.cellForItem({ 0, 1 })), QStringLiteral("1"));
    // At rest exactly on a page, the neighbours only touch the view's edges and don't count as
    // visible.
    EXPECT_EQ(view.visibleCells().size(), 1u);
}

TEST(CollectionViewTest, BouncingLetsADragPassTheEndAndSpringBack)
{
    CollectionView view(pagerLayout());
    view.resize(375, 556);
    view.setPagingEnabled(true);
    view.show();
    Items items(view, 2);
    view.reloadData();

    // The view springs back by itself, so the offset past the start is caught from the signal
    // while it lasts.
    qreal lowest = 0;
    QObject::connect(&view, &CollectionView::scrolled, [&] { lowest = std::min(lowest, view.contentOffset().x()); });
    drag(view, QPoint(100, 200), QPoint(150, 200));
    EXPECT_LT(lowest, 0);
    QTRY_COMPARE(view.contentOffset(), QPointF(0, 0));

    view.setBounces(false);
    // The connection is still active, so the low mark of the first drag has to be cleared.
    lowest = 0;
    drag(view, QPoint(100, 200), QPoint(150, 200));
    QTRY_VERIFY(!view.isDecelerating());
    EXPECT_EQ(lowest, 0);
}

TEST(CollectionViewTest, ScrollToItemCentresItWithOrWithoutAnimation)
{
    CollectionView view(pagerLayout());
    view.resize(375, 556);
    view.setScrollEnabled(false);
    view.show();
    Items items(view, 3);
    view.reloadData();

    // An item fills the view, so centring item 2 means offset 2 * 375. Switching scrolling off
    // stops drags, not scrolls by code.
    view.scrollToItem({ 0, 2 }, CollectionView::ScrollPosition::centeredHorizontally, false);
    EXPECT_EQ(view.contentOffset(), QPointF(750, 0));
    EXPECT_TRUE(items.animationEndedAt.empty());

    view.scrollToItem({ 0, 1 }, CollectionView::ScrollPosition::centeredHorizontally, true);
    QTRY_COMPARE(items.animationEndedAt.size(), 1u);
    EXPECT_EQ(view.contentOffset(), QPointF(375, 0));
    EXPECT_TRUE(items.restedAt.empty()) << "a scroll by code is no deceleration";
}

TEST(CollectionViewTest, ReloadFollowsTheDataSourceAndKeepsTheOffsetInRange)
{
    CollectionView view(pagerLayout());
    view.resize(375, 556);
    view.show();
    Items items(view, 3);
    view.reloadData();
    view.setContentOffset(QPointF(750, 0));
    // The content shrinks from 1125 to 375 points, the width of the view, which leaves 0 as the
    // only offset in range.
    items.count = 1;
    view.reloadData();
    EXPECT_EQ(view.contentOffset(), QPointF(0, 0)) << "no offset beyond the content that is left";
    EXPECT_EQ(shownNumber(view.cellForItem({ 0, 0 })), QStringLiteral("0"));
    EXPECT_EQ(view.numberOfItems(0), 1);
}

TEST(CollectionViewTest, ItemsMadeWhileARenderSendsAHiddenCollectionItsResizeArePaintedOnceShown)
{
    QWidget page;
    page.resize(340, 200);
    CollectionViewFlowLayout layout;
    layout.itemSize = QSizeF(100, 40);
    auto* view = new CollectionView(layout, &page);
    view->hide();
    // There is no reloadData in this test: the cells are to be made by the resize that the render
    // delivers.
    Items items(*view, 6);
    page.show();
    view->resize(340, 200);
    // The hidden collection gets its pending resize from the render, with updates off for a moment.
    QImage picture(page.size(), QImage::Format_ARGB32);
    page.render(&picture);
    view->show();
    QCoreApplication::sendPostedEvents();
    // All six must exist, or the loop below would pass without checking them.
    ASSERT_EQ(view->visibleCells().size(), 6u);
    for (CollectionViewCell* cell : view->visibleCells()) {
        EXPECT_TRUE(cell->updatesEnabled()) << "a cell with updates off is never painted";
    }
}
