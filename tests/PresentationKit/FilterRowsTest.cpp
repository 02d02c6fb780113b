// The filter screens' rows on the offscreen platform: the category switches, the call-or-put
// buttons, the all-warrants button and the slider rows of both filters, driven by simulated
// input; the slider rows' formatters and texts.

#include "Library/Constants/Filter.h"
#include "Library/Constants/MiniFuturesFilter.h"
#include "Library/UI/Extensions/RequiredHeight.h"
#include "Library/UI/ReusableViews/Cell/Filter/CategoryCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderFormatting.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterTypeCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterSliderCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/WarrantsFilterButtonCell.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/Slider/RangeSlider.h"
#include "Library/UI/ReusableViews/Slider/TipView.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Library/UI/ReusableViews/View/TitleSwitchView.h"
#include "Library/UI/ReusableViews/View/WarrantsFilterButton.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/ViewLook.h"
#include "RowFixture.h"
#include "support/Waits.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using rowtest::hex;
using rowtest::ManualClock;
using rowtest::showAt;

namespace {

using K::CategoryType;
using Criteria = K::FilterUI::Cell::Slider::Criteria;
using MiniCriteria = K::MiniFuturesFilterUI::Cell::Slider::Criteria;
using ValueType = K::ValueFormatter::ValueType;

// Makes one CategoryModel per pair and keeps the given order. Repeated types stay separate items
// and an empty list is allowed; the tests below use both.
std::shared_ptr<CategoryCellViewModel> categories(std::vector<std::pair<CategoryType, bool>> items)
{
    std::vector<std::shared_ptr<CategoryModel>> models;
    for (const auto& [type, selected] : items) {
        models.push_back(std::make_shared<CategoryModel>(type, selected));
    }
    return std::make_shared<CategoryCellViewModel>(std::move(models));
}

// Counts direct children only, so a widget of the same type nested inside a row does not add to
// the number. A child that was replaced but is still attached to the parent does count, which is
// how the tests notice leftover rows.
template<typename Child>
int childrenOf(const QWidget* parent)
{
    return int(parent->findChildren<Child*>(Qt::FindDirectChildrenOnly).size());
}

// Posted events go first because they may still change the view. The layout pass then places the
// children, and the second drain delivers whatever that pass posted. Pointer positions and values
// should be read only after this.
void settle(QWidget& view)
{
    testwait::drainPostedEvents();
    ui::Layout::layoutIfNeeded(&view);
    testwait::drainPostedEvents();
}

} // namespace

// Each case binds a list, clicks one switch, compares the switches and the model's selection, then
// clicks the same switch again and compares the selection once more. A case without a flipped row
// checks the state right after binding, so its expected lists for one flip and for the end are the
// same.
TEST(CategoryCell, SwitchesShowAndChangeTheViewModelsCategories)
{
    const struct {
        const char* name;
        std::vector<std::pair<CategoryType, bool>> items;
        int flippedRow; // the row whose switch the user flips twice (-1: none)
        // Holds one entry per row, in row order, while the two lists after it name only the
        // selected types and are therefore often shorter.
        std::vector<bool> switchesAfterOneFlip;
        std::vector<CategoryType> selectedAfterOneFlip;
        std::vector<CategoryType> selectedAtTheEnd;
    } cases[] = {
        { "all off",
          { { CategoryType::warrants, false }, { CategoryType::knockOut, false }, { CategoryType::range, false } },
          -1,
          { false, false, false },
          {},
          {} },
        { "off and on again",
          { { CategoryType::warrants, true }, { CategoryType::knockOut, true }, { CategoryType::range, true } },
          1,
          { true, false, true },
          { CategoryType::warrants, CategoryType::range },
          { CategoryType::warrants, CategoryType::knockOut, CategoryType::range } },
        // Only the first item of a type reacts, also to the switch of a later row of that type.
        { "a repeated type",
          { { CategoryType::range, true }, { CategoryType::range, false }, { CategoryType::warrants, true } },
          1,
          { true, true, true },
          { CategoryType::range, CategoryType::warrants },
          { CategoryType::warrants } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = categories(c.items);
        CategoryCell cell;
        // Binding comes before showing because cellHeight() depends on how many categories are
        // bound.
        cell.update(model);
        showAt(cell, int(cell.cellHeight()));
        // This has to be an ASSERT: with fewer rows than items the indexing below would run past
        // the end of the vector.
        ASSERT_EQ(cell.categoriesViews().size(), c.items.size());
        // The check keeps -1 from being cast to size_t, which would make it a huge index.
        if (c.flippedRow >= 0) {
            QTest::mouseClick(cell.categoriesViews()[size_t(c.flippedRow)]->enabledSwitch(), Qt::LeftButton);
        }
        // The switches are read from the rows and not from the model, because the two may differ.
        // In the repeated case row 1 shows on after the click although its own item was bound as
        // off.
        std::vector<bool> switches;
        for (TitleSwitchView* row : cell.categoriesViews()) {
            switches.push_back(row->enabledSwitch()->isOn());
        }
        EXPECT_EQ(switches, c.switchesAfterOneFlip);
        EXPECT_EQ(model->selectedCategories(), c.selectedAfterOneFlip);
        // The second click is what tells the repeated items apart. Row 1 goes from on to off, the
        // first range item turns false with it, and of range, range and warrants only warrants
        // stays selected.
        if (c.flippedRow >= 0) {
            QTest::mouseClick(cell.categoriesViews()[size_t(c.flippedRow)]->enabledSwitch(), Qt::LeftButton);
        }
        EXPECT_EQ(model->selectedCategories(), c.selectedAtTheEnd);
    }
}

// The second update() with the same model must replace the rows of the first. If it added to them,
// the counts below would be 6 switch rows instead of 3, with extra lines as well.
TEST(CategoryCell, RowsShowTheCategoriesTitlesAndBindingTwiceShowsOneSet)
{
    const auto model = categories(
        { { CategoryType::warrants, true }, { CategoryType::knockOut, false }, { CategoryType::range, true } });
    CategoryCell cell;
    cell.update(model);
    cell.update(model);
    // The frames compared further down exist only once the cell has been shown at its full height.
    showAt(cell, int(cell.cellHeight()));
    EXPECT_EQ(cell.titleLabel()->text(), "CATEGORY");
    ASSERT_EQ(cell.categoriesViews().size(), 3u);
    EXPECT_EQ(childrenOf<TitleSwitchView>(cell.containerView()), 3);
    // The line under the title and one under each row.
    EXPECT_EQ(childrenOf<HairlineView>(cell.containerView()), 4);
    QStringList titles;
    for (TitleSwitchView* row : cell.categoriesViews()) {
        titles.append(row->titleLabel()->text());
        // The 51 points are the row without the line below it; the height test adds that line
        // separately as one pixel.
        EXPECT_EQ(row->height(), 51);
    }
    EXPECT_EQ(titles, (QStringList { "Warrants", "Knock-out warrants", "Range warrants" }));
    // The rows stack under the title's line, each under the previous row's line.
    const QRectF first = rowtest::frameIn(cell.categoriesViews()[0], cell.containerView());
    const QRectF line = rowtest::frameIn(cell.separatorView(), cell.containerView());
    // The first row starts exactly where the title's line ends, with no gap and no overlap.
    EXPECT_DOUBLE_EQ(first.top(), line.bottom());
    EXPECT_DOUBLE_EQ(first.left(), 16);
    // The 32 is the left inset of 16 points taken on both sides.
    EXPECT_DOUBLE_EQ(first.width(), rowtest::kRowWidth - 32);

    // A view model with fewer categories replaces the rows.
    cell.update(categories({ { CategoryType::range, true } }));
    // Going from three categories to one must take the surplus rows out of the container, not just
    // hide them, since hidden children are counted too.
    EXPECT_EQ(childrenOf<TitleSwitchView>(cell.containerView()), 1);
    // One line under the title and one under the single remaining row.
    EXPECT_EQ(childrenOf<HairlineView>(cell.containerView()), 2);
}

// A pixel is 1 / scale points, so the growth per category depends on the screen. At scale 2 a row
// adds 51.5 points, and three rows add 154.5.
TEST(CategoryCell, HeightGrowsBy51PointsAndOnePixelPerCategory)
{
    for (const qreal scale : { 1.0, 2.0, 3.0 }) {
        SCOPED_TRACE(scale);
        ui::Screen::main().setScale(scale);
        CategoryCell cell;
        std::vector<std::pair<CategoryType, bool>> items;
        // The list is still empty here, so this gives the height of the title part alone, the base
        // for the sums below.
        cell.update(categories(items));
        const qreal empty = cell.cellHeight();
        // The title is measured with the same function and at the width the expectation assumes,
        // so the test does not depend on the font's real line height.
        const qreal title = requiredHeight(*cell.titleLabel(), ui::Screen::main().bounds().width() - 16);
        // The 1 in this sum is not divided by the scale: without categories the cell is 68 points
        // higher than its title at each of the three scales.
        EXPECT_DOUBLE_EQ(empty, title + 17 + 20 + 1 + 30);
        for (int count = 1; count <= 3; ++count) {
            // The same type is added each time, so the height has to follow the number of items
            // and not the number of different types.
            items.emplace_back(CategoryType::warrants, true);
            cell.update(categories(items));
            EXPECT_DOUBLE_EQ(cell.cellHeight(), empty + count * (51 + 1 / scale));
        }
    }
    // The screen object is shared by the whole program, so the scale set in the loop must not stay
    // behind for later tests. The checks above are EXPECTs, which do not leave the test, so a
    // failed one does not skip this line.
    ui::Screen::main().setScale(std::nullopt);
}

// Each case binds a starting choice, taps the buttons in order and then compares the model's item
// with the look of both buttons. In "call then put then put" the first tap chooses call, the
// second replaces it with put and the third clears it, which leaves no item.
TEST(FilterTypeCell, AtMostOneSideIsChosenAndTheChosenOneClearsOnASecondTap)
{
    const QColor chosen = hex(0x141e55);
    const QColor plain = hex(0x9b9b9b);
    const struct {
        const char* name;
        // The choice the view model holds before the first tap; nullopt means that neither side is
        // chosen.
        std::optional<K::StrikeType> bound;
        std::vector<const char*> taps; // "call", "put"
        std::optional<K::StrikeType> item;
    } cases[] = {
        { "call then put", std::nullopt, { "call", "put" }, K::StrikeType::put },
        { "call then put then put", std::nullopt, { "call", "put", "put" }, std::nullopt },
        { "bound call, call", K::StrikeType::call, { "call" }, std::nullopt },
        { "bound put, call", K::StrikeType::put, { "call" }, K::StrikeType::call },
        { "bound put", K::StrikeType::put, {}, K::StrikeType::put },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a clock of its own, handed to the cell on construction. It must be
        // declared before the cell so that it is destroyed after it.
        ManualClock clock;
        FilterTypeCell cell(nullptr, clock.clock());
        const auto model = std::make_shared<FilterTypeCellViewModel>(c.bound);
        cell.update(model);
        showAt(cell, 126);
        EXPECT_EQ(cell.callButton()->title(ui::Button::State::normal), "CALL");
        EXPECT_EQ(cell.putButton()->title(ui::Button::State::normal), "PUT");
        double seconds = 0;
        for (const char* tap : c.taps) {
            // The clock moves on by one second before each tap, so three taps come at 1, 2 and 3
            // seconds however fast the test itself runs.
            clock.set(seconds += 1);
            // The std::string makes this a comparison of text; two const char pointers would be
            // compared by address. Any word other than "call" taps the put button.
            QTest::mouseClick(std::string(tap) == "call" ? cell.callButton() : cell.putButton(), Qt::LeftButton);
        }
        EXPECT_EQ(model->item, c.item);
        for (ProgressButton* button : { cell.callButton(), cell.putButton() }) {
            // With put as the item, the call button gives true == false, so not chosen, and the
            // put button gives false == false, so chosen. Without an item the first operand is
            // false and neither button counts as chosen.
            const bool isChosen = c.item && (button == cell.callButton()) == (*c.item == K::StrikeType::call);
            EXPECT_EQ(button->isSelected(), isChosen);
            EXPECT_EQ(ui::ViewLook::of(button)->borderColor(), isChosen ? chosen : plain);
            // The title colour is kept per state, so it is asked for the state the button is in at
            // this moment.
            EXPECT_EQ(button->titleColor(button->currentState()), isChosen ? chosen : plain);
        }
    }
}

TEST(FilterTypeCell, ButtonsShareTheCardsWidthBelowTheTitle)
{
    FilterTypeCell cell;
    showAt(cell, 126);
    const QRectF call = rowtest::frameIn(cell.callButton(), cell.containerView());
    const QRectF put = rowtest::frameIn(cell.putButton(), cell.containerView());
    // The width is derived from the screen, while the edges below are checked against the row. A
    // screen 379 points wide, for example, would give (379 - 79) / 2 = 150 for each button.
    EXPECT_DOUBLE_EQ(call.width(), (ui::Screen::main().bounds().width() - 79) / 2);
    EXPECT_DOUBLE_EQ(call.height(), 45);
    EXPECT_DOUBLE_EQ(call.left(), 16);
    EXPECT_DOUBLE_EQ(put.right(), rowtest::kRowWidth - 16);
    EXPECT_DOUBLE_EQ(put.top(), call.top());
    // The top is measured from the title's real bottom edge, so the gap of 12 points holds for any
    // title height.
    EXPECT_DOUBLE_EQ(call.top(), rowtest::frameIn(cell.titleLabel(), cell.containerView()).bottom() + 12);
}

namespace {

// Counts the calls, so a test can tell a tap that arrived once from one that was lost or delivered
// twice.
struct AllWarrantsListener : WarrantsFilterButtonCellViewModelDelegate {
    void allWarrantsTapped() override { ++taps; }
    int taps = 0;
};

} // namespace

TEST(WarrantsFilterButtonCell, ATapReachesTheBoundViewModelsDelegate)
{
    // The test keeps its own reference to the listener until the end, so the count can still be
    // read after the view model is gone.
    const auto listener = std::make_shared<AllWarrantsListener>();
    auto model = std::make_shared<WarrantsFilterButtonCellViewModel>(QStringLiteral("ALL WARRANTS"));
    model->delegate = listener;
    WarrantsFilterButtonCell cell;
    cell.update(model);
    showAt(cell, 72);
    EXPECT_EQ(cell.filterButton()->title, "ALL WARRANTS");
    // The button has a data member named title that hides the base class's title(state) function.
    // The cast reaches that function and shows that the drawn text matches the member.
    EXPECT_EQ(static_cast<ui::Button*>(cell.filterButton())->title(ui::Button::State::normal), "ALL WARRANTS");
    EXPECT_EQ(cell.filterButton()->height(), 46);
    EXPECT_EQ(cell.filterButton()->y(), 6);
    QTest::mouseClick(cell.filterButton(), Qt::LeftButton);
    EXPECT_EQ(listener->taps, 1);
    // Without its view model the button does nothing.
    model.reset();
    // The test has just given up its reference to the view model. If the cell kept the model
    // alive, this tap would still reach the listener and the count would be 2.
    QTest::mouseClick(cell.filterButton(), Qt::LeftButton);
    EXPECT_EQ(listener->taps, 1);
}

// The tip is value * distanceMax / rangeMax as a whole percent: 100 * 40 / 200 gives 20%. The
// halves 0.5 and -0.5 become 1% and -1%, and -0.4 becomes 0% without a minus sign. A zero range,
// an infinite or NaN input and an overflow give an empty text. 3e20 is beyond a 64-bit integer and
// must still be written out in full.
TEST(FilterSliderFormatting, DistanceTipScalesToTheDistanceMaximumAndRoundsHalvesAwayFromZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value, distanceMax, rangeMax;
        const char* tip;
    } cases[] = {
        { 100, 40, 200, "20%" },    { 50, 20, 100, "10%" },
        { 1, 1, 2, "1%" },          { -1, 1, 2, "-1%" },
        { 0.4, -1, 1, "0%" },       { 100, 40, 0, "" },
        { 100, inf, 200, "" },      { 1e308, 1e308, 1e-308, "" },
        { std::nan(""), 1, 1, "" }, { 3e20, 1, 1, "300000000000000000000%" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FilterSliderFormatting::distanceTip(c.value, c.distanceMax, c.rangeMax), c.tip)
            << c.value << " " << c.distanceMax << " " << c.rangeMax;
    }
}

TEST(FilterSliderFormatting, MonthWordIsSingularAbove0UpTo1)
{
    // The singular includes 1 but not 0, so the cases stand on both bounds, between them and
    // outside: 0.5 is singular, while 0, 1.5 and the negative value are plural.
    const struct {
        double value;
        const char* word;
    } cases[] = { { 0, "MONTHS" },   { 0.5, "MONTH" }, { 1, "MONTH" },
                  { 1.5, "MONTHS" }, { -1, "MONTHS" }, { 24, "MONTHS" } };
    for (const auto& c : cases) {
        EXPECT_EQ(FilterSliderFormatting::monthText(c.value), c.word) << c.value;
    }
}

// Tips need room above the slider's normal height, so the row is 182 points with them and 142
// without. A price has tips only when a distance is given, and the traded volume is the one case
// with a single thumb and no edge labels.
TEST(FilterSliderCellViewModel, FormattersByCriterion)
{
    const Criteria::Range range { 10, 200 };
    const struct {
        const char* name;
        Criteria criteria;
        bool tips;
        RangeSlider::ThumbsType thumbs;
        bool edges;
        // The selection a new view model starts with: the whole range of its criterion, or for the
        // traded volume the span from the first step to the last.
        SliderView::Values value;
    } cases[] = {
        { "maturity",
          Criteria::maturity({ 1.7e9, 1.8e9 }),
          true,
          RangeSlider::ThumbsType::both,
          true,
          { 1.7e9, 1.8e9 } },
        { "price without distance",
          Criteria::price(range, std::nullopt),
          false,
          RangeSlider::ThumbsType::both,
          true,
          { 10, 200 } },
        { "price with distance",
          Criteria::price(range, Criteria::Range { -20, 40 }),
          true,
          RangeSlider::ThumbsType::both,
          true,
          { 10, 200 } },
        { "traded volume", Criteria::tradedVolume(), true, RangeSlider::ThumbsType::onlyLower, false, { 0, 1000000 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = std::make_shared<FilterSliderCellViewModel>(c.criteria);
        const BaseSliderFormatter formatter = model->sliderFormatter();
        EXPECT_EQ(formatter.tipsEnabled, c.tips);
        EXPECT_EQ(FilterSliderRowCell::rowHeight(formatter), c.tips ? 182 : 142);
        EXPECT_EQ(formatter.thumbsType, c.thumbs);
        EXPECT_EQ(model->sliderEdgesFormatter().has_value(), c.edges);
        EXPECT_EQ(model->value, c.value);
        // No marker value exists until someone sets one.
        EXPECT_FALSE(model->currentCriteriaValue);
        // A UUID written without braces has 36 characters: 32 hexadecimal digits and 4 hyphens.
        EXPECT_EQ(model->viewModelUuid.size(), 36);
    }
    // The percent tip ignores the distance's and the range's minimum; labels are plain decimals.
    const auto price = std::make_shared<FilterSliderCellViewModel>(Criteria::price(range, Criteria::Range { -20, 40 }));
    // 100 * 40 / 200 gives 20. The space at the end stands between the number and its postfix,
    // which is empty for a price.
    EXPECT_EQ(price->sliderFormatter().formattedValue(100, ValueType::lowerTip), "20% ");
    EXPECT_EQ(price->sliderFormatter().formattedValue(100, ValueType::upper), "100.0 ");
    EXPECT_EQ(price->sliderEdgesFormatter()->formattedValue(12.5, ValueType::lower), "12.50 ");
    const auto flat = std::make_shared<FilterSliderCellViewModel>(
        Criteria::price({ 0, 0 }, Criteria::Range { -20, 40 }));
    // With a range of (0, 0) the percent would need a division by zero, so the tip is empty.
    // format() returns the bare number text, without the space that formattedValue() adds.
    EXPECT_EQ(flat->sliderFormatter().valueFormatter.format(100, ValueType::upperTip), "");
    // Every view model has an identifier of its own.
    EXPECT_NE(std::make_shared<FilterSliderCellViewModel>(price->item)->viewModelUuid, price->viewModelUuid);
}

// Three texts belong to each value: the tip, the label, which is empty throughout, and the button.
// Tip and button differ only at 0, where the tip reads "Show all". A value has to equal a step to
// get a text: 100000.5 is not taken for 100000.
TEST(FilterSliderCellViewModel, TradedVolumeTextsAtTheStepsOnly)
{
    const auto model = std::make_shared<FilterSliderCellViewModel>(Criteria::tradedVolume());
    const BaseSliderFormatter formatter = model->sliderFormatter();
    EXPECT_EQ(formatter.type, RangeSlider::SliderType::segmented(K::Filter::tradedVolumeSteps()));
    EXPECT_EQ(K::Filter::tradedVolumeSteps(), (std::vector<double> { 0, 100000, 500000, 1000000 }));
    EXPECT_TRUE(formatter.drawButtonsForSelectedValues);
    const struct {
        double value;
        const char* tip;
        const char* button;
    } cases[] = { { 0, "Show all", "0" },  { 100000, "100k", "100k" }, { 500000, "500k", "500k" },
                  { 1000000, "1M", "1M" }, { 250000, "", "" },         { 100000.5, "", "" } };
    for (const auto& c : cases) {
        EXPECT_EQ(formatter.valueFormatter.format(c.value, ValueType::lowerTip), c.tip) << c.value;
        EXPECT_EQ(formatter.valueFormatter.format(c.value, ValueType::lower), "") << c.value;
        EXPECT_EQ(formatter.selectedValuesTextFormatter(c.value), c.button) << c.value;
        // The mini-futures filter titles the same values in the same way, with an empty text
        // between the steps.
        EXPECT_EQ(K::MiniFuturesFilter::tradedVolumeTitle(c.value), c.button) << c.value;
    }
}

TEST(FilterSliderCellViewModel, MaturityEdgeLabelsEndInTheMonthWordOfTheirNumber)
{
    // The range runs from 1970 to the 2090s in seconds since the epoch, so all the dates built
    // below lie inside it.
    const auto model = std::make_shared<FilterSliderCellViewModel>(Criteria::maturity({ 0, 4e9 }));
    const BaseSliderFormatter edges = *model->sliderEdgesFormatter();
    const QDateTime now = QDateTime::currentDateTime();
    for (const int months : { 1, 2, 12 }) {
        // The extra day keeps the date off the exact month boundary, so the moments that pass
        // between reading the time here and formatting cannot change the month count.
        const double value = double(now.addMonths(months).addDays(1).toSecsSinceEpoch());
        const QString label = edges.formattedValue(value, ValueType::lower);
        const QString number = edges.valueFormatter.format(value, ValueType::lower);
        // The expected word is derived from the number the formatter itself produced, so the test
        // checks that the two agree and not how months are counted.
        EXPECT_EQ(label, number + " " + FilterSliderFormatting::monthText(number.toDouble())) << months;
    }
    // Once the view model is gone, the word is empty.
    const BaseSliderFormatter orphan
        = *std::make_shared<FilterSliderCellViewModel>(Criteria::maturity({ 0, 4e9 }))->sliderEdgesFormatter();
    // The view model was a temporary destroyed at the end of the statement above, while its
    // formatter was copied out. The postfix function must notice this and return an empty text
    // instead of using the dead object.
    EXPECT_EQ(orphan.labelsPostfix(2e9), "");
}

namespace {

// A slider row shown at its height, with a window to take the pointer.
template<typename Cell, typename Model>
struct ShownSliderRow {
    // The model is bound first and the cell is then shown at the height its formatter asks for.
    // The final settle() lays the slider out, which the pointer positions computed by the tests
    // rely on.
    explicit ShownSliderRow(const std::shared_ptr<Model>& model)
    {
        cell.update(model);
        showAt(cell, int(FilterSliderRowCell::rowHeight(model->sliderFormatter())));
        settle(cell);
    }
    Cell cell;
};

} // namespace

// The view model is filled before it is bound, with a selection narrower than the range, so that
// the edges and the selection cannot be mixed up: the edges come from the criteria (10 to 200),
// the thumbs from the value (20 to 150).
TEST(FilterSliderCell, BindingSetsTheSliderUpAndMovesWriteTheValue)
{
    const auto price = std::make_shared<FilterSliderCellViewModel>(Criteria::price({ 10, 200 }, std::nullopt));
    price->value = { 20, 150 };
    price->currentCriteriaValue = 42.5;
    ShownSliderRow<FilterSliderCell, FilterSliderCellViewModel> row(price);
    SliderView* slider = row.cell.sliderView();
    EXPECT_EQ(row.cell.titleLabel()->text(), "STRIKE PRICE");
    EXPECT_EQ(slider->edgeValues(), (SliderView::Values { 10, 200 }));
    EXPECT_EQ(slider->selectedValues(), (SliderView::Values { 20, 150 }));
    EXPECT_EQ(slider->currentValueTitle(), "Equity price:");
    EXPECT_EQ(slider->currentValue(), 42.5);
    EXPECT_EQ(slider->fillColor(), hex(0x141e55));
    EXPECT_TRUE(slider->edgesFormatter());

    // Maturity bounds the service did not give: the scale (0, 0) shows as (0, 1), no marker.
    const auto maturity = std::make_shared<FilterSliderCellViewModel>(Criteria::maturity({ 0, 0 }));
    ShownSliderRow<FilterSliderCell, FilterSliderCellViewModel> flat(maturity);
    EXPECT_EQ(flat.cell.titleLabel()->text(), "MATURITY");
    EXPECT_EQ(flat.cell.sliderView()->edgeValues(), (SliderView::Values { 0, 1 }));
    EXPECT_FALSE(flat.cell.sliderView()->currentValue());

    // A drag of the upper thumb to the left end writes the lower value into the view model.
    RangeSlider* range = slider->slider();
    // Pointer events take whole pixels, so the thumb's position is rounded; half the height puts
    // the pointer on the slider's middle line.
    const QPoint start(int(std::round(range->positionForValue(range->upperValue()))), range->height() / 2);
    const QPoint end(int(std::round(range->positionForValue(10))), range->height() / 2);
    QTest::mousePress(range, Qt::LeftButton, {}, start);
    QTest::mouseMove(range, end);
    QTest::mouseRelease(range, Qt::LeftButton, {}, end);
    // Events posted during the drag are delivered before the view model is read.
    settle(row.cell);
    // The drop at 10 lies below the lower thumb's 20. The upper thumb must not push the lower one
    // along, so the minimum stays 20.
    EXPECT_EQ(price->value.min, 20);
    EXPECT_LT(price->value.max, 150);
    // The exact stop is left to the slider; the model only has to hold the same number as the
    // slider.
    EXPECT_EQ(price->value.max, range->upperValue());
}

// Drops the lower thumb between steps and expects the model to hold the nearest step and the tip
// to show its text.
TEST(FilterSliderCell, TradedVolumeSnapsToItsStepsWithTheirTips)
{
    const auto volume = std::make_shared<FilterSliderCellViewModel>(Criteria::tradedVolume());
    volume->value = { 0, 1000000 };
    ShownSliderRow<FilterSliderCell, FilterSliderCellViewModel> row(volume);
    SliderView* slider = row.cell.sliderView();
    RangeSlider* range = slider->slider();
    EXPECT_EQ(row.cell.titleLabel()->text(), "MIN. TRADED VOLUME");
    EXPECT_FALSE(slider->edgesFormatter());
    // One button for each of the four steps.
    EXPECT_EQ(slider->selectedValuesButtons().size(), 4u);
    // The tip is trimmed because the formatter leaves a space before the empty postfix.
    EXPECT_EQ(slider->leftTipView()->text().trimmed(), "Show all");

    const auto steps = K::Filter::tradedVolumeSteps();
    const struct {
        double dropAt;
        double step;
        const char* tip;
    } cases[] = {
        { 950000, 1000000, "1M" }, { 120000, 100000, "100k" }, { 480000, 500000, "500k" }, { 10000, 0, "Show all" }
    };
    // The drags build on each other: the thumb goes from 0 to 1000000, then to 100000, 500000 and
    // back to 0. The first drop takes it as far as the upper value, and the next case shows that
    // it can be pulled away from there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropAt);
        // The start is computed anew on every pass, because the previous drop has moved the thumb.
        const QPoint start(int(std::round(range->positionForValue(range->lowerValue()))), range->height() / 2);
        const QPoint end(int(std::round(range->positionForValue(c.dropAt))), range->height() / 2);
        QTest::mousePress(range, Qt::LeftButton, {}, start);
        // A stop halfway makes the drag pass over values between the steps before it ends.
        QTest::mouseMove(range, (start + end) / 2);
        QTest::mouseMove(range, end);
        QTest::mouseRelease(range, Qt::LeftButton, {}, end);
        settle(row.cell);
        EXPECT_EQ(volume->value.min, c.step);
        EXPECT_EQ(slider->leftTipView()->text().trimmed(), c.tip);
    }
}

TEST(MiniFuturesFilterSliderCell, TheSameRowWithTheMiniFuturesTitlesAndTheEquityPriceMarker)
{
    const auto level = std::make_shared<MiniFuturesFilterSliderCellViewModel>(
        MiniCriteria::financingLevel({ 0, 100 }, MiniCriteria::Range { 0, 20 }));
    level->currentCriteriaValue = 55;
    ShownSliderRow<MiniFuturesFilterSliderCell, MiniFuturesFilterSliderCellViewModel> row(level);
    EXPECT_EQ(row.cell.titleLabel()->text(), "FINANCING LEVEL");
    EXPECT_EQ(row.cell.sliderView()->currentValueTitle(), "Equity price:");
    EXPECT_EQ(row.cell.sliderView()->currentValue(), 55);
    // 50 with a distance maximum of 20 over a range maximum of 100.
    EXPECT_EQ(level->sliderFormatter().valueFormatter.format(50, ValueType::lowerTip), "10%");
    EXPECT_EQ(FilterSliderRowCell::rowHeight(level->sliderFormatter()), 182);
    const auto bare = std::make_shared<MiniFuturesFilterSliderCellViewModel>(
        MiniCriteria::financingLevel({ 0, 100 }, std::nullopt));
    // Without a distance there is no percent tip, so the row loses the 40 points kept for it.
    EXPECT_EQ(FilterSliderRowCell::rowHeight(bare->sliderFormatter()), 142);
    // The titles depend on the kind of criterion only, so an empty range will do here.
    EXPECT_EQ(MiniCriteria::maturity({}).title(), "MATURITY");
    EXPECT_EQ(MiniCriteria::tradedVolume().title(), "MIN. TRADED VOLUME");
    EXPECT_FALSE(
        std::make_shared<MiniFuturesFilterSliderCellViewModel>(MiniCriteria::tradedVolume())->edgesFormatter());
}
