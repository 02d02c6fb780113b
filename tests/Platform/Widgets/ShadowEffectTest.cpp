#include "Platform/Widgets/ShadowEffect.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include "support/PaintedRoundedRect.h"
#include "support/Waits.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

using namespace ui;

namespace {

const QColor kCard(0xf9, 0xf9, 0xf9);

// A window of the size on white, for the shadows to show on.
void makeWhite(QWidget& window, QSize size)
{
    window.resize(size);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
}

// A view that paints its own rounded rectangle: its look has no background, so its shadow is
// Qt's drop shadow of what it paints.
class PaintedCard : public testsupport::PaintedRoundedRect
{
public:
    PaintedCard(QWidget* parent, qreal radius, const QColor& fill = kCard)
        : PaintedRoundedRect(parent, radius, fill)
    {
    }
};

int darkness(const QColor& color)
{
    return 255 - qGray(color.rgb());
}

struct ShadowCase {
    const char* name;
    QSize size;
    qreal cornerRadius;
    ViewLook::Shadow shadow;
    QColor fill = kCard;
};

// The shadow drawn from the look's rounded rectangle looks as Qt's drop shadow of the same
// rectangle: every pixel around and under two such cards, one of each, within 3 levels of 255
// (small views take the shadow of their very size, larger ones the stretched nine parts). Below
// a translucent fill whose shadow follows it (a price tile), the shadow is as translucent and
// shows through the fill as Qt's does.
TEST(ShadowEffect, LooksAsQtsDropShadowOfTheSameRectangle)
{
    const ShadowCase cases[] = {
        { "index tile", { 160, 70 }, 5, { Qt::black, 0.4, QPointF(0, 2), 2 } },
        { "card", { 200, 90 }, 5, { Qt::black, 0.1, QPointF(0, 1), 3 } },
        { "fund tile, shadow to the right", { 110, 60 }, 5, { Qt::black, 0.25, QPointF(1, 0), 2 } },
        { "round pill", { 60, 24 }, 12, { Qt::black, 0.5, QPointF(0, 3), 4 } },
        { "smaller than its shadow's corners", { 12, 10 }, 5, { Qt::black, 0.4, QPointF(0, 2), 3 } },
        { "square corners, wide blur", { 120, 80 }, 0, { Qt::black, 0.3, QPointF(-2, 4), 6 } },
        { "translucent tile", { 110, 110 }, 5, { Qt::black, 0.25, QPointF(1, 0), 2 }, QColor(0x97, 0x1b, 0x30, 0xa3) },
        { "nearly opaque tile", { 110, 60 }, 5, { Qt::black, 0.25, QPointF(1, 0), 2 }, QColor(0x00, 0x86, 0x75, 0xfd) },
    };
    for (const ShadowCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QWidget window;
        makeWhite(window, QSize(2 * testCase.size.width() + 120, testCase.size.height() + 80));
        const QPoint drawn(40, 40);
        const QPoint painted(testCase.size.width() + 80, 40);

        auto* card = new QWidget(&window);
        card->setGeometry(QRect(drawn, testCase.size));
        ViewLook* look = ViewLook::of(card);
        look->setShadowFollowsBackground(testCase.fill.alpha() < 255);
        look->setBackgroundColor(testCase.fill);
        look->setCornerRadius(testCase.cornerRadius);
        look->setShadow(testCase.shadow);
        ASSERT_NE(qobject_cast<ShadowEffect*>(card->graphicsEffect()), nullptr);

        auto* reference = new PaintedCard(&window, testCase.cornerRadius, testCase.fill);
        reference->setGeometry(QRect(painted, testCase.size));
        ViewLook::of(reference)->setShadow(testCase.shadow);
        ASSERT_NE(qobject_cast<QGraphicsDropShadowEffect*>(reference->graphicsEffect()), nullptr);

        window.show();
        ASSERT_TRUE(testwait::waitUntil([&] { return window.isVisible(); }));
        const QImage image = window.grab().toImage();
        const qreal scale = image.devicePixelRatio();

        int worst = 0;
        int darkest = 0;
        QPoint worstAt;
        for (int y = -30; y < testCase.size.height() + 30; ++y) {
            for (int x = -30; x < testCase.size.width() + 30; ++x) {
                const int left = darkness(image.pixelColor(QPointF(QPointF(drawn + QPoint(x, y)) * scale).toPoint()));
                const int right = darkness(
                    image.pixelColor(QPointF(QPointF(painted + QPoint(x, y)) * scale).toPoint()));
                darkest = std::max(darkest, right);
                if (std::abs(left - right) > worst) {
                    worst = std::abs(left - right);
                    worstAt = QPoint(x, y);
                }
            }
        }
        EXPECT_GT(darkest, 0) << "the reference shows no shadow";
        EXPECT_LE(worst, 3) << "at " << worstAt.x() << ", " << worstAt.y();
    }
}

// At a pixel ratio that is not whole the parts of a stretched shadow still meet on whole pixels:
// below a translucent tile the flat middle of its shadow shows as one even colour, without the
// lines that two parts drawing the same pixel would leave.
TEST(ShadowEffect, StretchedPartsMeetWithoutSeamsAtEveryPixelRatio)
{
    QWidget window;
    makeWhite(window, QSize(200, 200));
    auto* tile = new QWidget(&window);
    tile->setGeometry(40, 40, 110, 110);
    ViewLook* look = ViewLook::of(tile);
    look->setShadowFollowsBackground(true);
    look->setBackgroundColor(QColor(0x97, 0x1b, 0x30, 0xa3));
    look->setCornerRadius(5);
    look->setShadow({ Qt::black, 0.25, QPointF(1, 0), 2 });
    window.show();
    ASSERT_TRUE(testwait::waitUntil([&] { return window.isVisible(); }));
    for (const qreal ratio : { 1.0, 1.25, 1.5, 1.75, 2.0 }) {
        SCOPED_TRACE(ratio);
        QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        window.render(&image);
        // The tile's middle, clear of the blur along its edges.
        const QRect middle(QPointF(QPointF(50, 50) * ratio).toPoint(), QPointF(QPointF(140, 140) * ratio).toPoint());
        int lightest = 0;
        int darkest = 255;
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const int value = qGray(image.pixel(x, y));
                lightest = std::max(lightest, value);
                darkest = std::min(darkest, value);
            }
        }
        EXPECT_LE(lightest - darkest, 1);
    }
}

// The view and its children are drawn in place however the window is pictured: on its backing
// store, grabbed, rendered onto a painter (as the snapshots are) and inside an ancestor that has
// an effect of its own.
TEST(ShadowEffect, TheViewAndItsChildrenStayInPlace)
{
    QWidget window;
    makeWhite(window, QSize(260, 200));
    auto* holder = new QWidget(&window);
    holder->setGeometry(10, 20, 240, 170);
    auto* card = new QWidget(holder);
    card->setGeometry(30, 40, 160, 100);
    ViewLook* look = ViewLook::of(card);
    look->setBackgroundColor(kCard);
    look->setCornerRadius(5);
    look->setShadow({ Qt::black, 0.4, QPointF(0, 2), 2 });
    auto* child = new QWidget(card);
    child->setGeometry(10, 10, 20, 20);
    child->setAutoFillBackground(true);
    child->setPalette(QPalette(Qt::green));
    window.show();
    ASSERT_TRUE(testwait::waitUntil([&] { return window.isVisible(); }));

    // Within 2 levels per channel: the faded ancestor below changes colours by one level.
    const auto near = [](const QColor& actual, const QColor& expected) {
        return std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2
            && std::abs(actual.blue() - expected.blue()) <= 2;
    };
    const auto expectInPlace = [&near](const QImage& image, qreal scale, const char* how) {
        SCOPED_TRACE(how);
        const auto pixel = [&](int x, int y) { return image.pixelColor(QPointF(QPointF(x, y) * scale).toPoint()); };
        // The card at (40, 60) in the window, its child 10 points in.
        EXPECT_TRUE(near(pixel(55, 75), Qt::green)) << pixel(55, 75).name().toStdString();
        for (const QPoint inside : { QPoint(45, 65), QPoint(150, 120), QPoint(75, 95) }) {
            EXPECT_TRUE(near(pixel(inside.x(), inside.y()), kCard))
                << pixel(inside.x(), inside.y()).name().toStdString();
        }
        EXPECT_GT(darkness(pixel(120, 161)), 10) << "the shadow below the card";
        EXPECT_TRUE(near(pixel(120, 175), Qt::white));
    };
    const QImage grabbed = window.grab().toImage();
    expectInPlace(grabbed, grabbed.devicePixelRatio(), "grabbed");
    // The snapshot's picture is at 2 pixels per point.
    expectInPlace(ViewSnapshot::image(&window, 2.0), 2.0, "rendered onto a painter");
    QImage onPainter(window.size(), QImage::Format_ARGB32_Premultiplied);
    onPainter.fill(Qt::white);
    {
        QPainter painter(&onPainter);
        window.render(&painter);
    }
    expectInPlace(onPainter, 1.0, "rendered onto a plain painter");
    auto* fade = new QGraphicsOpacityEffect;
    fade->setOpacity(0.999);
    holder->setGraphicsEffect(fade);
    const QImage faded = window.grab().toImage();
    expectInPlace(faded, faded.devicePixelRatio(), "inside an ancestor's effect");
}

// The look picks the shadow's kind from its background, and follows the background as it changes.
TEST(ShadowEffect, TheLookDrawsTheRectangleOnlyUnderAnOpaqueBackground)
{
    QWidget view;
    ViewLook* look = ViewLook::of(&view);
    look->setCornerRadius(6);
    look->setShadow({ Qt::black, 0.3, QPointF(0, 2), 3 });
    EXPECT_NE(qobject_cast<QGraphicsDropShadowEffect*>(view.graphicsEffect()), nullptr);

    look->setBackgroundColor(kCard);
    auto* effect = qobject_cast<ShadowEffect*>(view.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->cornerRadius(), 6);
    EXPECT_EQ(effect->offset(), QPointF(0, 2));
    EXPECT_NEAR(effect->color().alphaF(), 0.3, 0.01);
    EXPECT_DOUBLE_EQ(effect->blurRadius(), 2 * 3 * Screen::main().scale());

    look->setCornerRadius(9);
    EXPECT_DOUBLE_EQ(effect->cornerRadius(), 9);
    look->setBackgroundColor(Qt::red); // opaque still: the same effect
    EXPECT_EQ(view.graphicsEffect(), effect);

    look->setBackgroundColor(QColor(255, 0, 0, 128));
    EXPECT_NE(qobject_cast<QGraphicsDropShadowEffect*>(view.graphicsEffect()), nullptr);

    // A shadow that follows the background keeps one effect through every alpha, at that alpha.
    look->setShadowFollowsBackground(true);
    effect = qobject_cast<ShadowEffect*>(view.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->opacity(), 128 / 255.0, 0.01);
    for (const int alpha : { 255, 40, 0, 200 }) {
        look->setBackgroundColor(QColor(0, 128, 0, alpha));
        EXPECT_EQ(view.graphicsEffect(), effect);
        EXPECT_NEAR(effect->opacity(), alpha / 255.0, 0.01);
    }
    look->setShadowFollowsBackground(false);
    EXPECT_NE(qobject_cast<QGraphicsDropShadowEffect*>(view.graphicsEffect()), nullptr);

    look->setShadow({ Qt::black, 0, QPointF(0, 2), 3 });
    EXPECT_EQ(view.graphicsEffect(), nullptr);
    look->setBackgroundColor(kCard);
    EXPECT_EQ(view.graphicsEffect(), nullptr);
}

} // namespace
