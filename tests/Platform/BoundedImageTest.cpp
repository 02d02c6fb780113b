/*
 * Checks that pictures are decoded only within a pixel bound, that filling a frame keeps the
 * centre of the picture, and that background decoding reports back only while its context object
 * lives. The pictures are made in memory, either as real PNG data or as a header with too few
 * pixels behind it. Background results arrive through the event loop, so the test has to keep it
 * running while it waits for them.
 */
#include "Platform/Core/BoundedImage.h"

#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QObject>
#include <QThreadPool>

#include <memory>

namespace {

using ui::BoundedImage;

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture whose header claims a size its few bytes do not hold.
QByteArray claimedPixmap(int width, int height)
{
    // The twelve bytes after the header are enough for four pixels of three bytes each, whatever
    // size the header claims.
    return QByteArray("P6\n") + QByteArray::number(width) + ' ' + QByteArray::number(height) + "\n255\n"
        + QByteArray(12, '\x7f');
}

} // namespace

TEST(BoundedImage, DecodesOnlyPicturesWithinTheBound)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<QSize> decoded;
    };
    const Case cases[] = {
        { "an ordinary picture", png(750, 366), QSize(750, 366) },
        { "a long thin picture", png(60000, 1), QSize(60000, 1) },
        { "a tall thin picture", png(1, 60000), QSize(1, 60000) },
        { "past the bound", claimedPixmap(4097, 2048), std::nullopt },
        { "far past the bound", claimedPixmap(60000, 60000), std::nullopt },
        { "no picture", QByteArray("<html>"), std::nullopt },
        { "nothing", QByteArray(), std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QImage> image = BoundedImage::decode(c.bytes);
        ASSERT_EQ(image.has_value(), c.decoded.has_value());
        if (image) {
            EXPECT_EQ(image->size(), *c.decoded);
        }
    }
    // The bound is what is decoded, not the size of the bytes.
    EXPECT_FALSE(BoundedImage::decode(png(100, 100), 100 * 99));
    // A 100 x 100 picture has 10,000 pixels: a bound of 9,900 refuses it and one of exactly 10,000
    // accepts it.
    EXPECT_TRUE(BoundedImage::decode(png(100, 100), 100 * 100));
}

// Whatever the picture's shape, what is made is the frame's size: only the part shown is scaled.
TEST(BoundedImage, FillsTheFrameScalingOnlyThePartShown)
{
    const QSize frame(1125, 549);
    for (const QSize size : { QSize(60000, 1), QSize(1, 60000), QSize(750, 366), QSize(3, 3) }) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        const QImage filled = BoundedImage::aspectFilled(picture, frame);
        EXPECT_EQ(filled.size(), frame);
        EXPECT_EQ(filled.pixelColor(frame.width() / 2, frame.height() / 2), QColor(Qt::darkBlue));
    }
    // The centre is what is kept: a picture of three bands, cut to its middle one.
    QImage bands(300, 100, QImage::Format_RGB32);
    bands.fill(Qt::red);
    for (int x = 100; x < 200; ++x) {
        for (int y = 0; y < 100; ++y) {
            bands.setPixelColor(x, y, Qt::green);
        }
    }
    // A square frame takes the middle 100 x 100 of the 300 x 100 picture, columns 100 to 199,
    // which is the green band. Columns 2 and 47 of the result would show red if the whole width
    // were squeezed in.
    const QImage middle = BoundedImage::aspectFilled(bands, QSize(50, 50));
    EXPECT_EQ(middle.pixelColor(2, 25), QColor(Qt::green));
    EXPECT_EQ(middle.pixelColor(47, 25), QColor(Qt::green));
    EXPECT_TRUE(BoundedImage::aspectFilled(QImage(), frame).isNull());
    EXPECT_TRUE(BoundedImage::aspectFilled(bands, QSize()).isNull());
}

TEST(BoundedImage, DecodesInTheBackgroundForALivingContextOnly)
{
    auto context = std::make_unique<QObject>();
    std::optional<QImage> delivered;
    BoundedImage::decodeInBackground(png(20, 10), context.get(), [&delivered](QImage image) { delivered = image; });
    ASSERT_TRUE(testwait::waitUntil([&delivered] { return delivered.has_value(); }));
    EXPECT_EQ(delivered->size(), QSize(20, 10));

    // Without this the wait below would end at once on the first picture. Bytes that are no
    // picture still lead to a call, with a null image.
    delivered.reset();
    BoundedImage::decodeInBackground(QByteArray("no picture"), context.get(),
                                     [&delivered](QImage image) { delivered = image; });
    ASSERT_TRUE(testwait::waitUntil([&delivered] { return delivered.has_value(); }));
    EXPECT_TRUE(delivered->isNull());

    // Gone before the picture is ready: nothing is delivered (the pool's end proves it has run).
    bool called = false;
    BoundedImage::decodeInBackground(png(20, 10), context.get(), [&called](QImage) { called = true; });
    context.reset();
    // The pool must finish before the events are drained, so that anything it posted is already
    // queued; the other way round, a late delivery could go unnoticed.
    QThreadPool::globalInstance()->waitForDone();
    testwait::drainPostedEvents();
    EXPECT_FALSE(called);
}
