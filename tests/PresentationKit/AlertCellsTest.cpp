/*
 * Drives the two alert rows as widgets and checks them through laid-out frames, mouse clicks and
 * delegate calls. Most tests build one cell alone: a view model is bound with update, showAt lays
 * the row out at a given height, and frames are read relative to the cell, with numbers that count
 * on a row width of 375. The switch row also runs inside a real table, where a click travels to
 * the view model's delegate, which reloads the row in the storage the table reads from. Two
 * further tests settle when view models count as equal.
 */
#include "Library/UI/ReusableViews/Cell/Alert/AlertCell.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertSwitchCell.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "RowFixture.h"
#include "support/Waits.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using rowtest::frameIn;
using rowtest::hex;
using rowtest::showAt;

namespace {

std::shared_ptr<AlertCellViewModel> alertModel(qint64 id, const QString& name, bool isLast)
{
    ProductAlertDomainModel product;
    product.productId = id;
    product.productName = name;
    product.productType = ProductAlertDomainModel::ProductType::underlying;
    return std::make_shared<AlertCellViewModel>(AlertCellViewModel::Item { product, isLast });
}

// Keeps the identifiers in call order, so a test can tell a missing call from a repeated one.
struct RecordingDelegate : AlertViewModelDelegate {
    void deleteAlertTapped(const ProductAlertDomainModel& model) override { deleted.push_back(model.productId); }
    std::vector<qint64> deleted;
};

// The alert editor's answer to a switch: reload the criterion's row.
struct ReloadingDelegate : AlertSwitchCellViewModelDelegate {
    explicit ReloadingDelegate(std::shared_ptr<ui::MemoryStorage> list)
        : storage(std::move(list))
    {
    }
    void alertSwitchDidToggle(AlertSwitchCellViewModel& model) override
    {
        ++toggles;
        for (const ui::ViewModelPtr& item : storage->items(0)) {
            // The row is found by address, because equality of these view models goes by title
            // alone and would also match another row with the same title.
            if (item.get() == &model) {
                storage->reloadItem(item);
            }
        }
    }
    // The same storage the table's manager is given, so a reload here reaches the row on screen.
    std::shared_ptr<ui::MemoryStorage> storage;
    int toggles = 0;
};

} // namespace

TEST(AlertCell, EveryRowButTheLastShowsItsSeparator)
{
    for (const bool isLast : { false, true }) {
        AlertCell cell;
        cell.update(alertModel(1, QStringLiteral("Alpine Holding AG"), isLast));
        showAt(cell, 60);
        EXPECT_EQ(cell.bottomSeparator()->isVisible(), !isLast);
        const QRectF line = frameIn(cell.bottomSeparator(), &cell);
        // The frame is checked in both passes, so hiding the separator must not change its layout:
        // on the bottom edge, from 26 to 349.
        EXPECT_DOUBLE_EQ(line.bottom(), 60);
        EXPECT_DOUBLE_EQ(line.left(), 26);
        EXPECT_DOUBLE_EQ(line.right(), 375 - 26);
    }
}

TEST(AlertCell, LongNameIsCutAfterTwoLinesAndMayRunUnderTheTrashButton)
{
    AlertCell cell;
    cell.update(alertModel(1,
                           QStringLiteral("Lakeside Foods Group Holding AG, registered shares, Series B, traded on "
                                          "the main segment of the exchange"),
                           false));
    showAt(cell, 60);
    const QRectF title = frameIn(cell.titleLabel(), &cell);
    EXPECT_DOUBLE_EQ(title.left(), 26);
    // The title ends at 369 while the trash button spans 315 to 365, so the two overlap.
    EXPECT_DOUBLE_EQ(title.right(), 375 - 6);
    // Line count and truncation depend on the width, so the laid-out width is passed in. Two lines
    // alone would also fit a shorter name; only together with the truncation do they show a cut.
    EXPECT_EQ(cell.titleLabel()->lineCount(title.width()), 2);
    EXPECT_TRUE(cell.titleLabel()->isTruncated(title.width()));
    EXPECT_EQ(frameIn(cell.trashButton(), &cell), QRectF(375 - 10 - 50, 5, 50, 50));
    // The point (340, 30) is the centre of the button's frame and also lies within the title's
    // width, so the answer shows which of the two gets the tap.
    EXPECT_EQ(cell.contentView()->childAt(QPoint(375 - 35, 30)), cell.trashButton()) << "the title lets taps through";
}

TEST(AlertCell, TrashTapAsksTheDelegateForTheRowsProduct)
{
    for (const bool withDelegate : { true, false }) {
        const auto delegate = std::make_shared<RecordingDelegate>();
        const auto model = alertModel(42, QStringLiteral("XAU/USD"), true);
        // In the second pass no delegate is set, and the tap must then run through without effect.
        if (withDelegate) {
            model->delegate = delegate;
        }
        AlertCell cell;
        cell.update(model);
        showAt(cell, 60);
        QTest::mouseClick(cell.trashButton(), Qt::LeftButton);
        // Comparing the whole list also rejects a second call for one click.
        EXPECT_EQ(delegate->deleted, withDelegate ? std::vector<qint64> { 42 } : std::vector<qint64> {});
    }
}

TEST(AlertCellViewModel, EqualByProductIdentifierOnly)
{
    EXPECT_TRUE(*alertModel(7, QStringLiteral("A"), false) == *alertModel(7, QStringLiteral("B"), true));
    EXPECT_FALSE(*alertModel(7, QStringLiteral("A"), false) == *alertModel(8, QStringLiteral("A"), false));
}

TEST(AlertSwitchCell, TitleColourFollowsTheSwitchOnceTheRowIsReloaded)
{
    ui::TableView table(ui::TableView::Style::plain);
    table.resize(375, 400);
    ui::TableViewManager manager(&table);
    manager.registerCell<AlertSwitchCell, AlertSwitchCellViewModel>();
    manager.setRowHeight<AlertSwitchCellViewModel>(78);
    auto storage = std::make_shared<ui::MemoryStorage>();
    const auto model = std::make_shared<AlertSwitchCellViewModel>(
        AlertSwitchCellViewModel::Item { QStringLiteral("Price above"), true });
    const auto delegate = std::make_shared<ReloadingDelegate>(storage);
    model->delegate = delegate;
    storage->setItems({ model }, 0);
    manager.setStorage(storage);
    table.show();
    testwait::drainPostedEvents();

    // The cast gives null both for a missing row and for a row of another cell class, so the
    // assert must come before the first use.
    auto* cell = qobject_cast<AlertSwitchCell*>(table.cellForRow({ 0, 0 }));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->selectionSwitch()->isOn());
    EXPECT_EQ(cell->titleLabel()->textColor(), hex(0x141e55));

    QTest::mouseClick(cell->selectionSwitch(), Qt::LeftButton);
    // Lets posted work run, so that the reload has taken effect before the row is read again.
    testwait::drainPostedEvents();

    EXPECT_EQ(delegate->toggles, 1);
    // The delegate only counts and reloads and never writes the flag, so the change must come from
    // the handling of the tap itself.
    EXPECT_FALSE(model->item.enabled);
    // The row is asked for again, since a reload may put another cell in its place and the earlier
    // pointer need not be the one shown.
    auto* shown = qobject_cast<AlertSwitchCell*>(table.cellForRow({ 0, 0 }));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->selectionSwitch()->isOn());
    EXPECT_EQ(shown->titleLabel()->textColor(), hex(0x4c4c4c));
}

TEST(AlertSwitchCell, SwitchWithoutViewModelChangesNothingElse)
{
    AlertSwitchCell cell;
    showAt(cell, 78);
    QTest::mouseClick(cell.selectionSwitch(), Qt::LeftButton);
    // One click turns the switch on, so an unbound cell starts with it off.
    EXPECT_TRUE(cell.selectionSwitch()->isOn());
    EXPECT_EQ(cell.delegate(), nullptr);
    EXPECT_EQ(frameIn(cell.selectionSwitch(), &cell).top(), 16);
    // Looked up by object name, so renaming the strip in the cell makes this test fail.
    const auto* strip = cell.contentView()->findChild<QWidget*>(QStringLiteral("whiteStrip"));
    ASSERT_NE(strip, nullptr);
    // The strip starts at 63, which is 16 above the switch, 31 for the switch and 16 below it, and
    // ends at 77.
    EXPECT_EQ(frameIn(strip, &cell), QRectF(0, 16 + 31 + 16, 375, 14));
}

TEST(AlertSwitchCellViewModel, EqualByTitleWhateverTheState)
{
    const AlertSwitchCellViewModel on({ QStringLiteral("Price above"), true });
    const AlertSwitchCellViewModel off({ QStringLiteral("Price above"), false });
    const AlertSwitchCellViewModel other({ QStringLiteral("Price below"), true });
    EXPECT_TRUE(on == off);
    EXPECT_FALSE(on == other);
}
