/*
 * Drives a SwitchCell, and the TitleSwitchView inside it, with simulated clicks and follows a
 * change from the switch to the view model and back to the cell. A click sets item.enabled,
 * reaches the screen through onSwitchToggled, then recolours the title and decides whether the
 * card joins the next row. A cell is bound with update and shown with showAt before it is clicked.
 * The cell does not keep its view model alive, so the tests hold the shared pointer themselves.
 */
#include "Library/UI/ReusableViews/Cell/Switch/SwitchCell.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Library/UI/ReusableViews/View/TitleSwitchView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Switch.h"
#include "RowFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using rowtest::frameIn;
using rowtest::hex;
using rowtest::showAt;

namespace {

std::shared_ptr<SwitchCellViewModel> switchModel(bool enabled, bool isExpandedCell)
{
    return std::make_shared<SwitchCellViewModel>(
        SwitchCellViewModel::Item { QStringLiteral("Alerts"), enabled, false, isExpandedCell });
}

} // namespace

TEST(SwitchCell, TurningOnColoursTheTitleAndTellsTheScreenOnce)
{
    SwitchCell cell;
    const auto model = switchModel(false, false);
    std::vector<std::pair<QString, bool>> told;
    model->onSwitchToggled = [&](const QString& title, bool enabled) { told.emplace_back(title, enabled); };
    cell.update(model);
    showAt(cell, 56);
    ui::Switch* control = cell.titleSwitchView()->enabledSwitch();
    EXPECT_FALSE(control->isOn());
    EXPECT_EQ(cell.titleSwitchView()->titleLabel()->textColor(), hex(0x4c4c4c));

    QTest::mouseClick(control, Qt::LeftButton);

    EXPECT_TRUE(model->item.enabled);
    // Comparing the whole vector also rules out a second call for the same click.
    EXPECT_EQ(told, (std::vector<std::pair<QString, bool>> { { QStringLiteral("Alerts"), true } }));
    EXPECT_EQ(cell.titleSwitchView()->titleLabel()->textColor(), hex(0x141e55));
}

TEST(SwitchCell, CardJoinsTheNextRowOnlyForAnExpandableRowThatIsOn)
{
    struct Case {
        bool isExpandedCell;
        bool turnedOn;
        bool joined;
    };
    const Case cases[] = {
        { true, true, true }, { true, false, false }, { false, true, false }, { false, false, false }
    };
    for (const Case& c : cases) {
        SwitchCell cell;
        // Start in the other state, then flip the switch as the user does.
        const auto model = switchModel(!c.turnedOn, c.isExpandedCell);
        model->item.hideBottom = !c.turnedOn;
        cell.update(model);
        showAt(cell, 56);
        QTest::mouseClick(cell.titleSwitchView()->enabledSwitch(), Qt::LeftButton);
        // The frames are read next, so layout left pending by the click has to be applied first.
        ui::Layout::layoutIfNeeded(&cell);

        const QRectF card = frameIn(cell.backgroundWithCorner(), &cell);
        EXPECT_EQ(cell.bottomSeparator()->isVisible(), c.joined) << c.isExpandedCell << c.turnedOn;
        EXPECT_DOUBLE_EQ(card.top(), 4);
        // A joined card runs 4 past the row's lower edge, to 60, so its lower corners lie outside
        // the row. Otherwise it ends 4 above the edge, at 52.
        EXPECT_DOUBLE_EQ(card.bottom(), c.joined ? 56 + 4 : 56 - 4) << c.isExpandedCell << c.turnedOn;
        EXPECT_DOUBLE_EQ(card.left(), 16);
        EXPECT_DOUBLE_EQ(card.right(), 375 - 16);
    }
}

TEST(SwitchCell, GoneViewModelLeavesTheSwitchAlone)
{
    SwitchCell cell;
    auto model = switchModel(false, true);
    int told = 0;
    model->onSwitchToggled = [&](const QString&, bool) { ++told; };
    cell.update(model);
    showAt(cell, 56);
    // With the last strong reference gone, the click has nobody to tell. The separator stays
    // hidden although the row is expandable and its switch was clicked.
    model.reset(); // the screen's storage dropped it

    QTest::mouseClick(cell.titleSwitchView()->enabledSwitch(), Qt::LeftButton);
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(cell.bottomSeparator()->isVisible());
}

TEST(SwitchCell, ReboundCellIsNoLongerToldAboutItsFormerViewModel)
{
    SwitchCell cell;
    const auto first = switchModel(false, true);
    const auto second = switchModel(false, true);
    second->item.title = QStringLiteral("News");
    cell.update(first);
    cell.update(second);
    EXPECT_EQ(first->updateDelegate, nullptr);

    // If the cell were still the first model's delegate, this change would colour the title of
    // News as switched on.
    first->switchToggled(true);
    EXPECT_EQ(cell.titleSwitchView()->titleLabel()->text(), QStringLiteral("News"));
    EXPECT_EQ(cell.titleSwitchView()->titleLabel()->textColor(), hex(0x4c4c4c));
}

TEST(TitleSwitchView, WithoutClosureTheSwitchJustChanges)
{
    TitleSwitchView view;
    view.titleLabel()->setText(QStringLiteral("Category"));
    showAt(view, 44);
    QTest::mouseClick(view.enabledSwitch(), Qt::LeftButton);
    EXPECT_TRUE(view.enabledSwitch()->isOn());
    const QRectF title = frameIn(view.titleLabel(), &view);
    EXPECT_DOUBLE_EQ(title.left(), 0);
    // The title spans the full width and shares its right edge with the switch, so the two frames
    // overlap there.
    EXPECT_DOUBLE_EQ(title.right(), 375);
    EXPECT_DOUBLE_EQ(frameIn(view.enabledSwitch(), &view).right(), 375);
}
