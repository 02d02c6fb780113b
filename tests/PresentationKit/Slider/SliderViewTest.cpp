/*
 * Checks a slider view from the outside: ranges, selections, formatters and a current value go in,
 * and label texts, tips, buttons, thumb positions and delegate reports come out. Much of the
 * output is written during a layout pass, which also reports the selected values to the delegate.
 * Tests therefore settle the view, or call its refresh directly, before reading it. Reports are
 * recorded in order and cleared before a tap whose effect is to be measured.
 */
#include "Library/UI/ReusableViews/Slider/SliderView.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/Slider/RangeSlider.h"
#include "Library/UI/ReusableViews/Slider/SliderViewDelegate.h"
#include "Library/UI/ReusableViews/Slider/TipView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "support/Waits.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;
using Thumbs = RangeSlider::ThumbsType;

// Stores each report instead of only the latest, so tests can count layout passes as well as read
// the last pair.
class RecordingDelegate : public QObject, public SliderViewDelegate
{
public:
    void sliderViewValuesChanged(double min, double max) override { values.emplace_back(min, max); }
    void sliderViewTouchDown() override { ++touchDowns; }

    std::vector<std::pair<double, double>> values;
    int touchDowns = 0;
};

// A slider view 343 wide in a shown window, laid out and at rest.
class SliderViewTest : public ::testing::Test
{
protected:
    // The width follows from the margins: 375 - 16 - 16 = 343. The delegate is attached before the
    // first layout pass, so the report made by that pass is recorded too.
    void SetUp() override
    {
        root.resize(375, 300);
        view = new SliderView(&root);
        Layout::equal(view, A::left, &root, A::left, 16);
        Layout::equal(view, A::right, &root, A::right, -16);
        Layout::equal(view, A::top, &root, A::top, 40);
        Layout::equal(view, A::height, 120);
        view->setDelegate(&delegate);
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        settle();
    }

    // Runs queued work first and then lays out what it changed. With nothing pending it does
    // nothing, which the idle test relies on.
    void settle()
    {
        testwait::drainPostedEvents();
        Layout::layoutIfNeeded(&root);
    }

    // The value is the last run of the button's title, after the caption. A missing title, an
    // empty one or a run without a colour gives an invalid QColor, which fails the comparison
    // instead of crashing.
    static QColor valueColour(const ProgressButton* button)
    {
        const auto title = button->attributedTitle(ui::Button::State::normal);
        return title && !title->runs().empty() ? title->runs().back().attributes.color.value_or(QColor()) : QColor();
    }

    QWidget root;
    SliderView* view = nullptr;
    RecordingDelegate delegate;
};

} // namespace

// Before any layout pass the texts are still empty and the tips take no space, yet the slider
// keeps its height of 24 and its gap of 6 under the left tip.
TEST(SliderViewNew, TipsEmptyAndSliderUnderTheLeftTip)
{
    SliderView view;
    EXPECT_EQ(view.leftTipView()->contentSize(), QSizeF(0, 0));
    EXPECT_EQ(view.startLabel()->text(), QString());
    view.resize(300, 120);
    Layout::layoutIfNeeded(&view);
    EXPECT_EQ(Layout::frame(view.slider()).height(), 24);
    EXPECT_EQ(Layout::frame(view.slider()).top(), Layout::frame(view.leftTipView()).bottom() + 6);
}

TEST_F(SliderViewTest, FirstPassWritesTheDefaultTextsAndTellsTheDelegate)
{
    EXPECT_EQ(view->startLabel()->text(), QStringLiteral("0.00 "));
    EXPECT_EQ(view->endLabel()->text(), QStringLiteral("1.00 "));
    EXPECT_EQ(view->leftTipView()->text(), QStringLiteral("0.00 "));
    EXPECT_EQ(view->rightTipView()->text(), QStringLiteral("1.00 "));
    ASSERT_FALSE(delegate.values.empty());
    EXPECT_EQ(delegate.values.back(), std::make_pair(0.0, 1.0));
    // The tips point at the thumbs, the slider 6 below them; without a host to reach into, the tip
    // over the thumb at the scale's end stays inside the view (a child draws nothing beyond it).
    const QRectF rightTip = Layout::frame(view->rightTipView());
    EXPECT_NEAR(rightTip.left() + view->rightTipView()->pointer().at(0).x(), view->slider()->positionForValue(1), 1.0);
    EXPECT_LE(rightTip.right(), Layout::frame(view).width());
    EXPECT_EQ(Layout::frame(view->slider()).top(), Layout::frame(view->leftTipView()).bottom() + 6);
}

// A pass must not request another one, or the view would never come to rest. The delegate's count
// shows this: it stays the same when nothing is pending and grows by exactly one after a single
// request.
TEST_F(SliderViewTest, AnIdleViewStopsLayingOutAndEveryPassTellsTheDelegate)
{
    const std::size_t calls = delegate.values.size();
    settle();
    EXPECT_EQ(delegate.values.size(), calls);
    Layout::setNeedsLayout(view);
    settle();
    EXPECT_EQ(delegate.values.size(), calls + 1);
}

TEST_F(SliderViewTest, EdgeAndSelectedValues)
{
    // A range of zero width has no scale to place thumbs on, so equal edges give the default range
    // 0 to 1.
    view->setEdgeValues({ 5, 5 });
    EXPECT_EQ(view->edgeValues(), (SliderView::Values { 0, 1 }));
    view->setEdgeValues({ 0, 1400 });
    // A selection beyond the edges is limited to them: 2500 becomes 1400.
    view->setSelectedValues({ 0, 2500 });
    EXPECT_EQ(view->slider()->upperValue(), 1400);
    // Here the lower value is above the upper one. The pair is not taken over, and the thumbs stay
    // on 0 and 1400.
    view->setSelectedValues({ 300, 200 });
    EXPECT_EQ(view->slider()->lowerValue(), 0);
    EXPECT_EQ(view->slider()->upperValue(), 1400);
    EXPECT_EQ(view->endLabel()->text(), QStringLiteral("1400.00 "));
}

TEST_F(SliderViewTest, CurrentValueTextAndColour)
{
    // The second argument is the number of decimals. The double 0.125 lies exactly halfway and
    // goes to the even digit, 0.12, unlike the cell's shown value, which gives 0.13.
    EXPECT_EQ(SliderView::currentValueText(12.6, 0), QStringLiteral("13"));
    EXPECT_EQ(SliderView::currentValueText(12.6, 2), QStringLiteral("12.60"));
    EXPECT_EQ(SliderView::currentValueText(0.125, 2), QStringLiteral("0.12")); // as printf rounds the double

    view->setEdgeValues({ 0, 100 });
    view->setSelectedValues({ 0, 40 });
    view->setCurrentValueTitle(QStringLiteral("Current price:"));
    view->setCurrentValue(12.6);
    // Refreshes the title at once, without waiting for a layout pass.
    view->sliderValueChanged();
    const auto title = view->currentValueButton()->attributedTitle(ui::Button::State::normal);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("Current price: 12.60"));
    EXPECT_EQ(valueColour(view->currentValueButton()), colorFromHex(QStringLiteral("#4c4c4c")));
    view->setPrecision(0);
    // The selected value now equals the current value, 12.6, and the number changes from grey to
    // the dark colour. The comparison is between values, not texts: the title itself shows 13.
    view->setSelectedValues({ 0, 12.6 });
    view->sliderValueChanged();
    EXPECT_EQ(view->currentValueButton()->attributedTitle(ui::Button::State::normal)->text(),
              QStringLiteral("Current price: 13"));
    EXPECT_EQ(valueColour(view->currentValueButton()), colorFromHex(QStringLiteral("#141e55")));
}

TEST_F(SliderViewTest, CurrentValueTapMovesTheThumbOnlyInsideTheEdges)
{
    BaseSliderFormatter formatter;
    formatter.thumbsType = Thumbs::onlyUpper;
    view->setFormatter(formatter);
    view->setEdgeValues({ 0, 100 });
    view->setSelectedValues({ 0, 30 });
    view->setCurrentValueTitle(QStringLiteral("Current price:"));
    // Each pair holds a current value and that value limited to the edges; the two are equal
    // exactly when the value lies inside. So 100, on the edge, moves the thumb from 30 to 100,
    // while 100.5 leaves it on 30 and sends no report.
    for (const auto& [current, expected] : std::vector<std::pair<double, double>> { { 100, 100 }, { 100.5, 100 } }) {
        view->setSelectedValues({ 0, 30 });
        view->setCurrentValue(current);
        settle();
        // Cleared after settling, because the layout pass has just made a report of its own that
        // would hide the tap's effect.
        delegate.values.clear();
        QTest::mouseClick(view->currentValueButton(), Qt::LeftButton);
        EXPECT_EQ(view->slider()->upperValue(), current == expected ? expected : 30) << current;
        EXPECT_EQ(delegate.values.empty(), current != expected) << current;
        QTest::qWait(0);
        // The button drops taps too close together; the next case waits for that to pass.
        ASSERT_TRUE(testwait::waitUntil([&] { return !view->currentValueButton()->isLoading(); }));
        view->currentValueButton()->setActionTimeoutDelay(0);
    }
}

// Without tips the slider moves up to the view's top edge, since no room is kept above it. With
// only an upper thumb, the left tip has nothing to point at and stays hidden.
TEST_F(SliderViewTest, FormatterDecidesTipsAndSliderPlace)
{
    BaseSliderFormatter noTips;
    noTips.tipsEnabled = false;
    view->setFormatter(noTips);
    settle();
    EXPECT_TRUE(view->leftTipView()->isHidden());
    EXPECT_TRUE(view->rightTipView()->isHidden());
    EXPECT_EQ(Layout::frame(view->slider()).top(), 0);

    BaseSliderFormatter upper;
    upper.thumbsType = Thumbs::onlyUpper;
    view->setFormatter(upper);
    settle();
    EXPECT_TRUE(view->leftTipView()->isHidden());
    EXPECT_FALSE(view->rightTipView()->isHidden());
}

// With an edges formatter the outer labels show the selected values, 2 and 8, instead of the edges
// 0 and 10, and each moves along with its thumb.
TEST_F(SliderViewTest, EdgesFormatterLabelsFollowTheThumbs)
{
    view->setEdgesFormatter(BaseSliderFormatter());
    view->layoutCurrentValueButton();
    view->setFormatter(BaseSliderFormatter());
    view->setEdgeValues({ 0, 10 });
    view->setSelectedValues({ 2, 8 });
    view->sliderValueChanged();
    EXPECT_EQ(view->startLabel()->text(), QStringLiteral("2.00 "));
    EXPECT_EQ(view->endLabel()->text(), QStringLiteral("8.00 "));
    settle();
    EXPECT_DOUBLE_EQ(Layout::frame(view->startLabel()).center().x(), Layout::frame(view->leftTipView()).center().x());
}

// Only the lower thumb exists here, so a tap on the button for 200 moves that one. The buttons are
// then replaced during layout, which must not delete the tapped button while its own click is
// still being handled.
TEST_F(SliderViewTest, SegmentedButtonsAreRebuiltAfterEveryMoveAndTapsMoveTheThumb)
{
    BaseSliderFormatter formatter;
    formatter.type = RangeSlider::SliderType::segmented({ 0, 100, 200, 300 });
    formatter.thumbsType = Thumbs::onlyLower;
    formatter.drawButtonsForSelectedValues = true;
    formatter.selectedValuesTextFormatter = [](double value) { return QStringLiteral("%1 k").arg(value); };
    view->setFormatter(formatter);
    view->setEdgeValues({ 0, 300 });
    view->setSelectedValues({ 0, 300 });
    settle();
    auto buttons = view->selectedValuesButtons();
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[2].first, 200);
    EXPECT_EQ(buttons[2].second->title(ui::Button::State::normal), QStringLiteral("200 k"));
    // Each button stands under its dot.
    const QRectF track = view->slider()->trackFrame();
    EXPECT_NEAR(Layout::frame(buttons[2].second).center().x(), view->slider()->positionForValue(200) + track.left(), 1);

    delegate.values.clear();
    // A QPointer turns null when its object is deleted, so the test can ask about the old button
    // without touching freed memory.
    const QPointer<ProgressButton> tapped = buttons[2].second;
    QTest::mouseClick(tapped, Qt::LeftButton);
    EXPECT_EQ(view->slider()->lowerValue(), 200);
    ASSERT_FALSE(delegate.values.empty());
    EXPECT_EQ(delegate.values.back().first, 200);
    settle();
    const auto rebuilt = view->selectedValuesButtons();
    // Still four: the old buttons were removed, not joined by four new ones.
    ASSERT_EQ(rebuilt.size(), 4u);
    EXPECT_TRUE(tapped.isNull()); // gone once its tap had returned

    // The current value replaces the four dots by one.
    view->setCurrentValue(150);
    settle();
    EXPECT_EQ(view->slider()->selectedValues(), std::vector<double> { 150 });
    EXPECT_EQ(view->selectedValuesButtons().size(), 1u);
}

TEST_F(SliderViewTest, TouchDownReachesTheDelegate)
{
    // The upper thumb stands on 1 by default, and 12 is half the slider's height of 24, so the
    // press lands on the thumb. The release must not be counted as a second touch.
    const QPoint thumb(int(view->slider()->positionForValue(1)), 12);
    QTest::mousePress(view->slider(), Qt::LeftButton, {}, thumb);
    QTest::mouseRelease(view->slider(), Qt::LeftButton, {}, thumb);
    EXPECT_EQ(delegate.touchDowns, 1);
}

TEST_F(SliderViewTest, DotButtonsWithoutATextFormatterAndTheFillColour)
{
    BaseSliderFormatter formatter;
    formatter.type = RangeSlider::SliderType::segmented({ 0, 100000 });
    formatter.drawButtonsForSelectedValues = true;
    view->setFormatter(formatter);
    view->setEdgeValues({ 0, 100000 });
    view->setSelectedValues({ 0, 100000 });
    settle();
    const auto buttons = view->selectedValuesButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // Without a text formatter a button shows its value with one decimal and no grouping of the
    // digits.
    EXPECT_EQ(buttons[1].second->title(ui::Button::State::normal), QStringLiteral("100000.0"));
    // The button of the upper value is the dark one.
    EXPECT_EQ(buttons[1].second->titleColor(ui::Button::State::normal), colorFromHex(QStringLiteral("#141e55")));
    EXPECT_EQ(buttons[0].second->titleColor(ui::Button::State::normal), colorFromHex(QStringLiteral("aaaaaa")));

    view->setFillColor(QColor(Qt::green));
    // An empty colour leaves the earlier one in place, so the track stays green.
    view->setFillColor(std::nullopt);
    EXPECT_EQ(view->slider()->trackHighlightTintColor(), QColor(Qt::green));
}
