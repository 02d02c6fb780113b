/*
 * Drives a table, its manager and an in-memory storage together and checks what ends up on screen:
 * row positions, cell reuse, headers, selection, dragging, swipe buttons and painting. A test
 * changes the storage, which announces the update; the table then works out heights and binds
 * cells through the types registered with the manager. Counters filled by the test cells show how
 * much binding and measuring that took. The main fixture is 375 by 600 with text rows 50 high, so
 * twelve rows fill the screen at offset 0, and many expected numbers follow from that.
 */
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/StorageError.h"
#include "Platform/Widgets/TableViewManager.h"
#include "support/PointerDrag.h"

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ui;

namespace {

struct TextModel : BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

// Holds the same kind of value as TextModel but is a type of its own, so it gets its own height
// and its own update() overload in the shared TextCell.
struct OtherModel : BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

// A row whose height depends on its state, read from a spare cell (as the alert editor does).
struct ExpandableModel : BaseViewModel<bool> {
    using BaseViewModel::BaseViewModel;
};

struct WrappingModel : BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

struct HeaderModel : BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

// These counters run on from test to test. A test that compares one sets it to zero just before
// the step it measures.
int g_prepared = 0;
int g_measured = 0;
int g_bound = 0;
int g_headersBound = 0;

class TextCell : public TableViewCell
{
public:
    TextCell()
    {
        // The label is a child of the content view with a fixed place, so its text has no
        // influence on the row's height.
        label = new QLabel(contentView());
        label->setGeometry(16, 0, 300, 40);
    }
    void update(const std::shared_ptr<TextModel>& model)
    {
        ++g_bound;
        label->setText(model->item);
    }
    void update(const std::shared_ptr<OtherModel>& model)
    {
        ++g_bound;
        // The prefix shows which overload bound the cell, since both model types end up in the
        // same label.
        label->setText(QStringLiteral("other ") + model->item);
    }
    void prepareForReuse() override
    {
        // The base class resets its own state first; the counter then records that the cell was
        // handed out again.
        TableViewCell::prepareForReuse();
        ++g_prepared;
    }
    QLabel* label = nullptr;
};

class ExpandableCell : public TableViewCell
{
public:
    void update(const std::shared_ptr<ExpandableModel>& model) { expanded = model->item; }
    // Depends on the state that update() stored, so a spare cell has to be bound to the model
    // before its height is read.
    qreal cellHeight() const { return expanded ? 212 : 78; }
    bool expanded = false;
};

class WrappingCell : public TableViewCell
{
public:
    WrappingCell()
    {
        auto* layout = new QVBoxLayout(contentView());
        // The top and bottom margins add up to 16, the height a row would have with no text at
        // all.
        layout->setContentsMargins(16, 8, 16, 8);
        label = new QLabel;
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    void update(const std::shared_ptr<WrappingModel>& model) { label->setText(model->item); }
    QLabel* label = nullptr;
};

class TitleHeader : public TableViewHeaderFooterView
{
public:
    TitleHeader() { label = new QLabel(contentView()); }
    void update(const std::shared_ptr<HeaderModel>& model)
    {
        ++g_headersBound;
        label->setText(model->item);
    }
    QLabel* label = nullptr;
};

// Makes rows whose texts are consecutive numbers: textRows(2, 3) gives "3" and "4". A row can so
// be recognised by its text after it has moved.
std::vector<ViewModelPtr> textRows(int count, int from = 0)
{
    std::vector<ViewModelPtr> rows;
    for (int i = from; i < from + count; ++i) {
        rows.push_back(std::make_shared<TextModel>(QString::number(i)));
    }
    return rows;
}

QString shownText(TableViewCell* cell)
{
    // A null cell or a cell of another class gives an empty string, so a comparison with the
    // expected text fails instead of crashing.
    auto* text = dynamic_cast<TextCell*>(cell);
    return text ? text->label->text() : QString();
}

class TableViewTest : public ::testing::Test
{
protected:
    explicit TableViewTest(TableView::Style style = TableView::Style::plain)
        : table(style)
    {
        // The table is sized and shown while still empty. The types and heights are registered
        // before the storage is attached, so they are known when the first rows arrive.
        table.resize(375, 600);
        table.show();
        manager.registerCell<TextCell, TextModel>();
        manager.registerCell<TextCell, OtherModel>();
        manager.setRowHeight<TextModel>(50);
        manager.setRowHeight<OtherModel>(70);
        manager.registerHeader<TitleHeader, HeaderModel>();
        manager.setHeaderHeight<HeaderModel>(40);
        manager.setStorage(storage);
    }

    // Content positions of the visible rows must follow each other without gaps, in order.
    void expectVisibleRowsConsistent()
    {
        const auto paths = table.indexPathsForVisibleRows();
        for (const IndexPath& path : paths) {
            TableViewCell* cell = table.cellForRow(path);
            // A fatal assertion leaves this helper but not the test that called it.
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->isVisible());
            // rectForRow() answers in content coordinates; taking off the scroll offset gives the
            // place in the viewport, rounded because widgets sit on whole pixels.
            EXPECT_EQ(cell->y(), qRound(table.rectForRow(path).y() - table.contentOffset().y()));
            // Rows of other model types are checked for place and visibility but not for text.
            if (auto model = std::dynamic_pointer_cast<TextModel>(storage->item(path))) {
                EXPECT_EQ(shownText(cell), model->item);
            }
        }
    }

    TableView table;
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    // Declared after the table it points to, so it is built later and destroyed earlier than the
    // table.
    TableViewManager manager { &table };
};

class GroupedTableViewTest : public TableViewTest
{
protected:
    GroupedTableViewTest()
        : TableViewTest(TableView::Style::grouped)
    {
    }
};

} // namespace

TEST_F(TableViewTest, ReuseKeepsCellWidgetsBoundedWhileScrollingThroughTheWholeList)
{
    storage->setItems(textRows(5000));
    // 600 / 50 = 12 rows fill the view, and one more shows when the offset cuts through a row: 13.
    const int visibleRows = 600 / 50 + 1;
    g_prepared = 0;
    int largest = 0;
    // 37 does not divide 50, so the rows are cut at many different places on the way down. The
    // last steps ask for more than the greatest offset, 250000 - 600 = 249400, and are held there.
    for (qreal y = 0; y <= table.contentSize().height(); y += 37) {
        table.setContentOffset(QPointF(0, y));
        largest = std::max(largest, table.cellWidgetCount());
        ASSERT_LE(int(table.visibleCells().size()), visibleRows + 1);
    }
    // The few cells beyond the visible ones leave room for the pool; the bound does not grow with
    // the 5000 rows.
    EXPECT_LE(largest, visibleRows + 3);
    EXPECT_GT(g_prepared, 1000) << "cells are handed out again after prepareForReuse";
    EXPECT_EQ(table.contentOffset().y(), 5000 * 50 - 600);
    expectVisibleRowsConsistent();
    EXPECT_EQ(shownText(table.visibleCells().back()), QStringLiteral("4999"));
}

TEST_F(TableViewTest, FixedHeightsPerViewModelTypeGiveRowPositionsAndContentSize)
{
    std::vector<ViewModelPtr> rows { std::make_shared<TextModel>("a"), std::make_shared<OtherModel>("b"),
                                     std::make_shared<TextModel>("c") };
    // Section 0 takes 40 for its header and 50 + 70 + 50 for its rows, so section 1 starts at 210.
    // Its two rows bring the content to 310.
    storage->setItems(rows, 0);
    storage->setSectionHeaderModel(std::make_shared<HeaderModel>("first"), 0);
    storage->setItems(textRows(2), 1);

    struct Case {
        IndexPath path;
        qreal y;
        qreal height;
    };
    const Case cases[] = {
        { { 0, 0 }, 40, 50 },  { { 0, 1 }, 90, 70 },
        { { 0, 2 }, 160, 50 }, { { 1, 0 }, 210, 50 }, // section 1 has no header model, so no header
        { { 1, 1 }, 260, 50 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path.section << "/" << c.path.row);
        EXPECT_EQ(table.rectForRow(c.path).y(), c.y);
        EXPECT_EQ(table.rectForRow(c.path).height(), c.height);
    }
    EXPECT_EQ(table.contentSize().height(), 310);
    EXPECT_EQ(shownText(table.cellForRow({ 0, 1 })), QStringLiteral("other b"));
    ASSERT_NE(table.headerView(0), nullptr);
    EXPECT_EQ(static_cast<TitleHeader*>(table.headerView(0))->label->text(), QStringLiteral("first"));
    EXPECT_EQ(table.headerView(0)->height(), 40);
    EXPECT_EQ(table.headerView(1), nullptr);
}

TEST_F(TableViewTest, MeasuredHeightsComeFromASpareCellAndFollowReloads)
{
    manager.registerCell<ExpandableCell, ExpandableModel>();
    manager.setMeasuredRowHeight<ExpandableModel, ExpandableCell>([](ExpandableCell& cell) {
        ++g_measured;
        return cell.cellHeight();
    });
    auto first = std::make_shared<ExpandableModel>(false);
    auto second = std::make_shared<ExpandableModel>(true);
    storage->setItems({ first, second });
    EXPECT_EQ(table.rectForRow({ 0, 0 }).height(), 78);
    EXPECT_EQ(table.rectForRow({ 0, 1 }).y(), 78);
    EXPECT_EQ(table.rectForRow({ 0, 1 }).height(), 212);

    // The model is changed in place and reloadItem() then announces it. The row must be measured
    // again, from 78 to 212, and the row below must move down to 212.
    first->item = true;
    storage->reloadItem(first);
    EXPECT_EQ(table.rectForRow({ 0, 0 }).height(), 212);
    EXPECT_EQ(table.rectForRow({ 0, 1 }).y(), 212);
    EXPECT_EQ(table.cellForRow({ 0, 0 })->height(), 212);
}

TEST_F(TableViewTest, MeasuredHeightsAreAskedOnlyForRowsThatShow)
{
    manager.registerCell<ExpandableCell, ExpandableModel>();
    manager.setMeasuredRowHeight<ExpandableModel, ExpandableCell>([](ExpandableCell& cell) {
        ++g_measured;
        return cell.cellHeight();
    });
    std::vector<ViewModelPtr> rows;
    for (int i = 0; i < 20000; ++i) {
        // Rows with an even index are expanded, so heights alternate between 212 and 78 and no
        // single guess fits them.
        rows.push_back(std::make_shared<ExpandableModel>(i % 2 == 0));
    }
    g_measured = 0;
    storage->setItems(rows);
    // Measuring the whole list would give 20000 calls. The low bound holds only if rows off the
    // screen go without a measured height.
    EXPECT_LT(g_measured, 20);
    // A far jump lands among rows that have not been measured, and may cost no more than the new
    // screenful.
    table.setContentOffset(QPointF(0, 100000));
    EXPECT_LT(g_measured, 40);
    // Whatever was measured, the rows on screen follow each other exactly.
    const auto paths = table.indexPathsForVisibleRows();
    for (std::size_t i = 1; i < paths.size(); ++i) {
        // Positions are compared between neighbours and not with absolute numbers, because those
        // depend on what was assumed for the unmeasured rows above.
        const QRectF above = table.rectForRow(paths[i - 1]);
        EXPECT_EQ(above.bottom(), table.rectForRow(paths[i]).top());
        EXPECT_EQ(above.height(), paths[i - 1].row % 2 == 0 ? 212 : 78);
    }
}

TEST_F(TableViewTest, AutomaticHeightsWrapTextForTheTableWidth)
{
    manager.registerCell<WrappingCell, WrappingModel>();
    manager.setAutomaticRowHeight<WrappingModel>();
    const QString longText
        = QStringLiteral("A long line of text that has to wrap over several lines of the row ").repeated(4);
    storage->setItems({ std::make_shared<WrappingModel>("Short"), std::make_shared<WrappingModel>(longText) });

    const qreal shortHeight = table.rectForRow({ 0, 0 }).height();
    const qreal longHeight = table.rectForRow({ 0, 1 }).height();
    // More than the 16 of the margins means that the text itself was counted.
    EXPECT_GT(shortHeight, 16);
    EXPECT_GT(longHeight, 2 * shortHeight);
    EXPECT_EQ(table.rectForRow({ 0, 1 }).y(), shortHeight);

    // A change of width has to throw away the measured heights. The short text still fits on one
    // line and keeps its height, while the long one grows.
    table.resize(200, 600);
    EXPECT_EQ(table.rectForRow({ 0, 0 }).height(), shortHeight);
    EXPECT_GT(table.rectForRow({ 0, 1 }).height(), longHeight) << "a narrower table wraps into more lines";
}

TEST_F(TableViewTest, RowUpdatesInsertDeleteAndReplaceWithoutAFullReload)
{
    storage->setItems(textRows(3));
    TableViewCell* untouched = table.cellForRow({ 0, 0 });

    // The new rows go to the end of the section: texts "0" to "2" are followed by "3" and "4".
    storage->addItems(textRows(2, 3));
    EXPECT_EQ(table.numberOfRows(0), 5);
    EXPECT_EQ(shownText(table.cellForRow({ 0, 4 })), QStringLiteral("4"));

    storage->insertItem(std::make_shared<TextModel>("new"), { 0, 1 });
    EXPECT_EQ(shownText(table.cellForRow({ 0, 1 })), QStringLiteral("new"));
    EXPECT_EQ(shownText(table.cellForRow({ 0, 2 })), QStringLiteral("1"));

    storage->removeItem(storage->item({ 0, 1 }));
    // Both items are looked up before the removal starts, so the indexes refer to the list "0" to
    // "4". What stays is "1", "2", "3".
    storage->removeItems({ storage->item({ 0, 0 }), storage->item({ 0, 4 }) });
    EXPECT_EQ(table.numberOfRows(0), 3);
    EXPECT_EQ(shownText(table.cellForRow({ 0, 0 })), QStringLiteral("1"));
    EXPECT_EQ(shownText(table.cellForRow({ 0, 2 })), QStringLiteral("3"));

    storage->replaceItem(storage->item({ 0, 1 }), std::make_shared<OtherModel>("x"));
    // The new model has another type, so the row changes its height from 50 to 70 along with its
    // text.
    EXPECT_EQ(table.rectForRow({ 0, 1 }).height(), 70);
    EXPECT_EQ(shownText(table.cellForRow({ 0, 1 })), QStringLiteral("other x"));
    expectVisibleRowsConsistent();
    // The list was six rows long at its longest, with "new" in it, and later steps must reuse
    // those cells.
    EXPECT_LE(table.cellWidgetCount(), 6);
    Q_UNUSED(untouched);
}

TEST_F(TableViewTest, MovesAndOneRowReloadsBindOnlyTheRowConcerned)
{
    storage->setItems(textRows(20), 0);
    storage->setItems(textRows(3, 100), 1);
    // The row with text "2" is selected and has to stay selected through the moves below, wherever
    // it goes.
    table.selectRow({ 0, 2 });
    struct Move {
        IndexPath from;
        IndexPath to;
        int binds; // only a row that comes into view binds
    };
    // The moves build on one another. Section 0 shows rows 0 to 11, so a move within that range
    // binds nothing, while one that crosses its edge or takes a row out brings one new row into
    // view.
    const Move moves[] = {
        { { 0, 1 }, { 0, 5 }, 0 },  // down within the screen
        { { 0, 5 }, { 0, 0 }, 0 },  // up to the first row
        { { 0, 19 }, { 0, 3 }, 1 }, // from below the screen into it
        { { 0, 4 }, { 0, 19 }, 1 }, // out of the screen: the next row comes up
        { { 0, 0 }, { 1, 1 }, 1 },  // into the other section (off screen)
        { { 1, 3 }, { 0, 0 }, 1 },  // and back to the top
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(QStringLiteral("%1.%2 to %3.%4")
                         .arg(move.from.section)
                         .arg(move.from.row)
                         .arg(move.to.section)
                         .arg(move.to.row)
                         .toStdString());
        const ViewModelPtr moved = storage->item(move.from);
        // Keyed by the model and not by the index path, since the path is what a move changes.
        std::map<ViewModelPtr, TableViewCell*> before;
        for (const IndexPath& path : table.indexPathsForVisibleRows()) {
            before[storage->item(path)] = table.cellForRow(path);
        }
        g_bound = 0;
        storage->moveItem(move.from, move.to);
        EXPECT_EQ(g_bound, move.binds);
        EXPECT_EQ(storage->item(move.to), moved);
        for (const IndexPath& path : table.indexPathsForVisibleRows()) {
            // A row that was not on screen before has no entry here and may get whatever cell is
            // free.
            const auto kept = before.find(storage->item(path));
            if (kept != before.end()) {
                EXPECT_EQ(table.cellForRow(path), kept->second) << "a row keeps its cell where it moves";
            }
        }
        expectVisibleRowsConsistent();
    }
    EXPECT_EQ(table.numberOfRows(0), 20);
    EXPECT_EQ(table.numberOfRows(1), 3);
    ASSERT_TRUE(table.indexPathForSelectedRow());
    EXPECT_EQ(shownText(table.cellForRow(*table.indexPathForSelectedRow())), QStringLiteral("2"))
        << "the selection follows its row";

    g_bound = 0;
    storage->reloadItem(storage->item({ 0, 4 }));
    EXPECT_EQ(g_bound, 1);

    EXPECT_THROW(storage->moveItem({ 0, 20 }, { 0, 0 }), StorageError);
    // Section 0 holds 20 rows, and a move inside it leaves 19 others, so 19 is the last place to
    // move to. Section 2 does not exist.
    EXPECT_THROW(storage->moveItem({ 0, 0 }, { 0, 20 }), StorageError);
    EXPECT_THROW(storage->moveItem({ 0, 0 }, { 2, 0 }), StorageError);
    // Coming from another section the row adds to the count, so index 3 in a section of three rows
    // means the end.
    EXPECT_NO_THROW(storage->moveItem({ 0, 0 }, { 1, 3 })) << "the end of another section is a place";
}

// A reload binds the rows on screen again where they are: the same cells, never hidden and shown
// again (which would lay each out and draw it anew); only rows that leave the list hide.
TEST_F(TableViewTest, ReloadsBindTheRowsOnScreenAgainWhereTheyAre)
{
    struct HideCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            // HideToParent is sent when a child widget is hidden explicitly. The comparison adds 1
            // or 0, and returning false lets the event go on to the cell.
            hides += event->type() == QEvent::HideToParent;
            return false;
        }
        int hides = 0;
    } counter;
    storage->setItems(textRows(20));
    const std::vector<TableViewCell*> before = table.visibleCells();
    ASSERT_GE(before.size(), 12u);
    for (TableViewCell* cell : before) {
        cell->installEventFilter(&counter);
    }

    // These are new models in the same number, so the cells must be bound to them in place, in the
    // same order.
    storage->setItems(textRows(20, 100));
    EXPECT_EQ(table.visibleCells(), before);
    storage->reloadItem(storage->item({ 0, 4 }));
    EXPECT_EQ(table.visibleCells(), before);
    EXPECT_EQ(counter.hides, 0);
    expectVisibleRowsConsistent();

    storage->setItems(textRows(3, 200));
    // The first three cells stay with the three rows that are left, and each of the others hides
    // exactly once.
    EXPECT_EQ(table.visibleCells(), std::vector<TableViewCell*>(before.begin(), before.begin() + 3));
    EXPECT_EQ(counter.hides, int(before.size()) - 3) << "the rows that left the list";
    for (std::size_t i = 3; i < before.size(); ++i) {
        EXPECT_FALSE(before[i]->isVisible());
    }
    expectVisibleRowsConsistent();
}

TEST_F(TableViewTest, HeaderModelSetAgainRebindsTheHeaderOnly)
{
    storage->setItems(textRows(20), 0);
    storage->setSectionHeaderModel(std::make_shared<HeaderModel>("A"), 0);
    // Replaces the fixed height of 40 with one taken from the model, so a new header model can
    // change the layout.
    manager.setHeaderHeight<HeaderModel>(
        [](const std::shared_ptr<HeaderModel>& model) { return model->item == QStringLiteral("tall") ? 90 : 40; });
    std::vector<StorageUpdate::Kind> kinds;
    QObject::connect(storage.get(), &MemoryStorage::updated,
                     [&](const StorageUpdate& update) { kinds.push_back(update.kind); });
    TableViewCell* first = table.cellForRow({ 0, 0 });

    g_bound = 0;
    g_headersBound = 0;
    storage->setSectionHeaderModel(std::make_shared<HeaderModel>("tall"), 0);
    EXPECT_EQ(g_bound, 0);
    EXPECT_EQ(g_headersBound, 1);
    ASSERT_NE(table.headerView(0), nullptr);
    EXPECT_EQ(static_cast<TitleHeader*>(table.headerView(0))->label->text(), QStringLiteral("tall"));
    EXPECT_EQ(table.headerView(0)->height(), 90) << "its height is asked again";
    // The first row must keep its cell and just move down from 40 to 90.
    EXPECT_EQ(table.cellForRow({ 0, 0 }), first);
    EXPECT_EQ(first->y(), 90);

    // Same heights from here on: no row comes into view or leaves it.
    g_headersBound = 0;
    storage->setHeaderModelProvider([](int) { return std::make_shared<HeaderModel>("tall"); });
    storage->setSectionHeaderModels({ std::make_shared<HeaderModel>("tall") });
    EXPECT_EQ(g_bound, 0);
    // The two calls above bind the header once each. With the call further up that makes three
    // header reloads in the list of kinds.
    EXPECT_EQ(g_headersBound, 2);
    EXPECT_EQ(kinds,
              (std::vector { StorageUpdate::Kind::reloadHeaders, StorageUpdate::Kind::reloadHeaders,
                             StorageUpdate::Kind::reloadHeaders }));

    // A header for a section that is not there yet creates it: a full reload.
    storage->setSectionHeaderModel(std::make_shared<HeaderModel>("B"), 1);
    EXPECT_EQ(kinds.back(), StorageUpdate::Kind::reloadAll);
    EXPECT_EQ(table.numberOfSections(), 2);
}

TEST_F(TableViewTest, StorageRefusesItemsItDoesNotHold)
{
    storage->setItems(textRows(2));
    const auto stranger = std::make_shared<TextModel>("stranger");
    EXPECT_THROW(storage->removeItem(stranger), StorageError);
    // The item to be replaced is unknown, so the replacement must not get in either.
    EXPECT_THROW(storage->replaceItem(stranger, stranger), StorageError);
    EXPECT_THROW(storage->reloadItem(stranger), StorageError);
    // With two rows the last place to insert is index 2, so 5 is refused.
    EXPECT_THROW(storage->insertItem(stranger, { 0, 5 }), StorageError);
    // The refused calls must leave the rows as they were.
    EXPECT_EQ(table.numberOfRows(0), 2);
}

TEST_F(TableViewTest, SectionsAndHeaderProviderInOneBatch)
{
    int providerCalls = 0;
    int reloads = 0;
    QObject::connect(storage.get(), &MemoryStorage::updated,
                     [&](const StorageUpdate& update) { reloads += update.kind == StorageUpdate::Kind::reloadAll; });
    // The changes inside the batch reach the table as one full reload after the last of them,
    // which is what the counter checks.
    storage->performUpdates([&] {
        storage->setItems(textRows(2), 0);
        storage->setItems({}, 1); // a kind without products: no rows and no header
        storage->setItems(textRows(1), 2);
        storage->setHeaderModelProvider([&](int section) -> ViewModelPtr {
            ++providerCalls;
            // A null model means no header, so section 1 takes up no height at all.
            return section == 1 ? nullptr : std::make_shared<HeaderModel>(QStringLiteral("S%1").arg(section));
        });
    });
    EXPECT_EQ(reloads, 1);
    EXPECT_GT(providerCalls, 0);
    EXPECT_EQ(table.numberOfSections(), 3);
    EXPECT_NE(table.headerView(0), nullptr);
    EXPECT_EQ(table.headerView(1), nullptr);
    ASSERT_NE(table.headerView(2), nullptr);
    EXPECT_EQ(static_cast<TitleHeader*>(table.headerView(2))->label->text(), QStringLiteral("S2"));
    // The first header, two rows of 50 and the header of section 2; the empty section between them
    // adds nothing.
    EXPECT_EQ(table.rectForRow({ 2, 0 }).y(), 40 + 100 + 40);

    storage->performUpdates([&] {
        storage->removeAllItems();
        storage->deleteSections({ 0, 1, 2 });
    });
    EXPECT_EQ(table.numberOfSections(), 0);
    // The two sides are equal only if no cell is visible: the widgets still alive are all waiting
    // in the pool.
    EXPECT_EQ(table.cellWidgetCount() - int(table.visibleCells().size()), table.cellWidgetCount());
}

TEST_F(TableViewTest, PlainHeadersStayPinnedWhileTheirSectionScrolls)
{
    storage->setItems(textRows(30), 0);
    storage->setItems(textRows(30), 1);
    storage->setSectionHeaderModels({ std::make_shared<HeaderModel>("A"), std::make_shared<HeaderModel>("B") });
    table.setContentOffset(QPointF(0, 500));
    ASSERT_NE(table.headerView(0), nullptr);
    EXPECT_EQ(table.headerView(0)->y(), 0);
    // Near the end of section 0 its header is pushed up by the section's end.
    table.setContentOffset(QPointF(0, 40 + 1500 - 20));
    EXPECT_EQ(table.headerView(0)->y(), -20);
}

TEST_F(GroupedTableViewTest, GroupedHeadersScrollWithTheirSection)
{
    storage->setItems(textRows(30), 0);
    storage->setSectionHeaderModel(std::make_shared<HeaderModel>("A"), 0);
    table.setContentOffset(QPointF(0, 20));
    ASSERT_NE(table.headerView(0), nullptr);
    EXPECT_EQ(table.headerView(0)->y(), -20);
    // The header scrolled out long before this offset, and the table then reports no view for it.
    table.setContentOffset(QPointF(0, 500));
    EXPECT_EQ(table.headerView(0), nullptr);
}

TEST_F(TableViewTest, TapRunsTheHandlerOfTheRowTypeAndSelectsTheRow)
{
    storage->setItems(textRows(3));
    QString tapped;
    IndexPath tappedPath;
    manager.setTapHandler<TextCell, TextModel>(
        [&](TextCell& cell, const std::shared_ptr<TextModel>& model, const IndexPath& path) {
            // Joins the model's text with the cell's, so "2/2" shows that the handler got the cell
            // belonging to that model.
            tapped = model->item + QLatin1Char('/') + cell.label->text();
            tappedPath = path;
        });
    TableViewCell* cell = table.cellForRow({ 0, 2 });
    QTest::mouseClick(cell->contentView(), Qt::LeftButton, {}, QPoint(100, 25));
    EXPECT_EQ(tapped, QStringLiteral("2/2"));
    EXPECT_EQ(tappedPath, (IndexPath { 0, 2 }));
    EXPECT_EQ(table.indexPathForSelectedRow(), (IndexPath { 0, 2 }));
    EXPECT_TRUE(cell->isSelected());

    table.deselectRow({ 0, 2 });
    EXPECT_FALSE(table.indexPathForSelectedRow());
    EXPECT_FALSE(cell->isSelected());
}

TEST_F(TableViewTest, DraggingTheTableScrollsItWithoutSelecting)
{
    storage->setItems(textRows(100));
    int scrolls = 0;
    manager.setScrollHandler([&](TableView&) { ++scrolls; });
    // Positions are the viewport's: the rows move under the pointer while it drags.
    QWidget* target = table.viewport();
    // From 290 to 90 is 200, and the offset must be the full 200: the first short move, which
    // shows that this is a drag, counts as well.
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(100, 290));
    QTest::mouseMove(target, QPoint(100, 270));
    QTest::mouseMove(target, QPoint(100, 90));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(100, 90));
    EXPECT_EQ(table.contentOffset().y(), 200);
    EXPECT_GT(scrolls, 0);
    EXPECT_FALSE(table.indexPathForSelectedRow());
}

namespace {

// A row with two swipe buttons whose actions record their taps; the second keeps the buttons
// open by answering false.
void addSwipeButtons(TableViewCell* cell, QStringList& log)
{
    // The actions hold the log by reference, so no button may be tapped once the caller's list is
    // gone.
    cell->setRightSwipeButtons({
        SwipeButton { QString(), QStringLiteral("Delete"), QColor(0xE9, 0xE9, 0xE9), QMargins(8, 0, 8, 0),
                      [&log](TableViewCell&) {
                          log << QStringLiteral("delete");
                          return true;
                      } },
        SwipeButton { QString(), QStringLiteral("Alert"), QColor(0xE9, 0xE9, 0xE9), QMargins(8, 0, 8, 0),
                      [&log](TableViewCell&) {
                          log << QStringLiteral("alert");
                          return false;
                      } },
    });
}

// Drags a row to the left, in the coordinates of the table's viewport (the row's content
// moves under the pointer).
void dragLeft(TableView& table, TableViewCell* cell, int distance)
{
    QWidget* viewport = table.viewport();
    // A cell's y is already in viewport coordinates, and 20 below it is inside a row of 50. The
    // moves run 2 pixels lower, so the drag is not perfectly level but still clearly sideways.
    const int y = cell->y() + 20;
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(300, y));
    for (int step = 10; step <= distance; step += 10) {
        QTest::mouseMove(viewport, QPoint(300 - step, y + 2));
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(300 - distance, y + 2));
}

} // namespace

TEST_F(TableViewTest, PressedRowIsHighlightedUntilReleaseScrollOrCancel)
{
    storage->setItems(textRows(100));
    QWidget* viewport = table.viewport();
    TableViewCell* row2 = table.cellForRow({ 0, 2 });
    // The highlight is a state of the cell and is set even with the style none.
    for (const auto style : { TableViewCell::SelectionStyle::gray, TableViewCell::SelectionStyle::none }) {
        row2->setSelectionStyle(style);
        // y 120 lies in row 2, which covers 100 to 149.
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 120));
        EXPECT_TRUE(row2->isHighlighted());
        EXPECT_FALSE(row2->isSelected());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 120));
        EXPECT_FALSE(row2->isHighlighted());
        EXPECT_TRUE(row2->isSelected());
        // The next round expects the row to be unselected while it is pressed.
        table.deselectRow({ 0, 2 });
    }

    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 120));
    QTest::mouseMove(viewport, QPoint(100, 100));
    EXPECT_FALSE(row2->isHighlighted()) << "a drag turns the highlight off";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(row2->isHighlighted());

    // Even with the list scrolled by the 20 pixels of the drag above, y 20 still falls in the
    // first row.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 20));
    TableViewCell* top = table.cellForRow({ 0, 0 });
    EXPECT_TRUE(top->isHighlighted());
    table.setContentOffset(QPointF(0, 300));
    EXPECT_FALSE(top->isHighlighted()) << "scrolling from code too";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 20));

    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 20));
    // After scrolling to 300 another row lies under the same point, so it is looked up again.
    TableViewCell* pressed = table.cellForRow(*table.indexPathForRow(QPointF(100, 20)));
    EXPECT_TRUE(pressed->isHighlighted());
    // Qt sends this event when a widget loses its mouse grab, which stands for a press taken over
    // by something else. The release that follows must not count as a tap.
    QEvent ungrab(QEvent::UngrabMouse);
    QCoreApplication::sendEvent(viewport, &ungrab);
    EXPECT_FALSE(pressed->isHighlighted()) << "a cancelled press";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_FALSE(table.indexPathForSelectedRow()) << "a cancelled press does not select";
}

TEST_F(TableViewTest, SwipeRevealedByADragRunsItsActionAndClosesWhenTheActionSaysSo)
{
    storage->setItems(textRows(5));
    QStringList log;
    TableViewCell* cell = table.cellForRow({ 0, 1 });
    addSwipeButtons(cell, log);
    int taps = 0;
    manager.setTapHandler<TextCell, TextModel>(
        [&](TextCell&, const std::shared_ptr<TextModel>&, const IndexPath&) { ++taps; });

    dragLeft(table, cell, 30);
    EXPECT_FALSE(cell->isSwipeOpen()) << "a short drag springs back";

    dragLeft(table, cell, 200);
    ASSERT_TRUE(cell->isSwipeOpen());
    // The offset is negative because the content moves to the left, by exactly the width of the
    // buttons.
    EXPECT_EQ(cell->swipeOffset(), -cell->swipeButtonsWidth());
    const QList<Button*> buttons = cell->swipeButtonWidgets();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons[0]->isVisible());
    EXPECT_GT(buttons[0]->mapTo(cell, QPoint()).x(), buttons[1]->mapTo(cell, QPoint()).x())
        << "the first button is the outermost";
    // Neither drag may count as a tap on the row.
    EXPECT_EQ(taps, 0);

    // The answer of the action decides: "Alert" returns false and leaves the row open, "Delete"
    // returns true and closes it.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(log, QStringList { QStringLiteral("alert") });
    EXPECT_TRUE(cell->isSwipeOpen());
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(log, (QStringList { QStringLiteral("alert"), QStringLiteral("delete") }));
    EXPECT_FALSE(cell->isSwipeOpen());

    // A tap on the table while a row is open closes it and selects nothing.
    dragLeft(table, cell, 200);
    QTest::mouseClick(table.cellForRow({ 0, 3 })->contentView(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_FALSE(cell->isSwipeOpen());
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(table.indexPathForSelectedRow());
}

TEST_F(TableViewTest, SwipeActionsAreOfferedAsAContextMenu)
{
    storage->setItems(textRows(2));
    QStringList log;
    TableViewCell* cell = table.cellForRow({ 0, 0 });
    EXPECT_EQ(cell->makeSwipeActionsMenu(&table), nullptr);
    addSwipeButtons(cell, log);
    // The caller owns the menu although it is given a parent; deleting a QObject early takes it
    // off its parent's list.
    std::unique_ptr<QMenu> menu(cell->makeSwipeActionsMenu(&table));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Delete"));
    // Triggering the menu entry must run the same action as a tap on the button.
    menu->actions()[0]->trigger();
    EXPECT_EQ(log, QStringList { QStringLiteral("delete") });
}

namespace {

struct SwipeModel : BaseViewModel<QString> {
    using BaseViewModel::BaseViewModel;
};

// A row that always carries two swipe buttons, as the lists' rows do; "Delete" closes them.
class SwipeCell : public TextCell
{
public:
    SwipeCell()
    {
        setRightSwipeButtons({
            SwipeButton { QString(), QStringLiteral("Delete"), QColor(0xE9, 0xE9, 0xE9), QMargins(8, 0, 8, 0),
                          [this](TableViewCell&) {
                              deleted << label->text();
                              return true;
                          } },
            SwipeButton { QString(), QStringLiteral("Alert"), QColor(0xE9, 0xE9, 0xE9), QMargins(8, 0, 8, 0), {} },
        });
    }
    void update(const std::shared_ptr<SwipeModel>& model) { label->setText(model->item); }
    // Shared by the cells of this class, because a test cannot tell beforehand which cell a row
    // will get. It outlives a test, so the fixture empties it.
    static inline QStringList deleted;
};

std::vector<ViewModelPtr> swipeRows(int count, const QString& prefix = QString())
{
    std::vector<ViewModelPtr> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(std::make_shared<SwipeModel>(prefix + QString::number(i)));
    }
    return rows;
}

class SwipeTableViewTest : public TableViewTest
{
protected:
    SwipeTableViewTest()
    {
        manager.registerCell<SwipeCell, SwipeModel>();
        manager.setRowHeight<SwipeModel>(50);
        SwipeCell::deleted.clear();
    }

    // Drags the row to the left through the window, far enough to open it.
    void swipeOpen(int row, int distance = 200)
    {
        const QRect rect = table.cellForRow({ 0, row })->geometry();
        const QPoint from = table.viewport()->mapTo(&table, QPoint(300, rect.center().y()));
        // The points are given relative to the table, which has no parent and so is the window
        // itself.
        testinput::drag(table.viewport(), testinput::Pointer::mouse, from, from - QPoint(distance, 0), 10);
    }

    // The texts of the rows that show their buttons.
    QStringList openRows() const
    {
        QStringList result;
        for (TableViewCell* cell : table.visibleCells()) {
            if (cell->isSwipeOpen()) {
                // SwipeCell derives from TextCell, so shownText() can read its label.
                result << shownText(cell);
            }
        }
        return result;
    }

    QPoint inWindow(QWidget* widget) const { return widget->mapTo(&table, widget->rect().center()); }
};

} // namespace

TEST_F(SwipeTableViewTest, AnOpenRowKeepsItsButtonsThroughChangesOfRowsUntilItLeavesTheList)
{
    using Rows = std::vector<ViewModelPtr>;
    // A case names a change, applies it to the storage or the table, and lists the texts of the
    // rows that should still be open afterwards.
    const struct {
        const char* change;
        std::function<void(MemoryStorage&, const Rows&, TableView&)> apply;
        QStringList open;
    } cases[] = {
        { "the row bound again",
          [](MemoryStorage& s, const Rows& rows, TableView&) { s.reloadItem(rows[3]); },
          { "3" } },
        { "a live batch: rows bound again, then the table reloaded",
          [](MemoryStorage& s, const Rows& rows, TableView& t) {
              // The row is bound twice in a row here, and neither pass may close it.
              s.reloadItems(rows);
              t.reloadData();
          },
          { "3" } },
        { "a row inserted above",
          [](MemoryStorage& s, const Rows&, TableView&) {
              s.insertItem(std::make_shared<SwipeModel>("new"), { 0, 0 });
          },
          { "3" } },
        { "a row above removed",
          [](MemoryStorage& s, const Rows& rows, TableView&) { s.removeItem(rows[0]); },
          { "3" } },
        { "the row moved",
          [](MemoryStorage& s, const Rows&, TableView&) {
              s.moveItem({ 0, 3 }, { 0, 6 });
          },
          { "3" } },
        { "the row removed", [](MemoryStorage& s, const Rows& rows, TableView&) { s.removeItem(rows[3]); }, {} },
        { "another row in its place",
          [](MemoryStorage& s, const Rows& rows, TableView&) {
              // The new row shows the same text "3" but has a model of its own, so it must come up
              // closed: being open belongs to the model, not to the text or the place.
              s.replaceItem(rows[3], std::make_shared<SwipeModel>("3"));
          },
          {} },
        { "the list filled anew", [](MemoryStorage& s, const Rows&, TableView&) { s.setItems(swipeRows(10)); }, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // New models for each case, so an open row from the case before cannot carry over.
        const Rows rows = swipeRows(10);
        storage->setItems(rows);
        swipeOpen(3);
        ASSERT_EQ(openRows(), QStringList { "3" });
        c.apply(*storage, rows, table);
        EXPECT_EQ(openRows(), c.open);
        // A second reload catches a state that survived the change on the cell but was not
        // remembered for the row, or was remembered for a row that is gone.
        table.reloadData();
        EXPECT_EQ(openRows(), c.open) << "and after the next reload";
        if (c.open.isEmpty()) {
            continue;
        }
        // The buttons still take the click, on the row that shows them.
        const auto path = storage->indexPath(rows[3]);
        ASSERT_TRUE(path);
        TableViewCell* cell = table.cellForRow(*path);
        ASSERT_TRUE(cell->swipeButtonWidgets().at(0)->isVisible());
        SwipeCell::deleted.clear();
        // The click goes to the window, so Qt picks the widget under that point; a button that was
        // covered or misplaced would not get it.
        QTest::mouseClick(table.windowHandle(), Qt::LeftButton, {}, inWindow(cell->swipeButtonWidgets().at(0)));
        EXPECT_EQ(SwipeCell::deleted, QStringList { "3" });
        EXPECT_EQ(openRows(), QStringList());
        table.reloadData();
        EXPECT_EQ(openRows(), QStringList()) << "closed by its button, it stays closed";
    }
}

TEST_F(SwipeTableViewTest, ADragGoesOnThroughAReloadAndATapElsewhereStillCloses)
{
    storage->setItems(swipeRows(10));
    int taps = 0;
    manager.setTapHandler<SwipeCell, SwipeModel>(
        [&](SwipeCell&, const std::shared_ptr<SwipeModel>&, const IndexPath&) { ++taps; });
    QWindow* window = table.windowHandle();
    const QPoint from = inWindow(table.cellForRow({ 0, 2 }));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, from - QPoint(20, 0));
    QTest::mouseMove(window, from - QPoint(40, 0));
    const qreal halfway = table.cellForRow({ 0, 2 })->swipeOffset();
    ASSERT_LT(halfway, 0);
    // The reload comes while the mouse button is still down. The row must keep both its half open
    // offset and its part in the drag.
    storage->reloadItems(storage->items(0));
    table.reloadData();
    EXPECT_EQ(table.cellForRow({ 0, 2 })->swipeOffset(), halfway);
    // The distance still counts from the original press, and 150 pixels are enough to open the
    // buttons on release.
    QTest::mouseMove(window, from - QPoint(150, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from - QPoint(150, 0));
    EXPECT_EQ(openRows(), QStringList { "2" });

    table.reloadData();
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(table.cellForRow({ 0, 5 })));
    EXPECT_EQ(openRows(), QStringList());
    EXPECT_EQ(taps, 0) << "the tap only closed the buttons";
    table.reloadData();
    EXPECT_EQ(openRows(), QStringList());
    // With nothing open, the same click is now an ordinary tap.
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(table.cellForRow({ 0, 5 })));
    EXPECT_EQ(taps, 1);
}

TEST_F(TableViewTest, ReusedCellComesBackClosedAndUnselected)
{
    storage->setItems(textRows(200));
    QStringList log;
    TableViewCell* cell = table.cellForRow({ 0, 0 });
    addSwipeButtons(cell, log);
    cell->showSwipe();
    table.selectRow({ 0, 0 });
    // Offset 5000 puts row 100 at the top, so the first row and its cell are far out of view.
    table.setContentOffset(QPointF(0, 5000));
    // The cell went to the pool and came back for another row.
    bool reused = false;
    for (TableViewCell* visible : table.visibleCells()) {
        if (visible == cell) {
            reused = true;
        }
    }
    // Without this the checks below could pass on a cell that is merely lying in the pool.
    ASSERT_TRUE(reused);
    EXPECT_FALSE(cell->isSwipeOpen());
    EXPECT_FALSE(cell->isSelected());
}

TEST_F(TableViewTest, OffsetStaysInTheScrollRangeWithInsets)
{
    storage->setItems(textRows(20)); // 1000 high in a 600 high view
    struct Case {
        qreal asked;
        QMarginsF inset;
        qreal expected;
    };
    // The range without insets is 0 to 1000 - 600 = 400. A top inset of 30 lowers the start to
    // -30, and a bottom inset of 242 raises the end to 642.
    const Case cases[] = {
        { -50, {}, 0 },
        { 10000, {}, 400 },
        { -50, QMarginsF(0, 30, 0, 0), -30 },
        { 10000, QMarginsF(0, 0, 0, 242), 642 },
    };
    for (const Case& c : cases) {
        // The inset has to be set first, because it decides the range the offset is held to.
        table.setContentInset(c.inset);
        table.setContentOffset(QPointF(0, c.asked));
        EXPECT_EQ(table.contentOffset().y(), c.expected);
    }
    // Insets widen the scroll range but are not part of the content size.
    EXPECT_EQ(table.contentSize(), QSizeF(table.viewport()->width(), 1000));
}

TEST_F(TableViewTest, RowsAboutToShowCanLoadTheNextPage)
{
    storage->setItems(textRows(20));
    int pages = 1;
    manager.setWillDisplayHandler([&](TableViewCell&, const IndexPath& path) {
        // Rows are added while the table is still busy showing one, so it has to cope with a list
        // that grows under it. The limit of three pages ends the chain at 60 rows.
        if (path.row == storage->numberOfItems(0) - 1 && pages < 3) {
            storage->addItems(textRows(20, 20 * pages));
            ++pages;
        }
    });
    table.setContentOffset(QPointF(0, 100000));
    // The first jump was held to the end of the list as it was then, so a second one is needed to
    // reach the end of the longer list.
    table.setContentOffset(QPointF(0, 100000));
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(table.numberOfRows(0), 60);
    expectVisibleRowsConsistent();
}

TEST_F(TableViewTest, BackgroundViewStaysBehindAndOverlaysAboveTheRows)
{
    auto* background = new QLabel(QStringLiteral("Your watchlist is empty"));
    table.setBackgroundView(background);
    EXPECT_EQ(background->geometry(), table.viewport()->rect());

    storage->setItems(textRows(10));
    auto* dimming = new QWidget;
    dimming->setGeometry(table.viewport()->rect());
    table.addOverlayView(dimming);
    storage->setItems(textRows(10, 100)); // new cells are made after the overlay was added
    table.setContentOffset(QPointF(0, 50));
    const QPoint middle = table.viewport()->rect().center();
    // childAt() returns the topmost child at a point, so this fails if a later cell was stacked
    // above the overlay.
    EXPECT_EQ(table.viewport()->childAt(middle), dimming);

    // Taking the overlay off the table does not delete it; the test does that itself afterwards.
    table.removeOverlayView(dimming);
    EXPECT_TRUE(table.overlayViews().isEmpty());
    delete dimming;
    EXPECT_NE(table.viewport()->childAt(middle), background);
}

TEST_F(TableViewTest, TableHeaderViewShiftsTheSections)
{
    table.setTableHeaderView(new QWidget, 0.1);
    storage->setItems(textRows(2));
    // A height that is not a whole number must be kept as it is: rounding would put the rows at 0
    // and the content at 100.
    EXPECT_DOUBLE_EQ(table.rectForRow({ 0, 0 }).y(), 0.1);
    EXPECT_DOUBLE_EQ(table.contentSize().height(), 100.1);
}

// A table of text rows on a page of its own, not shown yet.
class TableViewUnderRender : public ::testing::Test
{
protected:
    TableViewUnderRender()
    {
        page.resize(375, 600);
        manager.registerCell<TextCell, TextModel>();
        manager.setRowHeight<TextModel>(50);
        manager.setStorage(storage);
    }

    // Draws the page as a view with a graphics effect has it drawn: Qt sends every view of the
    // window its pending resize first, the hidden ones included, with updates off for a moment.
    void render()
    {
        QImage picture(page.size(), QImage::Format_ARGB32);
        // The picture is thrown away; what counts is what rendering does to the page's children.
        page.render(&picture);
    }

    QWidget page;
    // The page is the parent and deletes the table. It is declared first, so it goes last, after
    // the manager that points to the table.
    TableView* table = new TableView(TableView::Style::plain, &page);
    TableViewManager manager { table };
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
};

TEST_F(TableViewUnderRender, RowsMadeWhileARenderSendsAHiddenTableItsResizeArePaintedOnceShown)
{
    // The table is hidden before the page shows, so the resize below stays pending until render()
    // delivers it, while updates are off.
    table->hide();
    storage->setItems(textRows(5));
    page.show();
    table->resize(375, 600);
    render();
    table->show();
    // Handles whatever was posted on showing, so the rows are in place before they are counted.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(table->visibleCells().size(), 5u);
    for (TableViewCell* cell : table->visibleCells()) {
        EXPECT_TRUE(cell->updatesEnabled()) << "a cell with updates off is never painted";
    }
}

// A table its owner hides (the other of two views of one list) makes and binds no rows while
// hidden, whatever sends it its size meanwhile, and shows the rows of the last reload when shown.
TEST_F(TableViewUnderRender, AHiddenTableMakesNoRowsUntilShownAgain)
{
    table->resize(375, 600);
    storage->setItems(textRows(3));
    page.show();
    ASSERT_EQ(table->visibleCells().size(), 3u);

    table->hide();
    // Two reloads with different counts: a table that caught up too early, or kept the first of
    // them, would show in the numbers.
    for (const int count : { 5, 8 }) {
        storage->setItems(textRows(count, 100));
        render();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(table->visibleCells().empty()) << count << " rows";
        // The three cells come from the rows bound before the table was hidden, and the count must
        // not rise with 5 or 8 new rows.
        EXPECT_EQ(table->cellWidgetCount(), 3) << "only the cells made while shown, pooled";
    }

    table->show();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(table->visibleCells().size(), 8u);
    for (const IndexPath& path : table->indexPathsForVisibleRows()) {
        // The texts start at 100, so a row left over from the first list, "0" to "2", would be
        // noticed.
        EXPECT_EQ(shownText(table->cellForRow(path)), QString::number(100 + path.row));
        EXPECT_TRUE(table->cellForRow(path)->isVisible());
    }
}
