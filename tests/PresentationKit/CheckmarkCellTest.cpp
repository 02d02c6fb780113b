/*
 * Checks a selectable table row and its view model: how the title's case picks the style, how
 * neighbour flags move the card's edges, and what a tap changes. A model is bound through update
 * and the result is read back from the cell's subviews. For taps, TappableRow clicks the row's
 * button at a time set on a manual clock; an accepted tap flips the model's item, runs
 * stateChangedCallback and binds the cell again.
 */
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCell.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/ImageView.h"
#include "Platform/Widgets/Label.h"
#include "RowFixture.h"

#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <vector>

using rowtest::frameIn;
using rowtest::hex;
using rowtest::ManualClock;
using rowtest::showAt;

namespace {

std::shared_ptr<CheckmarkCellViewModel> checkmarkModel(const QString& title, bool selected, bool radio)
{
    return std::make_shared<CheckmarkCellViewModel>(
        CheckmarkCellViewModel::Item { title, selected, radio, 0, false, false });
}

// A shown row with a hand-moved tap clock; taps land on the row's button.
struct TappableRow {
    // Declared before the cell, whose initializer already calls clock.clock(): members are built
    // in this order and destroyed in reverse.
    ManualClock clock;
    CheckmarkCell cell { nullptr, clock.clock() };

    explicit TappableRow(const std::shared_ptr<CheckmarkCellViewModel>& model)
    {
        if (model) {
            cell.update(model);
        }
        showAt(cell, 60);
    }
    void tapAt(double seconds)
    {
        // Seconds are absolute, not a step from the last tap, and are set before the click because
        // the throttle judges the tap while handling it.
        clock.set(seconds);
        QTest::mouseClick(cell.actionButton(), Qt::LeftButton);
    }
};

} // namespace

// Only the plain blank is skipped; each remaining character must be upper case, so a digit, hyphen
// or tab makes the title fail. With nothing left to check, as in "" and " ", the rule holds.
TEST(CheckmarkCellViewModel, TitleIsUppercasedWhenEveryCharacterButTheBlanksIsUpperCase)
{
    struct Case {
        const char16_t* title;
        bool uppercased;
    };
    const Case cases[] = {
        { u"", true },
        { u" ", true },
        { u"USD", true },
        { u"FX AND METALS", true },
        { u"FX  METALS ", true },
        { u"ÄÖÜ", true },
        { u"Ⅻ", true },       // a Roman numeral: Uppercase without being a letter of category Lu
        { u"Ⓐ", true },       // a circled capital: the same
        { u"A\u0301", true }, // A and a combining accent: one character
        { u"1 MONTH", false },
        { u"A-B", false },
        { u"FX\tMETALS", false }, // other white space counts
        { u"Intraday", false },
        { u"usd", false },
        { u"a\u0301", false },
        { u"ǅ", false }, // title case is not upper case
    };
    for (const Case& c : cases) {
        const auto model = checkmarkModel(QString::fromUtf16(c.title), false, false);
        EXPECT_EQ(model->isTitleUppercased(), c.uppercased) << model->item.title.toStdString();
    }
}

// Identity counts, not content: the twin has the same title and flags and still compares unequal.
TEST(CheckmarkCellViewModel, EqualsOnlyItself)
{
    const auto first = checkmarkModel(QStringLiteral("1 day"), false, true);
    const auto twin = checkmarkModel(QStringLiteral("1 day"), false, true);
    EXPECT_TRUE(*first == *first);
    EXPECT_FALSE(*first == *twin);
    EXPECT_EQ(QUuid::fromString(first->equatableUuid).isNull(), false);
}

TEST(CheckmarkCell, TitleStyleFollowsTheTitlesCase)
{
    struct Case {
        const char* title;
        bool uppercased;
    };
    for (const Case& c :
         { Case { "USD", true }, Case { "", true }, Case { "1 MONTH", false }, Case { "Intraday", false } }) {
        CheckmarkCell cell;
        cell.update(checkmarkModel(QString::fromUtf8(c.title), false, false));
        EXPECT_EQ(cell.titleLabel()->textColor(), hex(c.uppercased ? 0x141e55 : 0x4c4c4c)) << c.title;
        EXPECT_EQ(cell.titleLabel()->font(),
                  c.uppercased ? brandFont(14, BrandFontWeight::bold) : brandFont(16, BrandFontWeight::regular))
            << c.title;
    }
}

// The row is 60 high and edges are measured from its top. With hideTop alone the card runs from -4
// to 60, reaching into the row above; with hideBottom alone from 4 to 64, reaching below. Both
// flags together give the same -2 to 62 as neither.
TEST(CheckmarkCell, CardEdgesFollowTheNeighbourFlags)
{
    struct Case {
        bool hideTop;
        bool hideBottom;
        qreal top;
        qreal bottom;
    };
    const Case cases[] = {
        { false, false, -2, 60 + 2 },
        { true, false, -4, 60 },    // the last row of a group: flush with its bottom
        { false, true, 4, 60 + 4 }, // the first row of a group
        { true, true, -2, 60 + 2 },
    };
    CheckmarkCell cell;
    for (const Case& c : cases) {
        // One cell bound again and again, as the table reuses it.
        auto model = checkmarkModel(QStringLiteral("1 week"), false, true);
        model->item.hideTop = c.hideTop;
        model->item.hideBottom = c.hideBottom;
        cell.update(model);
        showAt(cell, 60);
        const QRectF card = frameIn(cell.backgroundWithCorner(), &cell);
        EXPECT_DOUBLE_EQ(card.top(), c.top) << c.hideTop << c.hideBottom;
        EXPECT_DOUBLE_EQ(card.bottom(), c.bottom) << c.hideTop << c.hideBottom;
        EXPECT_DOUBLE_EQ(card.left(), 16);
        EXPECT_DOUBLE_EQ(card.right(), 375 - 16);
    }
}

TEST(CheckmarkCell, TitleAndCheckmarkLetTapsThroughToTheRowsButton)
{
    TappableRow row(checkmarkModel(QStringLiteral("1 day"), true, true));
    QWidget* content = row.cell.contentView();
    const QRectF mark = frameIn(row.cell.checkmarkImageView(), content);
    EXPECT_EQ(mark, QRectF(375 - 26 - 13, 25, 13, 10));
    EXPECT_TRUE(row.cell.checkmarkImageView()->isVisible());
    EXPECT_EQ(row.cell.checkmarkImageView()->tintColor(), hex(0x141e55));
    // childAt must name the button although the image and the title are visible there; if either
    // took the mouse itself, a click on it would not reach the row.
    EXPECT_EQ(content->childAt(mark.center().toPoint()), row.cell.actionButton());
    EXPECT_EQ(content->childAt(frameIn(row.cell.titleLabel(), content).center().toPoint()), row.cell.actionButton());
}

TEST(CheckmarkCell, SelectedRadioRowIgnoresTapsAndBindsNothingAgain)
{
    const auto model = checkmarkModel(QStringLiteral("1 day"), true, true);
    int calls = 0;
    model->stateChangedCallback = [&](bool) { ++calls; };
    TappableRow row(model);
    // Edited after binding as a probe: if the ignored tap still bound the cell again, the label
    // would show this text.
    model->item.title = QStringLiteral("changed without telling the row");

    row.tapAt(0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(row.cell.isCheckmarkSelected());
    EXPECT_EQ(row.cell.titleLabel()->text(), QStringLiteral("1 day"));
}

TEST(CheckmarkCell, RadioRowTurnsOnTellsTheOwnerAndBindsAgain)
{
    const auto model = checkmarkModel(QStringLiteral("1 day"), false, true);
    std::vector<bool> told;
    // The label ends as "1 DAY" only if the cell binds after this callback has run; binding first
    // would leave "1 day". Capturing by reference keeps the model from owning itself.
    model->stateChangedCallback = [&](bool selected) {
        told.push_back(selected);
        model->item.title = QStringLiteral("1 DAY"); // the owner may change the row
    };
    TappableRow row(model);
    row.tapAt(0);
    // One second is well past the throttle, so the radio rule alone has to drop this tap.
    row.tapAt(1); // selected now: a radio row stays on
    EXPECT_EQ(told, std::vector<bool> { true });
    EXPECT_TRUE(model->item.isSelected);
    EXPECT_TRUE(row.cell.checkmarkImageView()->isVisible());
    EXPECT_EQ(row.cell.titleLabel()->text(), QStringLiteral("1 DAY"));
}

// Presence decides, not the value: an optional holding false blocks taps just like true, and only
// the empty one lets them through.
TEST(CheckmarkCell, AnyValueOfDisableSelectionBlocksTaps)
{
    for (const std::optional<bool> disabled :
         { std::optional<bool>(false), std::optional<bool>(true), std::optional<bool>() }) {
        const auto model = checkmarkModel(QStringLiteral("CHART PERIOD"), false, false);
        model->disableSelection = disabled;
        int calls = 0;
        model->stateChangedCallback = [&](bool) { ++calls; };
        TappableRow row(model);
        row.tapAt(0);
        const bool blocked = disabled.has_value();
        EXPECT_EQ(calls, blocked ? 0 : 1);
        EXPECT_EQ(row.cell.isCheckmarkSelected(), !blocked);
        EXPECT_EQ(model->item.isSelected, !blocked);
    }
}

// The wait counts from the last accepted tap, and a gap of exactly 0.3 is still too short. In the
// third case 0.2 is dropped and 0.4 is measured from 0, so it passes; had the dropped tap
// restarted the wait, the gap would be 0.2 and told would stay { true }.
TEST(CheckmarkCell, ToggleRowFollowsTapsSpacedBeyondTheThrottle)
{
    struct Case {
        const char* name;
        std::vector<double> taps;
        std::vector<bool> told;
    };
    const Case cases[] = {
        { "two taps half a second apart", { 0, 0.5 }, { true, false } },
        { "second tap within 0.3 seconds", { 0, 0.3 }, { true } },
        { "dropped tap does not restart the wait", { 0, 0.2, 0.4 }, { true, false } },
    };
    for (const Case& c : cases) {
        const auto model = checkmarkModel(QStringLiteral("Intraday"), false, false);
        std::vector<bool> told;
        model->stateChangedCallback = [&](bool selected) { told.push_back(selected); };
        TappableRow row(model);
        for (const double time : c.taps) {
            row.tapAt(time);
        }
        EXPECT_EQ(told, c.told) << c.name;
        EXPECT_EQ(model->item.isSelected, c.told.back()) << c.name;
        EXPECT_EQ(row.cell.checkmarkImageView()->isVisible(), c.told.back()) << c.name;
    }
}

// Without a model the cell flips its own selected state; the second tap, 0.5 later, is past the
// throttle and turns it off again.
TEST(CheckmarkCell, RowWithoutViewModelTogglesItsCheckmarkAndTellsNobody)
{
    TappableRow row(nullptr);
    row.tapAt(0);
    EXPECT_TRUE(row.cell.isCheckmarkSelected());
    EXPECT_TRUE(row.cell.checkmarkImageView()->isVisible());
    row.tapAt(0.5);
    EXPECT_FALSE(row.cell.isCheckmarkSelected());
}

TEST(CheckmarkCell, OwnerClearingAnotherRowUpdatesOnlyTheCellShowingIt)
{
    const auto first = checkmarkModel(QStringLiteral("1 day"), true, true);
    const auto second = checkmarkModel(QStringLiteral("1 week"), false, true);
    CheckmarkCell reused;
    reused.update(first);
    reused.update(second); // the table gave the cell to another row
    // Binding the second model has to detach the first, or a later change to the first would
    // redraw a cell that now shows another row.
    ASSERT_EQ(first->updateDelegate, nullptr);
    ASSERT_EQ(second->updateDelegate, &reused);

    // Changing the item alone does not move the cell; the owner also has to call the delegate.
    second->item.isSelected = true;
    second->updateDelegate->checkmarkCellViewModelDidUpdate(*second);
    EXPECT_TRUE(reused.isCheckmarkSelected());
    EXPECT_EQ(reused.titleLabel()->text(), QStringLiteral("1 week"));
}
