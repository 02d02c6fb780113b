#include "Platform/Widgets/ViewLook.h"

#include "support/PaintedRoundedRect.h"
#include "support/Waits.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace ui;

namespace {

struct BackgroundCase {
    const char* name;
    QSize size;
    qreal cornerRadius;
    QColor fill;
};

// The greatest difference of any channel between the two images, where the second is a plain
// colour (the window's or the fill's) and where it is on an antialiased edge.
struct Differences {
    int plain = 0;
    int edge = 0;
};

Differences largestDifferences(const QImage& one, const QImage& other)
{
    const QRgb fill = other.pixel(other.width() / 2, other.height() / 2);
    Differences largest;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            const int difference = std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b)) });
            int& kind = b == fill || b == qRgb(255, 255, 255) ? largest.plain : largest.edge;
            kind = std::max(kind, difference);
        }
    }
    return largest;
}

// The look's background is drawn in pieces (so that Qt keeps a repaint of a small view on the
// main thread), and the pieces must make the rounded rectangle Qt draws in one: no seam where
// two meet, no pixel drawn twice under a translucent colour, the antialiased edges alike, at
// every pixel ratio (where the view's edges fall between device pixels) and wherever the view
// lies in its window.
TEST(ViewLook, TheBackgroundIsTheRoundedRectangleAtEveryPixelRatio)
{
    const BackgroundCase cases[] = {
        { "translucent price tile", QSize(84, 84), 5, QColor(0x97, 0x1b, 0x30, 0xa3) },
        { "opaque card", QSize(355, 130), 8, QColor(0xf9, 0xf9, 0xf9) },
        { "tall translucent panel", QSize(120, 400), 12.5, QColor(0, 0x80, 0, 0x40) },
        { "square corners", QSize(90, 200), 0, QColor(0x20, 0x40, 0x80, 0xc0) },
        { "radius past half the height", QSize(150, 30), 40, QColor(0x10, 0x10, 0x10, 0x80) },
    };
    for (const BackgroundCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The reference lies a multiple of 4 points to the right: on the same fraction of a
        // device pixel at every ratio below.
        const int apart = (test.size.width() + 26 + 3) / 4 * 4;
        QWidget window;
        window.resize(apart + test.size.width() + 40, test.size.height() + 40);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        auto* look = new QWidget(&window);
        look->setGeometry(QRect(QPoint(17, 19), test.size));
        ViewLook::of(look)->setCornerRadius(test.cornerRadius);
        ViewLook::of(look)->setBackgroundColor(test.fill);
        auto* reference = new testsupport::PaintedRoundedRect(&window, test.cornerRadius, test.fill);
        reference->setGeometry(QRect(QPoint(17 + apart, 19), test.size));
        window.show();
        ASSERT_TRUE(testwait::waitUntil([&] { return window.isVisible(); }));
        for (const qreal ratio : { 1.0, 1.25, 1.5, 1.75, 2.0, 3.0 }) {
            SCOPED_TRACE(ratio);
            QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            window.render(&image);
            // Both views and a pixel beyond them: each piece's pixels and the edges'.
            const QRect drawn
                = QRectF(QPointF(16, 18) * ratio, QSizeF(test.size + QSize(2, 2)) * ratio).toAlignedRect();
            const QImage pieces = image.copy(drawn);
            const QImage whole = image.copy(drawn.translated(int(std::lround(apart * ratio)), 0));
            // The arcs are flattened alike but not always to the same points: an edge pixel of a
            // large corner may differ by a few levels.
            const Differences differences = largestDifferences(pieces, whole);
            EXPECT_LE(differences.plain, 1);
            EXPECT_LE(differences.edge, 8);
        }
    }
}

} // namespace
