// Drags over lists inside a pager: sideways ones turn the page, up-and-down ones scroll the
// list, short ones are taps; none is both.
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewCell.h"
#include "Platform/Widgets/CollectionViewDataSource.h"
#include "Platform/Widgets/CollectionViewDelegate.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include "support/PointerDrag.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace ui;

namespace {

constexpr int kWidth = 375;
constexpr int kHeight = 556;

struct RowModel : BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

class RowCell : public TableViewCell
{
public:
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
    int numberOfItems(CollectionView&, int) override { return 60; }
    CollectionViewCell* cellForItem(CollectionView& view, const IndexPath&) override
    {
        return view.dequeueReusableCell(QStringLiteral("tile"));
    }
    void didSelectItem(CollectionView&, const IndexPath& path) override { selected.push_back(path.row); }
    std::vector<int> selected;
};

// Three pages across: a table of rows, a vertical collection of tiles, a table again.
class Pager : public CollectionViewDataSource, public CollectionViewDelegate
{
public:
    Pager()
    {
        CollectionViewFlowLayout layout;
        layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::horizontal;
        layout.itemSize = QSizeF(kWidth, kHeight);
        layout.minimumLineSpacing = 0;
        layout.minimumInteritemSpacing = 0;
        view = std::make_unique<CollectionView>(layout);
        view->resize(kWidth, kHeight);
        view->setPagingEnabled(true);
        view->setBounces(false);
        view->registerCell(QStringLiteral("page"), [] { return new PageCell; });

        for (auto* table : { &firstTable, &lastTable }) {
            *table = new TableView(TableView::Style::plain);
            managers.push_back(std::make_unique<TableViewManager>(*table));
            TableViewManager& manager = *managers.back();
            manager.registerCell<RowCell, RowModel>();
            manager.setRowHeight<RowModel>(50);
            auto storage = std::make_shared<MemoryStorage>();
            std::vector<ViewModelPtr> rows;
            for (int i = 0; i < 100; ++i) {
                rows.push_back(std::make_shared<RowModel>(QString::number(i)));
            }
            storage->setItems(rows);
            manager.setStorage(storage);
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
        view.reset();
    }

    int numberOfItems(CollectionView&, int) override { return 3; }
    CollectionViewCell* cellForItem(CollectionView& collection, const IndexPath& path) override
    {
        auto* cell = static_cast<PageCell*>(collection.dequeueReusableCell(QStringLiteral("page")));
        QWidget* pages[] = { firstTable, tiles, lastTable };
        cell->showPage(pages[path.row]);
        return cell;
    }

    // The page at rest.
    int page() const { return int(std::lround(view->contentOffset().x() / kWidth)); }
    void turnTo(int index)
    {
        view->setContentOffset(QPointF(index * kWidth, 0));
        firstTable->setContentOffset(QPointF(0, 0));
        tiles->setContentOffset(QPointF(0, 0));
        rowTaps.clear();
        tileTaps.selected.clear();
    }

    std::unique_ptr<CollectionView> view;
    std::vector<std::unique_ptr<TableViewManager>> managers;
    TableView* firstTable = nullptr;
    TableView* lastTable = nullptr;
    CollectionView* tiles = nullptr;
    std::vector<int> rowTaps;
    Tiles tileTaps;
};

using testinput::Pointer;

} // namespace

TEST(NestedDrag, SidewaysTurnsThePageUpAndDownScrollsTheListAndOnlyAStillPressTaps)
{
    struct Case {
        const char* name;
        int startPage;
        QPoint from;
        QPoint to;
        int page;         // where the pager comes to rest
        qreal listOffset; // how far the list under the press scrolled
        int taps;
    };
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
    for (const Pointer pointer : { Pointer::mouse, Pointer::touch }) {
        Pager pager;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pointer == Pointer::mouse ? " (mouse)" : " (touch)"));
            pager.turnTo(c.startPage);
            testinput::drag(pager.view.get(), pointer, c.from, c.to);
            QTRY_VERIFY(!pager.view->isDecelerating());
            EXPECT_EQ(pager.page(), c.page);
            EXPECT_EQ(pager.view->contentOffset().x(), c.page * kWidth) << "at rest on a whole page";
            const qreal listOffset = c.startPage == 0 ? pager.firstTable->contentOffset().y()
                                                      : pager.tiles->contentOffset().y();
            EXPECT_EQ(listOffset, c.listOffset);
            EXPECT_EQ(int(pager.rowTaps.size() + pager.tileTaps.selected.size()), c.taps);
        }
    }
}
