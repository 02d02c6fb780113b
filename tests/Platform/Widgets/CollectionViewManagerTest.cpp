/*
 * Drives a CollectionView through a CollectionViewManager fed by a MemoryStorage, and compares
 * what is on screen with what the storage holds. The fixture ties view models to cells and banners
 * by type. Tests change the storage, and the manager turns each change into moves, single binds or
 * a reload. The update overloads of the cell and the banner add to global counters, so a test can
 * tell how much was bound again. Geometry is checked in content coordinates for frames and in
 * viewport coordinates for widgets.
 */
#include "Platform/Widgets/CollectionViewManager.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ui;

namespace {

// The three models carry the same payload and differ only in type, because the manager picks the
// cell, the item size and the tap handler by that type.
struct TileModel : BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

struct WideTileModel : BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

struct BannerModel : BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

// Global because the manager creates the cells, so a test has no instance to ask beforehand. They
// run on across tests, so zero them just before the change to be measured.
int g_cellBinds = 0;
int g_headerBinds = 0;

class TileCell : public CollectionViewCell
{
public:
    TileCell() { label = new QLabel(contentView()); }
    void update(const std::shared_ptr<TileModel>& model)
    {
        ++g_cellBinds;
        label->setText(model->item);
    }
    void update(const std::shared_ptr<WideTileModel>& model)
    {
        ++g_cellBinds;
        label->setText(model->item);
    }
    QLabel* label = nullptr;
};

class Banner : public CollectionReusableView
{
public:
    Banner()
    {
        label = new QLabel(this);
        label->resize(200, 30);
    }
    void update(const std::shared_ptr<BannerModel>& model)
    {
        ++g_headerBinds;
        label->setText(model->item);
    }
    QLabel* label = nullptr;
};

// The texts are the numbers from the start value on: tiles(20, 100) gives "100" to "119", which
// can't be mistaken for the "0" to "19" of another section.
std::vector<ViewModelPtr> tiles(int count, int from = 0)
{
    std::vector<ViewModelPtr> result;
    for (int i = from; i < from + count; ++i) {
        result.push_back(std::make_shared<TileModel>(QString::number(i)));
    }
    return result;
}

QString shownText(CollectionViewCell* cell)
{
    // The unchecked cast holds because the fixture registers TileCell for both item models;
    // registering another cell class would break it.
    return cell ? static_cast<TileCell*>(cell)->label->text() : QString();
}

QString bannerText(CollectionReusableView* header)
{
    return header ? static_cast<Banner*>(header)->label->text() : QString();
}

// Four 80-point tiles to a row in 375 points, under a 70-point banner that stays at the top while
// its section scrolls.
CollectionViewFlowLayout tileLayout()
{
    // The insets leave 355 of the 375 points. Four tiles with three gaps need at least 335, a
    // fifth would need 420, so the rows hold four.
    CollectionViewFlowLayout layout;
    layout.itemSize = QSizeF(80, 80);
    layout.minimumInteritemSpacing = 5;
    layout.minimumLineSpacing = 5;
    layout.sectionInset = QMarginsF(10, 6, 10, 0);
    layout.sectionHeadersPinToVisibleBounds = true;
    return layout;
}

class CollectionViewManagerTest : public ::testing::Test
{
protected:
    CollectionViewManagerTest()
    {
        view.resize(375, 400);
        view.show();
        manager.registerCell<TileCell, TileModel>();
        manager.registerCell<TileCell, WideTileModel>();
        // Plain tiles have no size of their own here and take the layout's 80 x 80.
        manager.setItemSize<WideTileModel>(QSizeF(165, 80));
        manager.registerHeader<Banner, BannerModel>();
        // Only the height counts in a vertical layout: the tests expect banners 375 wide, not 355.
        manager.setHeaderReferenceSize<BannerModel>(QSizeF(355, 70));
        manager.setStorage(storage);
    }

    // Every visible cell shows the item of its place in the storage.
    void expectCellsShowTheStorage()
    {
        for (const IndexPath& path : view.indexPathsForVisibleItems()) {
            // Casting to the shared base accepts plain and wide tiles alike. A failed ASSERT
            // leaves only this helper, and the calling test goes on.
            const auto model = std::dynamic_pointer_cast<BaseViewModel<QString>>(storage->item(path));
            ASSERT_TRUE(model);
            EXPECT_EQ(shownText(view.cellForItem(path)), model->item);
            // Frames are in content coordinates. Less the scroll offset and rounded to whole
            // pixels they must match the cell widget's place in the viewport.
            const QRectF frame = view.frameForItem(path).translated(-view.contentOffset());
            EXPECT_EQ(view.cellForItem(path)->geometry(), frame.toRect());
        }
    }

    // Declared before the manager, which takes its address, and so destroyed after it.
    CollectionView view { tileLayout() };
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    CollectionViewManager manager { &view };
};

} // namespace

TEST_F(CollectionViewManagerTest, HeadersSitAboveTheInsetAndStayPinnedWhileTheirSectionScrolls)
{
    // Items and headers of both sections arrive as one batch. Header models are matched to
    // sections by their position in the list.
    storage->performUpdates([&] {
        storage->setItems(tiles(20), 0);
        storage->setItems(tiles(20, 100), 1);
        storage->setSectionHeaderModels({ std::make_shared<BannerModel>("A"), std::make_shared<BannerModel>("B") });
    });
    // As wide as the view, then the inset, then five rows of four tiles: the section ends at 496.
    EXPECT_EQ(view.frameForHeader(0), QRectF(0, 0, 375, 70));
    // 76 is the banner's 70 plus the top inset of 6. The next row follows 85 further down, a tile
    // and the line spacing.
    EXPECT_EQ(view.frameForItem({ 0, 0 }), QRectF(10, 76, 80, 80));
    EXPECT_EQ(view.frameForItem({ 0, 4 }), QRectF(10, 161, 80, 80));
    EXPECT_EQ(view.frameForHeader(1), QRectF(0, 496, 375, 70));
    EXPECT_EQ(view.frameForItem({ 1, 0 }), QRectF(10, 572, 80, 80));
    EXPECT_EQ(view.contentSize().height(), 572 + 5 * 85 - 5);

    struct Case {
        qreal offset;
        int headerA; // viewport y, or none
        int headerB;
    };
    // A marker well below any real position in the table, the lowest of which is -24.
    constexpr int none = -1000;
    // Banner A can go no lower than 496 - 70 = 426 in the content, so at offset 450 it stands at
    // 426 - 450 = -24 while B is at 496 - 450 = 46. The content is 992 high in a view of 400, so
    // 600 and 10000 both end at offset 592, where B is pinned.
    const Case cases[] = {
        { 0, 0, none },   { 200, 0, 296 }, // held at the top
        { 450, -24, 46 },                  // pushed up by the end of its section
        { 600, none, 0 }, { 10000, none, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        view.setContentOffset(QPointF(0, c.offset));
        for (const auto& [section, expected, text] :
             { std::tuple { 0, c.headerA, QStringLiteral("A") }, std::tuple { 1, c.headerB, QStringLiteral("B") } }) {
            CollectionReusableView* header = view.headerView(section);
            if (expected == none) {
                EXPECT_EQ(header, nullptr);
                continue;
            }
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->geometry(), QRect(0, expected, 375, 70));
            EXPECT_EQ(bannerText(header), text);
            // The header lies above the tiles it covers.
            QWidget* top = view.viewport()->childAt(QPoint(20, std::max(0, expected) + 5));
            // childAt returns the deepest widget, which may be the banner's label instead of the
            // banner. The probe is kept at y 5 or lower, so it stays on screen when the banner is
            // partly pushed out.
            EXPECT_TRUE(top == header || header->isAncestorOf(top));
        }
        expectCellsShowTheStorage();
    }

    // Without pinning the header scrolls with its section.
    CollectionViewFlowLayout layout = tileLayout();
    layout.sectionHeadersPinToVisibleBounds = false;
    view.setLayout(layout);
    view.setContentOffset(QPointF(0, 30));
    ASSERT_NE(view.headerView(0), nullptr);
    EXPECT_EQ(view.headerView(0)->y(), -30);
    // 200 is past the banner's height of 70, so its view is taken away and not just moved out of
    // sight.
    view.setContentOffset(QPointF(0, 200));
    EXPECT_EQ(view.headerView(0), nullptr);
}

TEST_F(CollectionViewManagerTest, EachStorageUpdateBindsOnlyWhatItConcerns)
{
    storage->setItems(tiles(30), 0);
    storage->setSectionHeaderModel(std::make_shared<BannerModel>("A"), 0);
    const int visible = int(view.indexPathsForVisibleItems().size());
    // The next row would start at 416, below the view's 400.
    ASSERT_EQ(visible, 16) << "rows at 76, 161, 246 and 331 show";

    struct Case {
        const char* name;
        std::function<void()> change;
        int cellBinds; // -1: a full reload
        int headerBinds;
    };
    // The cases build on each other: each starts from the storage the one before left behind.
    // Moves between visible places keep the bound cells. Item 29 comes from a row at 671, so it
    // needs one bind. The wide tile pushes its neighbours on but brings no new item into view, so
    // it too costs one.
    const Case cases[] = {
        { "one item reloaded",
          [&] {
              storage->reloadItem(storage->item({ 0, 3 }));
          },
          1, 0 },
        { "moved down on screen",
          [&] {
              storage->moveItem({ 0, 0 }, { 0, 6 });
          },
          0, 0 },
        { "moved up on screen",
          [&] {
              storage->moveItem({ 0, 9 }, { 0, 1 });
          },
          0, 0 },
        { "moved from off screen",
          [&] {
              storage->moveItem({ 0, 29 }, { 0, 2 });
          },
          1, 0 },
        { "header set again", [&] { storage->setSectionHeaderModel(std::make_shared<BannerModel>("B"), 0); }, 0, 1 },
        { "header provider",
          [&] { storage->setHeaderModelProvider([](int) { return std::make_shared<BannerModel>("P"); }); }, 0, 1 },
        { "one item replaced by a wider one",
          [&] {
              storage->replaceItem(storage->item({ 0, 5 }), std::make_shared<WideTileModel>("wide"));
          },
          1, 0 },
        { "item added", [&] { storage->addItem(std::make_shared<TileModel>("new")); }, -1, 1 },
        { "item removed",
          [&] {
              storage->removeItem(storage->item({ 0, 0 }));
          },
          -1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_cellBinds = 0;
        g_headerBinds = 0;
        std::map<CollectionViewCell*, QString> before;
        for (CollectionViewCell* cell : view.visibleCells()) {
            before[cell] = shownText(cell);
        }
        c.change();
        if (c.cellBinds >= 0) {
            EXPECT_EQ(g_cellBinds, c.cellBinds);
        } else {
            EXPECT_GT(g_cellBinds, 1);
        }
        EXPECT_EQ(g_headerBinds, c.headerBinds);
        expectCellsShowTheStorage();
        ASSERT_NE(view.headerView(0), nullptr);
        EXPECT_EQ(bannerText(view.headerView(0)),
                  storage->headerModel(0) ? static_cast<BannerModel&>(*storage->headerModel(0)).item : QString());
    }
    EXPECT_EQ(view.frameForItem({ 0, 0 }).size(), QSizeF(80, 80));
    // The wide tile replaced item 5 and moved to place 4 when item 0 was removed.
    EXPECT_EQ(view.frameForItem({ 0, 4 }).size(), QSizeF(165, 80)) << "item sizes by view-model type";
}

TEST_F(CollectionViewManagerTest, TapsReachTheHandlerOfTheItemTypeButNotThroughAHeader)
{
    storage->setItems(tiles(30), 0);
    storage->setSectionHeaderModel(std::make_shared<BannerModel>("A"), 0);
    std::vector<QString> tapped;
    manager.setTapHandler<TileCell, TileModel>(
        [&](TileCell&, const std::shared_ptr<TileModel>& model, const IndexPath&) { tapped.push_back(model->item); });
    // Content y 170 lies in the second row, which starts at 161, and x 20 in its first tile: item
    // 4.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 170));
    EXPECT_EQ(tapped, std::vector { QStringLiteral("4") });

    // Viewport y 65 is now content y 165, item 4 again, but the banner covers the top 70 points.
    // The count must stay at one.
    view.setContentOffset(QPointF(0, 100));
    // The pinned banner covers the row under it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 65));
    EXPECT_EQ(tapped.size(), 1u);
}
