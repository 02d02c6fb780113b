/*
 * Checks when a tap recognizer fires, by sending a widget touch and mouse events whose times the
 * test picks. A table of tap runs is played once as fingers and once as clicks, through a helper
 * that turns a tap into its press and release events while a running clock spaces the taps.
 * Delivery is synchronous, so the number of firings is read right after the last tap, without an
 * event loop. A second test covers a pointer that moves between press and release.
 */
#include "Platform/Widgets/TapGestureRecognizer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <QTouchEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ui;

namespace {

enum class Input { touch, pointer };

// Sends taps with chosen timestamps, as the platform would stamp them.
class Tapper
{
public:
    explicit Tapper(QWidget& target)
        : target_(target)
    {
    }

    // One tap with the given touches; with a pointer one touch is a left click and two a right
    // click. On a touch screen the fingers after the first join while the first rests.
    void tap(Input input, int touches, quint64 pressed, quint64 held)
    {
        if (input == Input::pointer) {
            const Qt::MouseButton button = touches == 2 ? Qt::RightButton : Qt::LeftButton;
            mouse(QEvent::MouseButtonPress, button, pressed);
            // The second click of each pair is also told as a double click, as the platform does.
            if (++clicks_ % 2 == 0) {
                // The press was already sent with this same time, so an even click arrives as
                // press, double click, release. Counting both as taps would turn five clicks into
                // seven.
                mouse(QEvent::MouseButtonDblClick, button, pressed);
            }
            mouse(QEvent::MouseButtonRelease, button, pressed + held);
            return;
        }
        touch(QEvent::TouchBegin, 1, QEventPoint::Pressed, pressed);
        if (touches > 1) {
            // The full number of touches first shows in this update. Reading it at the begin event
            // would take a two-finger tap for a one-finger tap.
            touch(QEvent::TouchUpdate, touches, QEventPoint::Pressed, pressed + 1);
        }
        touch(QEvent::TouchEnd, touches, QEventPoint::Released, pressed + held);
    }

private:
    void mouse(QEvent::Type type, Qt::MouseButton button, quint64 time)
    {
        const QPointF at(20, 10);
        QMouseEvent event(type, at, target_.mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, {});
        // A newly built event carries time 0, so without this the gaps and holds under test would
        // vanish.
        event.setTimestamp(time);
        QCoreApplication::sendEvent(&target_, &event);
    }

    void touch(QEvent::Type type, int count, QEventPoint::State state, quint64 time)
    {
        QList<QEventPoint> points;
        for (int id = 0; id < count; ++id) {
            const QPointF at(20 + 30 * id, 10);
            points.append(QEventPoint(id, state, at, target_.mapToGlobal(at)));
        }
        QTouchEvent event(type, device_.get(), {}, points);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(&target_, &event);
    }

    QWidget& target_;
    int clicks_ = 0;
    std::unique_ptr<QPointingDevice> device_ { QTest::createTouchDevice() };
};

} // namespace

TEST(TapGestureRecognizerTest, FiresOnceForTheRequiredRunOfTapsWithTheRequiredTouches)
{
    const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // With an interval of 400 ms, quick is 100 and slow is 600. Five quick taps then last 900 ms
    // from first press to last release and still have to fire, so the limit applies to single gaps
    // and holds, not to the whole run.
    const quint64 quick = interval / 4;
    const quint64 slow = interval + interval / 2;
    struct Tap {
        int touches;
        int count;
    };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        quint64 gap;  // from one release to the next press
        quint64 held; // from press to release
        int fired;
    };
    // Ten taps give two firings because the count starts over after the fifth; firing on every tap
    // from the fifth on would give six. The mixed run 3, 1, 4 holds seven two-finger taps, but the
    // longest unbroken stretch is four, so nothing fires.
    const Case cases[] = {
        { "five two-finger taps", { { 2, 5 } }, quick, quick, 1 },
        { "five one-finger taps", { { 1, 5 } }, quick, quick, 0 },
        { "four two-finger taps", { { 2, 4 } }, quick, quick, 0 },
        { "five two-finger taps, too slow", { { 2, 5 } }, slow, quick, 0 },
        { "five two-finger taps, each held too long", { { 2, 5 } }, quick, slow, 0 },
        { "ten two-finger taps", { { 2, 10 } }, quick, quick, 2 },
        { "a one-finger tap inside the run starts it again", { { 2, 3 }, { 1, 1 }, { 2, 4 } }, quick, quick, 0 },
        { "one-finger taps, then five two-finger taps", { { 1, 4 }, { 2, 5 } }, quick, quick, 1 },
    };
    for (const Input input : { Input::touch, Input::pointer }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (input == Input::touch ? " (touch)" : " (pointer)"));
            // A new widget, recognizer and tapper for each case keep a half-finished run from
            // leaking into the next one, which also lets the clock restart at 1000.
            QWidget bar;
            bar.resize(375, 44);
            TapGestureRecognizer recognizer(&bar);
            recognizer.setNumberOfTapsRequired(5);
            recognizer.setNumberOfTouchesRequired(2);
            int fired = 0;
            QObject::connect(&recognizer, &TapGestureRecognizer::recognized, [&] { ++fired; });
            Tapper tapper(bar);
            quint64 time = 1000;
            for (const Tap& tap : c.taps) {
                for (int i = 0; i < tap.count; ++i) {
                    tapper.tap(input, tap.touches, time, c.held);
                    time += c.held + c.gap;
                }
            }
            EXPECT_EQ(fired, c.fired);
        }
    }
}

TEST(TapGestureRecognizerTest, APressThatMovesAwayIsNoTap)
{
    QWidget view;
    view.resize(200, 200);
    TapGestureRecognizer recognizer(&view);
    int fired = 0;
    QObject::connect(&recognizer, &TapGestureRecognizer::recognized, [&] { ++fired; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), view.mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                      Qt::LeftButton, {});
    press.setTimestamp(100);
    QCoreApplication::sendEvent(&view, &press);
    // The release comes 50 ms later and 100 pixels to the right, still inside the 200 pixel wide
    // view, so it is the distance moved that must rule the tap out, not leaving the widget.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(120, 20), view.mapToGlobal(QPointF(120, 20)),
                        Qt::LeftButton, Qt::NoButton, {});
    release.setTimestamp(150);
    QCoreApplication::sendEvent(&view, &release);
    EXPECT_EQ(fired, 0);

    // Also shows that the rejected press leaves nothing behind that would spoil the next tap.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(fired, 1) << "a single tap with one touch by default";
}
