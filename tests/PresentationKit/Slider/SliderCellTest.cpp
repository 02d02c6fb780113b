/*
 * Drives slider rows of an alert editor through real clicks, key presses and drags, and checks the
 * row heights, field texts, slider positions and view model values that result. In the table tests
 * a switch click changes the view model, which tells the data source, which reloads the item in
 * the storage, so the row is bound and measured again. Typed text moves the slider at once, while
 * the slider rewrites the field only when the field is not being edited. Parts of this work are
 * queued, so the tests settle the window before reading results. Tests without a table bind a bare
 * cell or ask the view model directly.
 */
#include "Library/UI/ReusableViews/Cell/Alert/SliderCell.h"

#include "Library/Extensions/DayMonthYearFormatters.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellViewModelDelegate.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderTextField.h"
#include "Library/UI/ReusableViews/Slider/RangeSlider.h"
#include "Library/UI/ReusableViews/Slider/SliderView.h"
#include "Library/UI/ReusableViews/Slider/TipView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "support/Waits.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Criteria = K::AlertModuleType::Criteria;
using ui::Layout;
using A = ui::LayoutAttribute;

// The alert editor's part: reloads a row whose view model changed.
class TestDataSource : public SliderCellViewModelDelegate
{
public:
    void sliderCellViewModelDidChange(SliderCellViewModel& viewModel) override
    {
        // Counted before the reload, so a test can tell one report per click from reports that a
        // reload itself would cause.
        ++changes;
        storage->reloadItem(viewModel.shared_from_this());
    }

    // The table manager reads this same storage, so reloading an item here is what makes the shown
    // row bind and measure again.
    std::shared_ptr<ui::MemoryStorage> storage = std::make_shared<ui::MemoryStorage>();
    int changes = 0;
};

// Builds a view model with its selection set before a delegate is attached, so this assignment
// cannot count as a change. The precision stays unset unless a test sets it, which gives prices
// two decimals: 300 shows as 300.00.
std::shared_ptr<SliderCellViewModel> model(Criteria criteria, double min, double max, bool selected = false)
{
    auto viewModel = std::make_shared<SliderCellViewModel>(SliderCellViewModel::Item { criteria, min, max });
    viewModel->selected = selected;
    return viewModel;
}

// A table of slider rows in an active window, measured with a spare cell as the editor does.
class SliderCellTable : public ::testing::Test
{
protected:
    // The cell type and its height rule are registered before the storage is attached, so the
    // manager knows how to build and measure rows from the first item on. The window has to be
    // active, not just visible, because the typing tests depend on keyboard focus.
    void SetUp() override
    {
        window.resize(375, 812);
        table = new ui::TableView(ui::TableView::Style::plain, &window);
        Layout::pinEdges(table, &window);
        manager = std::make_unique<ui::TableViewManager>(table);
        manager->registerCell<SliderCell, SliderCellViewModel>();
        // Row heights come from a cell bound to the row's view model, not from a constant, so a
        // row's height follows its switch and its criterion.
        manager->setMeasuredRowHeight<SliderCellViewModel, SliderCell>(
            [](SliderCell& cell) { return cell.cellHeight(); });
        manager->setStorage(source->storage);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The delegate is set before the item enters the storage, so a row is never on screen without
    // someone to hear its switch.
    void add(const std::shared_ptr<SliderCellViewModel>& viewModel)
    {
        viewModel->delegate = source;
        source->storage->addItem(viewModel);
        settle();
    }

    // Brings the window to rest. Queued work can change the layout and a layout pass can queue
    // more work, so events are drained on both sides of it; reading a text or height without this
    // may see the state before the last step.
    void settle()
    {
        testwait::drainPostedEvents();
        Layout::layoutIfNeeded(&window);
        testwait::drainPostedEvents();
    }

    // Looks the cell up afresh on each call, so a test that asks again after a reload gets the
    // cell now showing the row. The result is null when the table has no SliderCell there.
    SliderCell* cell(int row) const { return dynamic_cast<SliderCell*>(table->cellForRow({ 0, row })); }
    qreal height(int row) const { return table->rectForRow({ 0, row }).height(); }

    QWidget window;
    ui::TableView* table = nullptr;
    std::shared_ptr<TestDataSource> source = std::make_shared<TestDataSource>();
    // Declared after the window so that it is destroyed first, while the table it manages still
    // exists.
    std::unique_ptr<ui::TableViewManager> manager;
};

} // namespace

// A closed row is 78 high. Opening adds 134 for a price, giving 212, but only 98 for an expiry,
// giving 176, because the expiry row hides its text field.
TEST_F(SliderCellTable, HeightsFollowTheSwitchThroughTheDataSource)
{
    const auto price = model(Criteria::price, 0, 300);
    const auto expiry = model(Criteria::expiry, 1, 30);
    add(price);
    add(expiry);
    EXPECT_EQ(height(0), 78);
    EXPECT_EQ(height(1), 78);
    ASSERT_TRUE(cell(0));
    EXPECT_TRUE(cell(0)->openView()->isHidden());

    for (int row : { 0, 1 }) {
        QTest::mouseClick(cell(row)->selectionSwitch(), Qt::LeftButton);
        settle();
    }
    // Two clicks give exactly two reports: binding a cell to a selected view model during the
    // reload must not count as a change, or each reload would cause the next.
    EXPECT_EQ(source->changes, 2);
    EXPECT_TRUE(price->selected);
    EXPECT_EQ(height(0), 212);
    EXPECT_EQ(height(1), 176);
    EXPECT_FALSE(cell(0)->openView()->isHidden());
    EXPECT_TRUE(cell(1)->textField()->isHidden());
    EXPECT_TRUE(cell(0)->selectionSwitch()->isOn());
    EXPECT_EQ(cell(0)->titleLabel()->text(), QStringLiteral("PRICE"));
}

// Without a view model the cell measures as a fully open row: 78 for the closed part plus 134 for
// the open part is 212.
TEST(SliderCell, HeightsWithoutAndWithAViewModel)
{
    SliderCell cell;
    EXPECT_EQ(cell.cellHeight(), 212);
    EXPECT_EQ(cell.openViewHeight(), 134);
    struct Case {
        Criteria criteria;
        bool selected;
        qreal height;
    };
    // One cell is bound to the four cases in turn, so a height must come from the latest view
    // model alone. The order goes from closed to open and from a hidden field back to a shown one,
    // which would expose anything left over from the previous binding.
    for (const Case& c : { Case { Criteria::price, false, 78 }, Case { Criteria::price, true, 212 },
                           Case { Criteria::expiry, true, 176 }, Case { Criteria::strike, true, 212 } }) {
        const auto viewModel = model(c.criteria, 1, 30, c.selected);
        cell.update(viewModel);
        EXPECT_EQ(cell.cellHeight(), c.height);
    }
}

// A new view model starts at its maximum. For an expiry the slider runs backwards, at minimum +
// maximum - days, so 30 days in the range 1 to 30 puts the thumb on 1 + 30 - 30 = 1.
TEST_F(SliderCellTable, InitialValuesAndTheFieldText)
{
    const auto price = model(Criteria::price, 0, 300, true);
    const auto withPrecision = model(Criteria::price, 0, 1.5, true);
    // Set before the row is added, because the field's text is written when the cell is bound.
    // Four decimals turn 1.5 into 1.5000.
    withPrecision->precision = 4;
    const auto expiry = model(Criteria::expiry, 1, 30, true);
    EXPECT_EQ(price->selectedValue, 300);
    EXPECT_EQ(expiry->selectedValue, 30); // the range's min on the slider: 30 days
    add(price);
    add(withPrecision);
    add(expiry);
    EXPECT_EQ(cell(0)->textField()->text(), QStringLiteral("300.00"));
    EXPECT_EQ(cell(1)->textField()->text(), QStringLiteral("1.5000"));
    EXPECT_EQ(cell(0)->sliderView()->slider()->upperValue(), 300);
    EXPECT_EQ(cell(2)->sliderView()->slider()->upperValue(), 1);
    EXPECT_EQ(cell(2)->sliderView()->rightTipView()->text(), QStringLiteral("30 days"));
    EXPECT_TRUE(cell(0)->sliderView()->rightTipView()->isHidden());
    // Binding moved the slider to 1, and its report must be turned back into days before it is
    // stored; otherwise the alert would now read 1 day.
    EXPECT_EQ(expiry->selectedValue, 30);
}

// Days and slider positions mirror each other: 12 days stand at 1 + 30 - 12 = 19, and 19 converts
// back to 12.
TEST_F(SliderCellTable, ExpiryKeepsItsDayCountThroughBindingsAndReloads)
{
    const auto expiry = model(Criteria::expiry, 1, 30, true);
    expiry->selectedValue = 12; // an alert of 12 days
    add(expiry);
    SliderView* view = cell(0)->sliderView();
    EXPECT_EQ(view->slider()->upperValue(), 19);
    EXPECT_EQ(view->rightTipView()->text(), QStringLiteral("12 days"));
    // Repeated reloads show that the two conversions cancel out. If one were missed, the stored
    // value would flip between 12 and 19 from one binding to the next.
    for (int i = 0; i < 3; ++i) {
        source->storage->reloadItem(expiry);
        settle();
        EXPECT_EQ(expiry->selectedValue, 12);
        EXPECT_EQ(cell(0)->sliderView()->slider()->upperValue(), 19);
    }
}

// Checks the texts without a cell. The formatter takes slider positions, not days, so position 1
// reads as 30 days and position 30 as the singular 1 day.
TEST(SliderCellViewModel, ExpiryTipsAndDayWords)
{
    const auto expiry = model(Criteria::expiry, 1, 30);
    const BaseSliderFormatter formatter = expiry->formatter();
    EXPECT_TRUE(formatter.tipsEnabled);
    EXPECT_EQ(formatter.thumbsType, RangeSlider::ThumbsType::onlyUpper);
    using VT = K::ValueFormatter::ValueType;
    EXPECT_EQ(formatter.formattedValue(1, VT::upperTip), QStringLiteral("30 days"));
    EXPECT_EQ(formatter.formattedValue(30, VT::upperTip), QStringLiteral("1 day"));
    // Position 29.5 mirrors to 1.5 days, which is shown as the whole number 2 and takes the
    // plural.
    EXPECT_EQ(formatter.formattedValue(29.5, VT::upperTip), QStringLiteral("2 days"));
    // Number and postfix are joined by a space that stays even when both are empty. The trailing
    // space in the price texts below comes from the same joining.
    EXPECT_EQ(formatter.formattedValue(1, VT::lower), QStringLiteral(" "));

    const auto price = model(Criteria::price, 0, 300);
    EXPECT_FALSE(price->formatter().tipsEnabled);
    EXPECT_EQ(price->formatter().formattedValue(300, VT::upper), QStringLiteral("300.00 "));
    EXPECT_EQ(price->daysPostfix(300), QString());

    // The editor's own value formatter replaces the cell's choice; tips stay the criterion's.
    price->customValueFormatter = K::ValueFormatter::custom([](double x) { return x; },
                                                            [](double x, VT) { return QString::number(x * 2); });
    // The custom formatter doubles the number, so 4 reads as 8; the separating space is still
    // added after it.
    EXPECT_EQ(price->formatter().formattedValue(4, VT::upper), QStringLiteral("8 "));
    EXPECT_FALSE(price->formatter().tipsEnabled);

    // The tips' postfix holds the view model weakly.
    const BaseSliderFormatter kept = model(Criteria::expiry, 1, 30)->formatter();
    // The temporary view model is already gone here. The number is still mirrored to 30, so only
    // the day word depends on the view model being alive.
    EXPECT_EQ(kept.formattedValue(1, VT::upperTip), QStringLiteral("30 "));
}

// A parse either takes the entire text or gives no value; there is no partial result such as 12
// from 12a. A point at either end is accepted because a user passes through 12. while typing 12.5,
// but a lone point has no digits. Commas are refused here, since the field turns a typed comma
// into a point beforehand.
TEST(SliderCell, NumbersAreTheWholeTextOrNothing)
{
    const std::vector<std::pair<const char*, std::optional<double>>> cases {
        { "12", 12.0 },
        { "12.", 12.0 },
        { ".5", 0.5 },
        { "1234567.89", 1234567.89 },
        { ".", std::nullopt },
        { "", std::nullopt },
        { " 12", std::nullopt },
        { "12a", std::nullopt },
        { "1.2.3", std::nullopt },
        { "1,5", std::nullopt },
        { "1e5", std::nullopt },
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SliderCell::number(QString::fromLatin1(text)), expected) << text;
    }
}

namespace {

// One editing session: a starting text, a caret or selection, the keys pressed, and what the field
// and slider hold afterwards.
struct TypingCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    const char* start;
    int selectionStart;
    int selectionLength; // 0: the caret at selectionStart
    // Pressed one at a time, as a user would; the character < stands for Backspace.
    const char* keys;
    const char* text; // the field afterwards
    // The value 7 means the slider was not moved, because each case starts with it there.
    double slider;    // where the slider went
};

class SliderCellTyping : public SliderCellTable, public ::testing::WithParamInterface<TypingCase>
{
};

} // namespace

// The starting text is put in before the field takes focus, and the slider is then parked on 7, a
// value none of the texts stands for. The field keeps its text through that move because it is
// being edited.
TEST_P(SliderCellTyping, TheFieldAndTheSliderAgree)
{
    const TypingCase& c = GetParam();
    const auto price = model(Criteria::price, 0, 1000, true);
    add(price);
    SliderTextField* field = cell(0)->textField();
    field->setText(QString::fromLatin1(c.start));
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(cell(0)->isKeyboardHidden());
    // Start from a slider on 7, so every move shows.
    cell(0)->sliderView()->setSelectedValues({ 0, 7 });
    if (c.selectionLength > 0) {
        field->setSelection(c.selectionStart, c.selectionLength);
    } else {
        field->setCursorPosition(c.selectionStart);
    }
    // Each key is handled before the next, so every intermediate text passes through the field's
    // checks and may move the slider.
    for (const char key : std::string(c.keys)) {
        if (key == '<') {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(field, QString(QLatin1Char(key)));
        }
    }
    // Laid out and at rest: while the field edits, the slider's reports leave the field alone.
    settle();
    EXPECT_EQ(field->text(), QString::fromLatin1(c.text));
    EXPECT_EQ(cell(0)->sliderView()->slider()->upperValue(), c.slider);
}

// Refused keys leave both sides alone, so the slider stays on 7. Typing 345 after 12 keeps 12345
// in the field while the slider stops at the maximum of 1000; the text is not corrected during
// editing. Deleting the last character of 12.5 leaves 12. and moves the slider to 12, whereas an
// empty field is no number and moves nothing.
INSTANTIATE_TEST_SUITE_P(Keys, SliderCellTyping,
                         ::testing::Values(TypingCase { "CommaBecomesAPoint", "12", 2, 0, ",", "12.", 12 },
                                           TypingCase { "SecondSeparatorRefused", "12.5", 4, 0, ",.", "12.5", 7 },
                                           TypingCase { "AtTheFront", "12", 0, 0, "5", "512", 512 },
                                           TypingCase { "CommaInTheMiddle", "125", 1, 0, ",", "1.25", 1.25 },
                                           TypingCase { "AboveTheMaximum", "12", 2, 0, "345", "12345", 1000 },
                                           TypingCase { "DeleteTheLastCharacter", "12.5", 4, 0, "<", "12.", 12 },
                                           TypingCase { "DeleteTheOnlyCharacter", "5", 1, 0, "<", "", 7 },
                                           TypingCase { "DeleteEverything", "12.5", 0, 4, "<", "", 7 },
                                           TypingCase { "LettersRefused", "12", 2, 0, "a-", "12", 7 }),
                         [](const auto& param) { return std::string(param.param.name); });

// When editing ends, the field is parsed once more, limited to the range and rewritten with two
// decimals: 12 becomes 12.00, and 5000000 becomes the maximum, 2000000.00. The seven-digit case
// checks that neither digits nor decimals are lost on the way.
TEST_F(SliderCellTable, FocusLeavingReadsTheFieldAgain)
{
    const auto price = model(Criteria::price, 0, 2000000, true);
    add(price);
    SliderTextField* field = cell(0)->textField();
    struct Case {
        const char* typed;
        const char* shown;
        double value;
    };
    for (const Case& c : { Case { "1234567.89", "1234567.89", 1234567.89 }, Case { "12", "12.00", 12 },
                           Case { "5000000", "2000000.00", 2000000 } }) {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        field->endEditing();
        settle();
        EXPECT_TRUE(cell(0)->isKeyboardHidden());
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(price->selectedValue, c.value) << c.typed;
    }
    // An empty field is no number: nothing moves.
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    field->endEditing();
    settle();
    EXPECT_EQ(price->selectedValue, 2000000);
    EXPECT_EQ(cell(0)->sliderView()->slider()->upperValue(), 2000000);
}

// The limits apply on Return too: 99 falls to the maximum and 0.2 rises to 0.50. The maximum is a
// hair below 4.23 as a double, so the shown value has to be compared, not the stored one.
TEST_F(SliderCellTable, ReturnEndsTheEditingAsLeavingTheFieldDoes)
{
    // Bounds as the editor computes them: 3 x 1.41 is the double 4.2299999999999995.
    const auto price = model(Criteria::price, 0.5, 3 * 1.41, true);
    add(price);
    SliderTextField* field = cell(0)->textField();
    // Clicks and keys go to the window rather than to the field, so they take the normal route by
    // position and focus. Sent straight to the field, they would not prove that a click focuses
    // it.
    QWindow* input = window.windowHandle();
    struct Case {
        const char* keys;
        const char* shown;
        double sent; // the value as the row shows it
    };
    for (const Case& c : { Case { "99", "4.23", 4.23 }, Case { "0.2", "0.50", 0.5 }, Case { "2.346", "2.35", 2.35 },
                           Case { "3", "3.00", 3 } }) {
        QTest::mouseClick(input, Qt::LeftButton, {}, field->mapTo(&window, field->rect().center()));
        ASSERT_TRUE(field->hasFocus()) << c.keys;
        ASSERT_FALSE(cell(0)->isKeyboardHidden());
        // Selects the old text so that the first key replaces it instead of adding to it.
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        for (const char key : std::string(c.keys)) {
            QTest::keyClick(input, key);
        }
        QTest::keyClick(input, Qt::Key_Return);
        settle();
        EXPECT_FALSE(field->hasFocus()) << c.keys;
        EXPECT_TRUE(cell(0)->isKeyboardHidden()) << c.keys;
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.keys;
        EXPECT_EQ(price->shownValue(), c.sent) << c.keys;
    }
}

// The shown value is the stored number rounded to the row's decimals, with halves going away from
// zero: 0.125 gives 0.13 and, without decimals, 2.5 gives 3. Expiry days pass through as they are.
TEST(SliderCellViewModel, TheShownValueIsTheFieldsTextReadBack)
{
    struct Case {
        const char* name;
        Criteria criteria;
        std::optional<int> precision;
        double selected;
        double shown;
    };
    for (const Case& c : {
             Case { "a computed maximum", Criteria::price, std::nullopt, 3 * 1.41, 4.23 },
             Case { "halves away from zero", Criteria::price, std::nullopt, 0.125, 0.13 },
             Case { "the row's own decimals", Criteria::price, 4, 0.94121234, 0.9412 },
             Case { "no decimals", Criteria::price, 0, 2.5, 3 },
             Case { "whole days as they are", Criteria::expiry, std::nullopt, 17, 17 },
         }) {
        auto row = model(c.criteria, 0, 100);
        row->precision = c.precision;
        row->selectedValue = c.selected;
        EXPECT_EQ(row->shownValue(), c.shown) << c.name;
    }
}

// The field has focus when the drag begins, so this covers the handover: the press must end the
// editing before the move reports values, or the field would keep its old text.
TEST_F(SliderCellTable, DraggingRewritesTheFieldOnlyWhenItIsNotEdited)
{
    const auto price = model(Criteria::price, 0, 100, true);
    add(price);
    RangeSlider* slider = cell(0)->sliderView()->slider();
    SliderTextField* field = cell(0)->textField();
    // The press has to land on the thumb, so its place is computed from the value the thumb stands
    // on. The negative distance drags to the left, towards lower values.
    const auto drag = [&](double from, int by) {
        const QPoint start(int(std::round(slider->positionForValue(from))), 12);
        QTest::mousePress(slider, Qt::LeftButton, {}, start);
        QTest::mouseMove(slider, start + QPoint(by, 0));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(by, 0));
        settle();
    };
    field->setFocus(Qt::MouseFocusReason);
    drag(100, -150);
    // Touching the slider ended the editing first, so the drag writes the field.
    EXPECT_TRUE(cell(0)->isKeyboardHidden());
    EXPECT_LT(price->selectedValue, 100);
    // The exact value depends on pixel positions, so the test compares the field with the view
    // model instead of with a fixed number.
    EXPECT_EQ(field->text(), QString::number(price->selectedValue, 'f', 2));
}

// Ending an edit must touch only the row that was edited. If another bound cell also read its
// field, it could put an old number back into first, or change second from its 300.
TEST_F(SliderCellTable, OnlyTheEditedCellReadsItsField)
{
    // Every row was also bound to the spare measuring cell, whose field holds the row's old text.
    const auto first = model(Criteria::price, 0, 1000, true);
    const auto second = model(Criteria::price, 0, 300, true);
    add(first);
    add(second);
    source->storage->reloadItem(first);
    settle();
    SliderTextField* field = cell(0)->textField();
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("42"));
    field->endEditing();
    settle();
    EXPECT_EQ(first->selectedValue, 42);
    EXPECT_EQ(second->selectedValue, 300);
    EXPECT_EQ(field->text(), QStringLiteral("42.00"));
}

// Binding queues steps that run later from the event loop. Destroying the cell before they run
// must cancel them, while the view model, still held here, keeps its 300.
TEST(SliderCell, QueuedStepsDoNothingOnceTheCellIsGone)
{
    const auto price = model(Criteria::price, 0, 300, true);
    auto cell = std::make_unique<SliderCell>();
    cell->update(price);
    EXPECT_FALSE(cell->textField()->isCutAndPasteAllowed());
    EXPECT_EQ(cell->textField()->keyboardType(), ui::TextField::KeyboardType::decimalPad);
    cell.reset();
    testwait::drainPostedEvents(); // the text and the switch were queued for a cell now gone
    EXPECT_EQ(price->selectedValue, 300);
}

// A tip over a thumb at the scale's start is wider than the room left of the thumb: it reaches
// into the row's margin but stays whole inside the row, whatever the days' text.
TEST_F(SliderCellTable, TheExpiryTipAtTheScaleStartStaysInsideTheRow)
{
    // With 3000 days the thumb stands at 1 + 3000 - 3000 = 1, the far left of the scale, and the
    // long text makes the tip wide: the tightest fit on that side.
    const auto expiry = model(Criteria::expiry, 1, 3000, true);
    expiry->selectedValue = 3000; // the slider's start
    add(expiry);
    SliderView* view = cell(0)->sliderView();
    TipView* tip = view->rightTipView();
    ASSERT_EQ(tip->text(), QStringLiteral("3000 days"));
    // Tip and thumb are both converted to the row's coordinates, since they belong to different
    // parents. The right edge of a QRect is its last pixel inside, hence the comparison with the
    // width less one.
    const QRect inRow(tip->mapTo(cell(0), QPoint(0, 0)), tip->size());
    EXPECT_GE(inRow.left(), 0);
    EXPECT_LE(inRow.right(), cell(0)->width() - 1);
    // It still covers its thumb.
    const qreal thumb = view->slider()->positionForValue(view->slider()->upperValue());
    const QPoint thumbInRow = view->slider()->mapTo(cell(0), QPoint(int(thumb), 0));
    EXPECT_LE(inRow.left(), thumbInRow.x());
    EXPECT_GE(inRow.right(), thumbInRow.x());
    // Its pointer stands over the thumb.
    const qreal pointerTip = tip->pointer().at(0).x();
    // The pointer's first point is its tip, in the tip view's own coordinates. One pixel of
    // tolerance covers the thumb's position being cut to a whole number above.
    EXPECT_NEAR(tip->mapTo(cell(0), QPoint(0, 0)).x() + pointerTip, thumbInRow.x(), 1.0);
}

// A row switched off shows its title and switch only: nothing of its slider (the tips and the
// thumbs reach beyond the slider into the row) shows in the gap under its card, whether it was
// bound off, switched off, or refreshed while off.
TEST_F(SliderCellTable, ASwitchedOffRowDrawsNothingOfItsSlider)
{
    const auto expiry = model(Criteria::expiry, 1, 30, true);
    const auto price = model(Criteria::price, 0, 300);
    add(expiry);
    add(price);
    // Renders the row to an image and scans it from the top of the open part to the bottom. The
    // image is in device pixels, so the start is scaled: a logical y of 78 would be 156 at a ratio
    // of 2.
    const auto gapIsBlank = [this](int row) {
        const QImage image = cell(row)->grab().toImage();
        // Under the switch, where the slider's part of an open row starts: only the gap's white
        // and the row's own grey.
        const int top = int(cell(row)->openView()->mapTo(cell(row), QPoint()).y() * image.devicePixelRatio());
        for (int y = top; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour != QColor(Qt::white) && colour != QColor(0xF9, 0xF9, 0xF9)) {
                    return false;
                }
            }
        }
        return true;
    };
    const auto shownTips = [this](int row) {
        int shown = 0;
        for (TipView* tip : { cell(row)->sliderView()->leftTipView(), cell(row)->sliderView()->rightTipView() }) {
            // Visibility counts hidden parents as well, so a tip inside a hidden open part is not
            // shown even if it was never hidden itself.
            shown += tip->isVisible() ? 1 : 0;
        }
        return shown;
    };
    ASSERT_EQ(shownTips(0), 1) << "switched on, the expiry shows its one tip";
    EXPECT_EQ(shownTips(1), 0);
    EXPECT_TRUE(gapIsBlank(1)) << "bound off";

    QTest::mouseClick(cell(0)->selectionSwitch(), Qt::LeftButton);
    settle();
    ASSERT_FALSE(expiry->selected);
    ASSERT_EQ(height(0), 78);
    EXPECT_EQ(shownTips(0), 0);
    EXPECT_TRUE(gapIsBlank(0)) << "switched off";

    // A refresh of the slider (every layout pass makes one) leaves the tips hidden.
    cell(0)->sliderView()->sliderValueChanged();
    settle();
    EXPECT_EQ(shownTips(0), 0);
    EXPECT_TRUE(gapIsBlank(0)) << "refreshed while off";

    QTest::mouseClick(cell(0)->selectionSwitch(), Qt::LeftButton);
    settle();
    EXPECT_EQ(shownTips(0), 1) << "switched on again";
}
