/*
 * Checks which separator lines a table row gets, where they are painted, and how a checkmark
 * accessory shares the row's width. SeparatorTable builds a shown table from a list of section
 * sizes, and its rows carry running numbers that decide which of them have a checkmark. The tests
 * compare the separators the table works out with those its cells hold, then read single pixels
 * from a grab of the viewport. With rows 44 high, row n covers y from 44n to 44n + 43.
 */
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

using namespace ui;

namespace {

struct RowModel : BaseViewModel<int> {
    using BaseViewModel::BaseViewModel;
};

class RowCell : public TableViewCell
{
public:
    void update(const std::shared_ptr<RowModel>& model)
    {
        // Odd numbers get a checkmark, so in a fresh table the second row of the first section has
        // one and the first has none.
        setAccessoryType(model->item % 2 ? AccessoryType::checkmark : AccessoryType::none);
    }
};

// A table of 375 points with white rows 44 points high, in sections of the given sizes, shown
// at one pixel per point.
struct SeparatorTable {
    explicit SeparatorTable(TableView::Style style, const std::vector<int>& sections)
        : table(style)
        , manager(&table)
        , storage(std::make_shared<MemoryStorage>())
    {
        manager.registerCell<RowCell, RowModel>();
        manager.setRowHeight<RowModel>(44);
        // The count runs on across sections: sizes 3 and 1 give the values 0, 1, 2 and then 3.
        int value = 0;
        for (std::size_t section = 0; section < sections.size(); ++section) {
            std::vector<ViewModelPtr> rows;
            for (int row = 0; row < sections[section]; ++row) {
                rows.push_back(std::make_shared<RowModel>(value++));
            }
            storage->setItems(std::move(rows), int(section));
        }
        // The storage is already filled here, so the table has to take up existing rows and not
        // just later changes.
        manager.setStorage(storage);
        table.setBackgroundColor(Qt::white);
        table.resize(375, 600);
        table.show();
    }

    QImage picture() { return table.viewport()->grab().toImage(); }

    // The manager is built with this table's address, so the table must be declared first; it is
    // then also destroyed after the manager.
    TableView table;
    TableViewManager manager;
    std::shared_ptr<MemoryStorage> storage;
};

bool isBlack(const QImage& image, int x, int y)
{
    // The match is exact, so a line smeared over two pixel rows by blending would not count as
    // black.
    return image.pixelColor(x, y) == QColor(Qt::black);
}

TEST(TableSeparators, EachRowGetsItsLines)
{
    struct Case {
        const char* name;
        TableView::Style style;
        TableView::SeparatorStyle separators;
        IndexPath row;
        // Starts with the colour; the number is the inset of the bottom line, and the final flag
        // is true just for the first row of a grouped section.
        TableViewCell::Separators expected;
    };
    const QColor grey(0xC8, 0xC7, 0xCC);
    const std::vector<Case> cases = {
        { "no separators", TableView::Style::grouped, TableView::SeparatorStyle::none, { 0, 0 }, {} },
        { "plain first",
          TableView::Style::plain,
          TableView::SeparatorStyle::singleLine,
          { 0, 0 },
          { grey, true, 15, false } },
        { "plain last",
          TableView::Style::plain,
          TableView::SeparatorStyle::singleLine,
          { 0, 2 },
          { grey, true, 15, false } },
        { "grouped first",
          TableView::Style::grouped,
          TableView::SeparatorStyle::singleLine,
          { 0, 0 },
          { grey, true, 15, true } },
        { "grouped middle",
          TableView::Style::grouped,
          TableView::SeparatorStyle::singleLine,
          { 0, 1 },
          { grey, true, 15, false } },
        { "grouped last",
          TableView::Style::grouped,
          TableView::SeparatorStyle::singleLine,
          { 0, 2 },
          { grey, true, 0, false } },
        { "grouped only row",
          TableView::Style::grouped,
          TableView::SeparatorStyle::singleLine,
          { 1, 0 },
          { grey, true, 0, true } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Section 1 has a single row, which is first and last at once: it gets the top line and a
        // bottom line with no inset.
        SeparatorTable table(c.style, { 3, 1 });
        table.table.setSeparatorStyle(c.separators);
        // The table's own answer is checked before the cell's, which tells a wrong rule from a
        // rule that did not reach the cell.
        EXPECT_EQ(table.table.separatorsForRow(c.row), c.expected);
        ASSERT_NE(table.table.cellForRow(c.row), nullptr);
        EXPECT_EQ(table.table.cellForRow(c.row)->separators(), c.expected) << "the shown cell follows";
    }
}

TEST(TableSeparators, LinesAreDrawnOnePixelAtTheRowEdges)
{
    SeparatorTable table(TableView::Style::grouped, { 3 });
    table.table.setSeparatorStyle(TableView::SeparatorStyle::singleLine);
    table.table.setSeparatorColor(Qt::black);
    const QImage image = table.picture();
    // The first row's top line across the whole width.
    EXPECT_TRUE(isBlack(image, 0, 0));
    EXPECT_TRUE(isBlack(image, 374, 0));
    EXPECT_FALSE(isBlack(image, 200, 1));
    // Between rows: inset by 15 points.
    EXPECT_FALSE(isBlack(image, 14, 43));
    // Row 0 ends at y 43, so its bottom line lies there and starts at x 15; y 42 and y 44 must
    // stay clear for it to be one pixel high.
    EXPECT_TRUE(isBlack(image, 15, 43));
    EXPECT_TRUE(isBlack(image, 374, 43));
    EXPECT_FALSE(isBlack(image, 200, 42));
    EXPECT_FALSE(isBlack(image, 200, 44));
    // The last row's bottom line across the whole width.
    EXPECT_TRUE(isBlack(image, 0, 131));
    EXPECT_FALSE(isBlack(image, 200, 132));
}

TEST(TableSeparators, ARowThatStopsBeingLastGetsTheInsetLine)
{
    SeparatorTable table(TableView::Style::grouped, { 2 });
    table.table.setSeparatorStyle(TableView::SeparatorStyle::singleLine);
    ASSERT_EQ(table.table.cellForRow({ 0, 1 })->separators().bottomInset, 0);
    // Row 1 was last with inset 0. The added row takes over that place, so row 1 must change to 15
    // although its own model did not change.
    table.storage->addItem(std::make_shared<RowModel>(10), 0);
    EXPECT_EQ(table.table.cellForRow({ 0, 1 })->separators().bottomInset, 15);
    EXPECT_EQ(table.table.cellForRow({ 0, 2 })->separators().bottomInset, 0);
    // Removing the added row makes row 1 last again, and its inset goes back to 0.
    table.storage->removeItem(table.storage->item({ 0, 2 }));
    EXPECT_EQ(table.table.cellForRow({ 0, 1 })->separators().bottomInset, 0);
}

TEST(TableSeparators, CheckmarkAccessoryTakesTheRightEndOfTheRow)
{
    SeparatorTable table(TableView::Style::grouped, { 2 });
    TableViewCell* plain = table.table.cellForRow({ 0, 0 });
    TableViewCell* checked = table.table.cellForRow({ 0, 1 });
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(plain->accessoryView(), nullptr);
    EXPECT_EQ(plain->contentView()->width(), 375);
    ASSERT_NE(checked->accessoryView(), nullptr);
    EXPECT_EQ(checked->contentView()->width(), 375 - int(TableViewCell::kAccessoryWidth));
    // The accessory is 40 wide, so it starts at 375 - 40 = 335 and fills the row's height of 44.
    EXPECT_EQ(checked->accessoryView()->geometry(), QRect(335, 0, 40, 44));
    // The tick is drawn in the tint colour, 15 points in from the right edge.
    const QImage image = table.picture();
    bool tinted = false;
    // Scans the accessory's columns up to the 15 point margin within the second row, y 44 to 87.
    // One clearly blue pixel is enough, so the exact shape of the tick does not matter.
    for (int x = 335; x < 375 - 15 + 1; ++x) {
        for (int y = 44; y < 88; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            tinted = tinted || (pixel.blue() > 200 && pixel.red() < 120);
        }
    }
    EXPECT_TRUE(tinted);
    // Without the accessory the content view must get its 40 points back.
    checked->setAccessoryType(TableViewCell::AccessoryType::none);
    EXPECT_EQ(checked->accessoryView(), nullptr);
    EXPECT_EQ(checked->contentView()->width(), 375);
}

} // namespace
