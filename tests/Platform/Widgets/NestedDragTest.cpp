// Drags and wheel turns over lists inside a pager: sideways ones turn the page, up-and-down ones
// scroll the list (or nothing, where it has nothing more to scroll), short drags are taps; none
// is both.
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewCell.h"
#include "Platform/Widgets/CollectionViewDataSource.h"
#include "Platform/Widgets/CollectionViewDelegate.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include "support/PointerDrag.h"
#include "support/WheelInput.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace ui;

namespace {

// The width of the pager and of a page alike. With no spacing between pages, page n rests at
// offset n * 375, so page 2 rests at 750.
constexpr int kWidth = 375;
constexpr int kHeight = 556;

struct RowModel : BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

class RowCell : public TableViewCell
{
public:
    // The label is a child of the cell's content view, so Qt deletes it along with the cell.
    RowCell() { label = new QLabel(contentView()); }
    void update(const std::shared_ptr<RowModel>& model) { label->setText(model->item); }
    QLabel* label = nullptr;
};

// A cell that shows whichever page widget it is given.
class PageCell : public CollectionViewCell
{
public:
    void showPage(QWidget* page)
    {
        // Takes the page away from the pager or from the cell that held it before. Changing the
        // parent hides a widget in Qt, so the show() below is needed even for a page that was
        // visible.
        page->setParent(contentView());
        page->setGeometry(0, 0, kWidth, kHeight);
        page->show();
    }
};

class TileCell : public CollectionViewCell
{
};

// The tiles of the second page; records its taps.
class Tiles : public CollectionViewDataSource, public CollectionViewDelegate
{
public:
    // Enough to scroll: two tiles of 170 and a gap of 10 fit across 375, which makes 30 lines, 30
    // * 120 + 29 * 10 = 3890 pixels high against a page of 556.
    int numberOfItems(CollectionView&, int) override { return 60; }
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath&) override
    {
        return view.dequeueReusableCell(QStringLiteral("tile"));
    }
    void didSelectItem(CollectionView&, const IndexPath& path) override { selected.push_back(path.row); }
    std::vector<int> selected;
};

// Four pages across: a table of rows, a vertical collection of tiles, a table again, a text with
// nothing to scroll.
class Pager : public CollectionViewDataSource, public CollectionViewDelegate
{
public:
    Pager()
    {
        CollectionViewFlowLayout layout;
        layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::horizontal;
        // An item fills the view exactly and both spacings are zero, so page boundaries fall on
        // whole multiples of kWidth. Any spacing would shift the later pages and break page() and
        // the checks for a whole page.
        layout.itemSize = QSizeF(kWidth, kHeight);
        layout.minimumLineSpacing = 0;
        layout.minimumInteritemSpacing = 0;
        view = std::make_unique<CollectionView>(layout);
        view->resize(kWidth, kHeight);
        view->setPagingEnabled(true);
        view->setBounces(false);
        view->registerCell(QStringLiteral("page"), [] { return new PageCell; });

        // Loops over the addresses of the two members so that the body can fill them in. Both
        // tables report their taps into the same rowTaps.
        for (auto* table : { &firstTable, &lastTable }) {
            *table = new TableView(TableView::Style::plain);
            managers.push_back(std::make_unique<TableViewManager>(*table));
            TableViewManager& manager = *managers.back();
            manager.registerCell<RowCell, RowModel>();
            // 100 rows of 50 make 5000 pixels, far more than a page holds. A press at y = 225 on
            // an unscrolled table lands in the middle of row 4 (200 to 250), so a few pixels of
            // movement stay on that row.
            manager.setRowHeight<RowModel>(50);
            auto storage = std::make_shared<MemoryStorage>();
            std::vector<ViewModelPtr> rows;
            for (int i = 0; i < 100; ++i) {
                rows.push_back(std::make_shared<RowModel>(QString::number(i)));
            }
            storage->setItems(rows);
            manager.setStorage(storage);
            // The handler keeps a bare pointer to this pager, so the managers must not outlive it.
            manager.setTapHandler<RowCell, RowModel>([this](RowCell&, const std::shared_ptr<RowModel>&,
                                                            const IndexPath& path) { rowTaps.push_back(path.row); });
        }
        CollectionViewFlowLayout tileLayout;
        tileLayout.itemSize = QSizeF(170, 120);
        tileLayout.minimumInteritemSpacing = 10;
        tileLayout.minimumLineSpacing = 10;
        tiles = new CollectionView(tileLayout);
        tiles->registerCell(QStringLiteral("tile"), [] { return new TileCell; });
        tiles->setDataSource(&tileTaps);
        tiles->setDelegate(&tileTaps);
        // A plain label, not a scroll area: the page on which an up-and-down turn finds no list to
        // move.
        text = new QLabel(QStringLiteral("Nothing to scroll"));
        // Each page goes into a cell when it first shows; until then it is the pager's.
        for (QWidget* page : std::initializer_list<QWidget*> { firstTable, tiles, lastTable, text }) {
            page->setParent(view.get());
            page->hide();
        }

        // Set last, because cellForItem() hands out the four page pointers and they must be filled
        // in before the first reload asks for cells.
        view->setDataSource(this);
        view->setDelegate(this);
        view->show();
        view->reloadData();
        tiles->reloadData();
    }
    ~Pager() override
    {
        // The pages live in the pager's cells; the managers go before their tables.
        managers.clear();
        // Done here and not left to the members' own destruction, which runs in reverse order:
        // tileTaps would go first, while the tiles inside the view still had it as their data
        // source and delegate.
        view.reset();
    }

    // Must match the length of the pages array in cellForItem(), which is indexed by row without a
    // check.
    int numberOfItems(CollectionView&, int) override { return 4; }
    CollectionViewCell* cellForItem(CollectionView& collection, const IndexPath& path) override
    {
        // The cast holds because the "page" identifier is registered with a factory that makes
        // PageCell objects.
        auto* cell = static_cast<PageCell*>(collection.dequeueReusableCell(QStringLiteral("page")));
        QWidget* pages[] = { firstTable, tiles, lastTable, text };
        cell->showPage(pages[path.row]);
        return cell;
    }

    // The page at rest.
    int page() const { return int(std::lround(view->contentOffset().x() / kWidth)); }
    // Puts the pager into a known state between cases that share it: the given page, the first two
    // lists at their top, no taps recorded. The last table keeps its offset, which no case reads.
    void turnTo(int index)
    {
        view->setContentOffset(QPointF(index * kWidth, 0));
        firstTable->setContentOffset(QPointF(0, 0));
        tiles->setContentOffset(QPointF(0, 0));
        rowTaps.clear();
        tileTaps.selected.clear();
    }

    // Owns the pages through Qt's parent chain; the raw pointers below only refer to them.
    std::unique_ptr<CollectionView> view;
    std::vector<std::unique_ptr<TableViewManager>> managers;
    TableView* firstTable = nullptr;
    TableView* lastTable = nullptr;
    CollectionView* tiles = nullptr;
    QLabel* text = nullptr;
    std::vector<int> rowTaps;
    Tiles tileTaps;
};

using testinput::Pointer;

} // namespace

TEST(NestedDrag, SidewaysTurnsThePageUpAndDownScrollsTheListAndOnlyAStillPressTaps)
{
    // One drag and what it must leave behind. The three results are checked together, so a drag
    // that both turns the page and scrolls the list fails its case.
    struct Case {
        const char* name;
        int startPage;
        QPoint from;
        QPoint to;
        int page;         // where the pager comes to rest
        qreal listOffset; // how far the list under the press scrolled
        int taps;
    };
    // Moving from x = 300 to 175 is 125 pixels, a third of 375, and turns one page; 40 pixels
    // falls back to the same page. The slanted drags test which axis wins: 125 across and 72 up or
    // down is about 30 degrees and turns the page, 87 across and 150 up is about 60 degrees and
    // scrolls the list by the full 150.
    const Case cases[] = {
        { "a third of the width to the left, over rows", 0, { 300, 200 }, { 175, 200 }, 1, 0, 0 },
        { "the same at thirty degrees", 0, { 300, 200 }, { 175, 272 }, 1, 0, 0 },
        { "too short a sideways drag", 0, { 300, 200 }, { 260, 200 }, 0, 0, 0 },
        { "to the right on the first page", 0, { 100, 200 }, { 300, 200 }, 0, 0, 0 },
        { "up over rows", 0, { 200, 400 }, { 190, 250 }, 0, 150, 0 },
        { "up at sixty degrees", 0, { 200, 400 }, { 113, 250 }, 0, 150, 0 },
        { "a press within the drag distance", 0, { 200, 225 }, { 204, 229 }, 0, 0, 1 },
        { "to the left over tiles", 1, { 300, 200 }, { 175, 200 }, 2, 0, 0 },
        { "to the right over tiles", 1, { 100, 200 }, { 225, 200 }, 0, 0, 0 },
        { "up over tiles", 1, { 200, 400 }, { 200, 300 }, 1, 100, 0 },
        { "a press on a tile", 1, { 80, 60 }, { 82, 58 }, 1, 0, 1 },
    };
    // Mouse and touch must give the same results, so both run the same table of cases, each with a
    // new pager.
    for (const Pointer pointer : { Pointer::mouse, Pointer::touch }) {
        Pager pager;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pointer == Pointer::mouse ? " (mouse)" : " (touch)"));
            pager.turnTo(c.startPage);
            testinput::drag(pager.view.get(), pointer, c.from, c.to);
            // The page may still be gliding when the drag returns; an offset read before it stops
            // would be somewhere between two pages.
            QTRY_VERIFY(!pager.view->isDecelerating());
            EXPECT_EQ(pager.page(), c.page);
            // page() rounds, so an offset of 300 would still count as page 1. This comparison
            // catches a pager that stops short.
            EXPECT_EQ(pager.view->contentOffset().x(), c.page * kWidth) << "at rest on a whole page";
            // Chosen by the page the drag started on, not the one it ended on: after a drag from
            // the tiles to page 2, it is the tiles that must not have moved.
            const qreal listOffset = c.startPage == 0 ? pager.firstTable->contentOffset().y()
                                                      : pager.tiles->contentOffset().y();
            EXPECT_EQ(listOffset, c.listOffset);
            // Adds up both lists, so a tap that reaches the wrong list is counted as well.
            EXPECT_EQ(int(pager.rowTaps.size() + pager.tileTaps.selected.size()), c.taps);
        }
    }
}

TEST(NestedDrag, TheWheelScrollsTheListUnderItAndOnlyASidewaysTurnOrSwipeTurnsThePage)
{
    // One wheel event. The angle is in Qt's eighths of a degree, the pixels are what touchpads
    // add, and a turn without a phase stands for an ordinary mouse wheel.
    struct Turn {
        QPoint angle;
        QPoint pixels;
        Qt::ScrollPhase phase = Qt::NoScrollPhase;
    };
    // Signs follow Qt's wheel deltas: negative y moves down the content, negative x moves to the
    // right.
    const Turn down { { 0, -testinput::kNotch }, {} };
    const Turn up { { 0, testinput::kNotch }, {} };
    const Turn right { { -testinput::kNotch, 0 }, {} };
    const Turn left { { testinput::kNotch, 0 }, {} };
    // A two-finger swipe to the right as a touchpad reports it, its coasting included.
    std::vector<Turn> swipe { { {}, {}, Qt::ScrollBegin } };
    // The updates add up to 8 * 40 = 320 pixels and the momentum below to 8 * 20 = 160. Together
    // that is 480, more than a page width of 375, yet the swipe cases expect exactly one page to
    // turn.
    for (int i = 0; i < 8; ++i) {
        swipe.push_back({ { -48, 0 }, { -40, 0 }, Qt::ScrollUpdate });
    }
    for (int i = 0; i < 8; ++i) {
        swipe.push_back({ { -24, 0 }, { -20, 0 }, Qt::ScrollMomentum });
    }
    swipe.push_back({ {}, {}, Qt::ScrollEnd });

    constexpr qreal kEnd = 1e6; // the list scrolled to its end first
    struct Case {
        const char* name;
        int startPage;
        qreal listStart;
        std::vector<Turn> turns;
        int page;       // where the pager comes to rest
        qreal listMove; // how far the list under the pointer scrolled down
    };
    // A notch moves the rows by 60 and the tiles by 40. Sideways notches count singly, so two go
    // from page 0 to page 2, and two halves of 60 add up to one page where a single half turns
    // none. At a list's end or top, further notches must leave both the list and the page alone.
    const Case cases[] = {
        { "a notch down over rows", 0, 0, { down }, 0, 60 },
        { "a notch up over rows at their top", 0, 0, { up }, 0, 0 },
        { "notches down over rows at their end", 0, kEnd, { down, down, down }, 0, 0 },
        { "mostly down, a little to the right, over rows", 0, 0, { { { -40, -120 }, {} } }, 0, 60 },
        { "a notch down over tiles", 1, 0, { down }, 1, 40 },
        { "notches down over tiles at their end", 1, kEnd, { down, down, down }, 1, 0 },
        { "notches up over tiles at their top", 1, 0, { up, up }, 1, 0 },
        { "notches down over nothing to scroll", 3, 0, { down, down }, 3, 0 },
        { "notches up over nothing to scroll", 3, 0, { up, up }, 3, 0 },
        { "a notch to the right over rows", 0, 0, { right }, 1, 0 },
        { "a notch to the left over tiles", 1, 0, { left }, 0, 0 },
        { "two notches to the right over rows", 0, 0, { right, right }, 2, 0 },
        { "a notch to the left over nothing to scroll", 3, 0, { left }, 2, 0 },
        { "a notch to the right on the last page", 3, 0, { right }, 3, 0 },
        { "half a notch to the right", 0, 0, { { { -60, 0 }, {} } }, 0, 0 },
        { "two halves of a notch to the right", 0, 0, { { { -60, 0 }, {} }, { { -60, 0 }, {} } }, 1, 0 },
        { "a touchpad swipe to the right over rows", 0, 0, swipe, 1, 0 },
        { "a touchpad swipe to the right over tiles", 1, 0, swipe, 2, 0 },
        { "a swipe in pixels alone", 0, 0, { { {}, { -100, 0 }, Qt::ScrollUpdate }, { {}, {}, Qt::ScrollEnd } }, 1, 0 },
    };
    // Gives the vertical offset of either kind of list. qobject_cast passes null through, so the
    // page without a list reports 0.
    const auto offsetOf = [](QAbstractScrollArea* list) {
        if (auto* table = qobject_cast<TableView*>(list)) {
            return table->contentOffset().y();
        }
        auto* collection = qobject_cast<CollectionView*>(list);
        return collection ? collection->contentOffset().y() : 0.0;
    };
    const QPoint at(200, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pager pager; // a pager of its own: no part of a turn is left over from an earlier case
        CollectionView* pages = pager.view.get();
        pager.turnTo(c.startPage);
        // Same order as the pages in cellForItem(), with null for the label, which has no offset
        // to read.
        QAbstractScrollArea* const lists[] = { pager.firstTable, pager.tiles, pager.lastTable, nullptr };
        QAbstractScrollArea* list = lists[c.startPage];
        if (auto* table = qobject_cast<TableView*>(list)) {
            table->setContentOffset(QPointF(0, c.listStart));
        } else if (list) {
            pager.tiles->setContentOffset(QPointF(0, c.listStart));
        }
        // Read back instead of taken from listStart, since kEnd is only a number far past the end.
        // The case then compares the distance moved: 0 for a list already at its end.
        const qreal start = offsetOf(list);
        for (const Turn& turn : c.turns) {
            testinput::wheel(pages, at, turn.angle, turn.pixels, turn.phase);
        }
        // Waits once, after the last turn, so two sideways notches must add up even though the
        // test does not let the first come to rest.
        QTRY_VERIFY(!pages->isDecelerating());
        EXPECT_EQ(pager.page(), c.page);
        EXPECT_EQ(pages->contentOffset().x(), c.page * kWidth) << "at rest on a whole page";
        EXPECT_EQ(offsetOf(list) - start, c.listMove);
    }
}
