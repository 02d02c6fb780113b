/*
 * Drives a two-thumb range slider with simulated mouse and touch input and checks its values,
 * signals, frames and painting. A press grabs a thumb or jumps to a dot, moves then change a
 * value, and a release ends the tracking. The fixture shows a 300 x 24 slider before each test and
 * counts touchDown and valueChanged, so tests can tell changes made by the user from values set in
 * code. Expected positions come from solving the slider's geometry by hand for that size. Tests
 * that need another size or a parent widget build their own slider.
 */
#include "Library/UI/ReusableViews/Slider/RangeSlider.h"

#include "Platform/Widgets/Layout.h"
#include "support/Waits.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Thumbs = RangeSlider::ThumbsType;
using Type = RangeSlider::SliderType;

// A shown slider 300 x 24 with signal counters; mouse steps go through QTest.
class RangeSliderTest : public ::testing::Test
{
protected:
    // Shown before each test body, so the layout is done before positions are read.
    void SetUp() override { show(slider, 300, 24); }

    static void show(RangeSlider& control, int width, int height)
    {
        control.resize(width, height);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    }

    void press(qreal x, qreal y = 12) { QTest::mousePress(&slider, Qt::LeftButton, {}, point(x, y)); }
    void moveTo(qreal x, qreal y = 12) { QTest::mouseMove(&slider, point(x, y)); }
    void release(qreal x, qreal y = 12) { QTest::mouseRelease(&slider, Qt::LeftButton, {}, point(x, y)); }
    // QTest takes whole pixels, so positions are rounded: value 0.3 lies at 92.4 and is pressed at
    // 92.
    static QPoint point(qreal x, qreal y) { return QPointF(x, y).toPoint(); }

    RangeSlider slider;
    // The spies are declared after the slider, so they are built after it and destroyed before it.
    QSignalSpy touchDowns { &slider, &RangeSlider::touchDown };
    QSignalSpy changes { &slider, &RangeSlider::valueChanged };
};

} // namespace

TEST_F(RangeSliderTest, DefaultsAndGeometryOfA300By24Control)
{
    EXPECT_EQ(slider.minimumValue(), 0.0);
    EXPECT_EQ(slider.maximumValue(), 1.0);
    EXPECT_EQ(slider.lowerValue(), 0.0);
    EXPECT_EQ(slider.upperValue(), 1.0);
    EXPECT_EQ(slider.thumbsType(), Thumbs::both);
    EXPECT_TRUE(slider.dots().empty());

    // Values spread over the width less one dot, 300 - 8 = 292, starting at 4.8. So 0.5 lies at
    // 4.8 + 146 = 150.8. Thumbs are 24 wide and centred on their position, so at either end they
    // reach beyond the control.
    EXPECT_DOUBLE_EQ(slider.positionForValue(0), 4.8);
    EXPECT_DOUBLE_EQ(slider.positionForValue(1), 296.8);
    EXPECT_DOUBLE_EQ(slider.positionForValue(0.5), 150.8);
    EXPECT_EQ(slider.trackFrame(), QRectF(0, 10, 300, 4));
    EXPECT_DOUBLE_EQ(slider.lowerThumbFrame().x(), 4.8 - 12);
    EXPECT_EQ(slider.lowerThumbFrame().size(), QSizeF(24, 24));
    EXPECT_DOUBLE_EQ(slider.upperThumbFrame().x(), 296.8 - 12);

    // Dots are rings 8 across on the track's centre line, in the track's coordinates.
    slider.setSelectedValues({ 0.5, 0.0, -0.1 });
    const auto& dots = slider.dots();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_FALSE(dots[0].hidden);
    // The centre 150.8 less half a dot is 146.8. The y of -2 comes from centring 8 points on a
    // track 4 high.
    EXPECT_DOUBLE_EQ(dots[0].frame.x(), 146.8);
    EXPECT_EQ(dots[0].frame.y(), -2);
    EXPECT_EQ(dots[0].frame.size(), QSizeF(8, 8));
    EXPECT_FALSE(dots[1].hidden);
    // A dot starting left of the track is hidden and keeps the frame it had.
    EXPECT_TRUE(dots[2].hidden);
    // The dot for -0.1 was hidden from its first layout on, so the frame it kept is still the null
    // one.
    EXPECT_TRUE(dots[2].frame.isNull());
}

// With minimum and maximum both 0 there is no span to divide by. Every position falls back to 0,
// which puts a dot's left edge at -4 and so hides it.
TEST_F(RangeSliderTest, EmptyScalePutsEverythingAtTheLeftEdge)
{
    slider.setSelectedValues({ 0.5 });
    slider.setMaximumValue(0);
    EXPECT_EQ(slider.positionForValue(0.5), 0);
    EXPECT_EQ(slider.lowerThumbFrame().center().x(), 0);
    EXPECT_EQ(slider.upperThumbFrame().center().x(), 0);
    EXPECT_TRUE(slider.dots()[0].hidden);
}

// Setters limit a value to the scale but do not compare the two thumbs, so code can leave lower at
// 0.8 above upper at 0.2. Only a drag keeps the thumbs in order, and only user input sends
// signals.
TEST_F(RangeSliderTest, PropertiesSetInCodeSendNoSignalAndBoundOnlyTheirOwnSide)
{
    slider.setLowerValue(-3);
    EXPECT_EQ(slider.lowerValue(), 0.0);
    slider.setUpperValue(7);
    EXPECT_EQ(slider.upperValue(), 1.0);
    slider.setUpperValue(0.2);
    slider.setLowerValue(0.8);
    EXPECT_EQ(slider.lowerValue(), 0.8);
    EXPECT_EQ(slider.upperValue(), 0.2);
    // Bounds set later do not re-bound the values.
    slider.setMinimumValue(0.5);
    EXPECT_EQ(slider.upperValue(), 0.2);

    slider.setType(Type::segmented({ 0.2, 0.4 }));
    EXPECT_EQ(slider.selectedValues(), (std::vector<double> { 0.2, 0.4 }));
    EXPECT_EQ(slider.dots().size(), 2u);
    // Going back to the default type keeps the dots that the segmented type brought. They change
    // only with new selected values.
    slider.setType(Type::default_());
    EXPECT_EQ(slider.dots().size(), 2u);
    slider.setSelectedValues({ 0.9 });
    EXPECT_EQ(slider.dots().size(), 1u);
    slider.setThumbsType(Thumbs::onlyLower);
    EXPECT_EQ(touchDowns.count(), 0);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(RangeSliderTest, CurvaceousnessIsClamped)
{
    for (const auto& [set, read] : std::vector<std::pair<qreal, qreal>> { { 2, 1 }, { -1, 0 }, { 0.25, 0.25 } }) {
        slider.setCurvaceousness(set);
        EXPECT_EQ(slider.curvaceousness(), read) << set;
    }
}

namespace {

// The thumb a press is expected to take; none means that neither is highlighted and no touchDown
// is sent.
enum class Grab { none, lower, upper };

struct GrabCase {
    const char* name;
    double lower;
    double upper;
    Thumbs thumbs;
    double touchAt; // value whose position is touched
    Grab expected;
};

class RangeSliderGrab : public RangeSliderTest, public ::testing::WithParamInterface<GrabCase>
{
};

} // namespace

// Where both thumbs lie under the touch the lower one wins, except when both are on the minimum:
// there the lower one could not move left nor pass the upper one, so the upper one is taken. The
// thumbs type is applied on top, so with only the lower thumb allowed and both on the minimum,
// nothing is grabbed. A press and release without a move changes no value.
TEST_P(RangeSliderGrab, TouchGrabsTheRightThumb)
{
    const GrabCase& c = GetParam();
    slider.setThumbsType(c.thumbs);
    slider.setUpperValue(c.upper);
    slider.setLowerValue(c.lower);
    press(slider.positionForValue(c.touchAt));
    EXPECT_EQ(slider.isLowerThumbHighlighted(), c.expected == Grab::lower);
    EXPECT_EQ(slider.isUpperThumbHighlighted(), c.expected == Grab::upper);
    EXPECT_EQ(touchDowns.count(), c.expected == Grab::none ? 0 : 1);
    release(slider.positionForValue(c.touchAt));
    EXPECT_FALSE(slider.isLowerThumbHighlighted());
    EXPECT_FALSE(slider.isUpperThumbHighlighted());
    EXPECT_EQ(changes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Thumbs, RangeSliderGrab,
    ::testing::Values(GrabCase { "LowerThumb", 0.3, 0.7, Thumbs::both, 0.3, Grab::lower },
                      GrabCase { "UpperThumb", 0.3, 0.7, Thumbs::both, 0.7, Grab::upper },
                      GrabCase { "OverlapTakesLower", 0.5, 0.5, Thumbs::both, 0.5, Grab::lower },
                      GrabCase { "BothOnMinimumTakesUpper", 0.0, 0.0, Thumbs::both, 0.0, Grab::upper },
                      GrabCase { "BothOnMaximumTakesLower", 1.0, 1.0, Thumbs::both, 1.0, Grab::lower },
                      GrabCase { "OnlyUpperNeverTakesLower", 0.2, 0.8, Thumbs::onlyUpper, 0.2, Grab::none },
                      GrabCase { "OnlyUpperTakesUpper", 0.5, 0.5, Thumbs::onlyUpper, 0.5, Grab::upper },
                      GrabCase { "OnlyLowerNeverTakesUpper", 0.2, 0.8, Thumbs::onlyLower, 0.8, Grab::none },
                      GrabCase { "OnlyLowerOnBothMinimum", 0.0, 0.0, Thumbs::onlyLower, 0.0, Grab::none },
                      GrabCase { "AwayFromThumbs", 0.0, 1.0, Thumbs::both, 0.5, Grab::none }),
    [](const auto& param) { return std::string(param.param.name); });

namespace {

struct DragCase {
    const char* name;
    double lower;
    double upper;
    double from; // value whose position is pressed
    qreal by;    // points moved
    double expectedLower;
    double expectedUpper;
};

class RangeSliderDrag : public RangeSliderTest, public ::testing::WithParamInterface<DragCase>
{
};

} // namespace

// The value changes by the distance moved, not by the pointer's position: 28 points to the right
// add 28 / 276, about 0.101. A drag past the other thumb stops at that thumb, and one past the
// scale stops at its end. For example 0.2 + 200 / 276 is about 0.92, which is held at the upper
// value 0.6.
TEST_P(RangeSliderDrag, DefaultTypeMovesByTheDragScaleAndStopsAtTheOtherThumb)
{
    const DragCase& c = GetParam();
    slider.setLowerValue(c.lower);
    slider.setUpperValue(c.upper);
    // Rounded first, so that the press and the move both land on whole pixels and their distance
    // is exactly c.by.
    const qreal x = std::round(slider.positionForValue(c.from));
    press(x);
    moveTo(x + c.by);
    release(x + c.by);
    EXPECT_NEAR(slider.lowerValue(), c.expectedLower, 1e-9);
    EXPECT_NEAR(slider.upperValue(), c.expectedUpper, 1e-9);
    EXPECT_EQ(touchDowns.count(), 1);
    EXPECT_EQ(changes.count(), 1);
}

// The drag scale is W - H = 276 points for the whole scale.
INSTANTIATE_TEST_SUITE_P(Drags, RangeSliderDrag,
                         ::testing::Values(DragCase { "LowerRight", 0.2, 0.8, 0.2, 28, 0.2 + 28.0 / 276, 0.8 },
                                           DragCase { "LowerPastUpper", 0.2, 0.6, 0.2, 200, 0.6, 0.6 },
                                           DragCase { "LowerPastMinimum", 0.1, 0.6, 0.1, -100, 0.0, 0.6 },
                                           DragCase { "UpperPastLower", 0.4, 0.8, 0.8, -250, 0.4, 0.4 },
                                           DragCase { "UpperPastMaximum", 0.4, 0.8, 0.8, 100, 0.4, 1.0 }),
                         [](const auto& param) { return std::string(param.param.name); });

// In the segmented type the pointer's position counts, measured against each dot's right edge. At
// 60 the edge 8.8 is 51.2 away and 154.8 is 94.8 away, so the value goes back to 0.0; at 100 the
// second edge is nearer and gives 0.5.
TEST_F(RangeSliderTest, SegmentedDragSnapsToTheNearestRightEdge)
{
    slider.setType(Type::segmented({ 0.0, 0.5, 1.0 }));
    slider.setUpperValue(0.5);
    press(slider.positionForValue(0)); // lower thumb, on the minimum but not with the upper one
    ASSERT_TRUE(slider.isLowerThumbHighlighted());
    // Right edges at 8.8, 154.8 and 300.8.
    const std::vector<std::pair<qreal, double>> steps { { 150, 0.5 }, { 60, 0.0 }, { 100, 0.5 }, { 290, 1.0 } };
    for (const auto& [x, expected] : steps) {
        moveTo(x);
        EXPECT_EQ(slider.lowerValue(), expected) << x;
    }
    // The other thumb is not considered: the lower one went past the upper one.
    EXPECT_EQ(slider.upperValue(), 0.5);
    EXPECT_EQ(changes.count(), int(steps.size()));
    release(290);
}

// Runs the same two dots in both orders, so the result must follow the order of the list and not
// the size of the values. The width makes the span 256 and 33 / 256 is exact in binary, so the
// distances of 16.5 on both sides are truly equal.
TEST(RangeSliderSegmented, ATieGoesToTheFirstDot)
{
    // 266 x 30: positions 256 v + 6, dots 9 across, so right edges at 256 v + 10.5.
    const double second = 33.0 / 256; // right edge 43.5; the tie point between 10.5 and 43.5 is 27
    for (const auto& [values, expected] : std::vector<std::pair<std::vector<double>, double>> {
             { { 0.0, second }, 0.0 }, { { second, 0.0 }, second } }) {
        RangeSlider slider;
        slider.resize(266, 30);
        slider.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
        slider.setType(Type::segmented(values));
        // Puts the lower thumb at 256 * 0.5 + 6 = 134, where it is pressed next. It starts on
        // neither dot, so either result proves that the move took effect.
        slider.setLowerValue(0.5);
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(134, 15));
        ASSERT_TRUE(slider.isLowerThumbHighlighted());
        QTest::mouseMove(&slider, QPoint(27, 15));
        EXPECT_EQ(slider.lowerValue(), expected);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(27, 15));
    }
}

// The press still grabs the thumb and reports touchDown, but with no dot to snap to, the moves
// change nothing and send no signal.
TEST_F(RangeSliderTest, SegmentedDragWithoutDotsEndsAtOnce)
{
    slider.setType(Type::segmented({}));
    press(slider.positionForValue(0));
    EXPECT_EQ(touchDowns.count(), 1);
    moveTo(150);
    moveTo(200);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(slider.lowerValue(), 0.0);
    release(200);
    EXPECT_FALSE(slider.isLowerThumbHighlighted());
}

namespace {

// Expected values after a tap on the dot at 0.75; a thumb that the type leaves out keeps its
// starting value of 0.0 or 1.0.
struct DotTapCase {
    const char* name;
    Thumbs thumbs;
    double expectedLower;
    double expectedUpper;
};

class RangeSliderDotTap : public RangeSliderTest, public ::testing::WithParamInterface<DotTapCase>
{
};

} // namespace

// A dot is hit only when no thumb is under the touch. The tap moves every allowed thumb to the
// dot's value, both of them for the type both, and reports a change but no touchDown, since no
// thumb was grabbed.
TEST_P(RangeSliderDotTap, TapOnADotMovesTheThumbsOfTheType)
{
    const DotTapCase& c = GetParam();
    slider.setThumbsType(c.thumbs);
    slider.setSelectedValues({ 0.25, 0.75 });
    // 20 points beside the dot's centre is still inside its 44-point target.
    press(slider.positionForValue(0.75) + 20, 2);
    EXPECT_EQ(slider.lowerValue(), c.expectedLower);
    EXPECT_EQ(slider.upperValue(), c.expectedUpper);
    EXPECT_EQ(touchDowns.count(), 0);
    EXPECT_EQ(changes.count(), 1);
    // The touch goes on being tracked: a drag step with no thumb still reports a change.
    moveTo(200, 2);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(slider.lowerValue(), c.expectedLower);
    release(200, 2);
}

INSTANTIATE_TEST_SUITE_P(Thumbs, RangeSliderDotTap,
                         ::testing::Values(DotTapCase { "Both", Thumbs::both, 0.75, 0.75 },
                                           DotTapCase { "OnlyLower", Thumbs::onlyLower, 0.75, 1.0 },
                                           DotTapCase { "OnlyUpper", Thumbs::onlyUpper, 0.0, 0.75 }),
                         [](const auto& param) { return std::string(param.param.name); });

// The target reaches 22 points to each side of a dot, so 23 points away just misses it. A press
// that hits neither thumb nor dot is dropped, and the later move and release do nothing.
TEST_F(RangeSliderTest, TouchOutsideEveryDotTargetIsNotTracked)
{
    slider.setSelectedValues({ 0.5 });
    press(slider.positionForValue(0.5) + 23);
    moveTo(250);
    release(250);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(slider.lowerValue(), 0.0);
}

// The callback runs even with no dots and then gets an empty list, so a listener can clear what it
// drew before.
TEST_F(RangeSliderTest, DotsCallbackOnEveryLayerUpdate)
{
    std::vector<std::vector<RangeSlider::DrawnValue>> calls;
    slider.setOnSelectedValuesDrawn([&](const auto& drawn) { calls.push_back(drawn); });
    slider.setLowerValue(0.5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls.back().empty());

    slider.setSelectedValues({ 0.5, -1.0 });
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(calls.back().size(), 2u);
    EXPECT_EQ(calls.back()[0].value, 0.5);
    EXPECT_EQ(calls.back()[0].rect.size(), QSizeF(8, 8));
    EXPECT_EQ(calls.back()[1].value, -1.0); // hidden dots are told too

    slider.resize(200, 24);
    // At least three, because a resize may lead to more than one update. Only the last call is
    // checked: the dot's left edge is 192 * 0.5 + 4.8 - 4 = 96.8.
    EXPECT_GE(calls.size(), 3u);
    EXPECT_DOUBLE_EQ(calls.back()[0].rect.x(), (200 - 8) * 0.5 + 4.8 - 4);
}

// The flag is used up by the pass it suppresses: the first layout makes no call and clears it, and
// the second runs as usual.
TEST_F(RangeSliderTest, SkipUpdateSkipsOneLayoutPass)
{
    int calls = 0;
    slider.setOnSelectedValuesDrawn([&](const auto&) { ++calls; });
    slider.setSkipUpdate(true);
    ui::Layout::setNeedsLayout(&slider);
    ui::Layout::layoutIfNeeded(&slider);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(slider.skipUpdate());
    ui::Layout::setNeedsLayout(&slider);
    ui::Layout::layoutIfNeeded(&slider);
    EXPECT_EQ(calls, 1);
}

TEST_F(RangeSliderTest, TouchEventsTrackLikeTheMouse)
{
    // The caller owns the device that QTest creates, so it is held here until the test ends.
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    QPointingDevice* device = touchScreen.get();
    slider.setLowerValue(0.2);
    const QPoint start(int(std::round(slider.positionForValue(0.2))), 12);
    // Each touch sequence is a temporary that sends its event when the statement ends, so the
    // highlight can be checked on the next line.
    QTest::touchEvent(&slider, device).press(0, start, &slider);
    EXPECT_TRUE(slider.isLowerThumbHighlighted());
    QTest::touchEvent(&slider, device).move(0, start + QPoint(40, 0), &slider);
    QTest::touchEvent(&slider, device).release(0, start + QPoint(40, 0), &slider);
    EXPECT_NEAR(slider.lowerValue(), 0.2 + 40.0 / 276, 1e-9);
    EXPECT_FALSE(slider.isLowerThumbHighlighted());
    EXPECT_EQ(touchDowns.count(), 1);
    EXPECT_EQ(changes.count(), 1);
}

// Painting is normally clipped to the widget itself, so without a host the overhanging part of the
// thumb is cut off and the dark background stays. With an overhang host that part has to appear as
// light pixels on the parent.
TEST(RangeSliderOverhang, AHostedSliderDrawsItsEndThumbBeyondItsEdge)
{
    // A thumb on the maximum reaches 8.8 points past the right edge of a 300 x 24 control.
    for (const bool hosted : { false, true }) {
        QWidget host;
        host.resize(340, 44);
        host.setAutoFillBackground(true);
        host.setPalette(QPalette(Qt::black));
        auto* slider = new RangeSlider(&host);
        ui::Layout::equal(slider, ui::LayoutAttribute::left, &host, ui::LayoutAttribute::left, 10);
        ui::Layout::equal(slider, ui::LayoutAttribute::top, &host, ui::LayoutAttribute::top, 10);
        ui::Layout::equal(slider, ui::LayoutAttribute::width, 300);
        ui::Layout::equal(slider, ui::LayoutAttribute::height, 24);
        if (hosted) {
            slider->setOverhangHost(&host);
        }
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // Posted layout requests have to arrive before the layout is solved and the picture is
        // taken, or the slider might not be at its place yet.
        testwait::drainPostedEvents();
        ui::Layout::layoutIfNeeded(&host);
        const QImage image = host.grab().toImage();
        // Inside the thumb's right half, 4 points beyond the control's right edge.
        const QColor beyond = image.pixelColor(10 + 300 + 4, 10 + 12);
        EXPECT_EQ(beyond.lightness() > 200, hosted) << beyond.name().toStdString();
    }
}
