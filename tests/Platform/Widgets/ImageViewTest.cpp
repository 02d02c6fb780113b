/*
 * Checks how ImageView places, tints and sizes an SVG found by name on the "images" search path.
 * The fixture writes a two-coloured picture to a temporary folder and puts that folder on the
 * path, so the tests need no application resources. Placement is read from imageRect and drawing
 * from the pixels of a grabbed view.
 */
#include "Platform/Widgets/ImageView.h"
#include "Platform/Core/SvgImage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// A 16 x 12 test image: its left half black, its right half red, on the image search path.
class ImageViewTest : public ::testing::Test
{
protected:
    ImageViewTest()
    {
        QFile file(folder.filePath(QStringLiteral("testHalves.svg")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='12' viewBox='0 0 16 12'>"
                   "<rect x='0' y='0' width='8' height='12' fill='#000000'/>"
                   "<rect x='8' y='0' width='8' height='12' fill='#ff0000'/></svg>");
        file.close();
        QDir::addSearchPath(QStringLiteral("images"), folder.path());
        // Each test writes the same name into a new folder, so nothing cached under that name may
        // carry over.
        SvgImage::clearCache();
    }
    ~ImageViewTest() override
    {
        QStringList paths = QDir::searchPaths(QStringLiteral("images"));
        // Takes out only this test's folder and keeps other entries of the search path.
        paths.removeAll(folder.path());
        QDir::setSearchPaths(QStringLiteral("images"), paths);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(ImageViewTest, FillsTheViewKeepingTheAspectRatioAndClipsTheRest)
{
    struct Case {
        QSize view;
        QRectF image;
    };
    // The larger of the two scales wins and the rest is cut evenly on both sides. For 32 x 12 the
    // scales are 2 and 1, so the image is 32 x 24 and starts at (12 - 24) / 2 = -6.
    const Case cases[] = {
        { QSize(16, 12), QRectF(0, 0, 16, 12) },              // same shape: exactly the view
        { QSize(32, 12), QRectF(0, -6, 32, 24) },             // wider: width fills, top and bottom cut
        { QSize(8, 12), QRectF(-4, 0, 16, 12) },              // narrower: height fills, sides cut
        { QSize(13, 10), QRectF(-1.0 / 6, 0, 40.0 / 3, 10) }, // the height decides: 10 / 12 > 13 / 16
    };
    for (const Case& c : cases) {
        ImageView view(QStringLiteral("testHalves"));
        view.resize(c.view);
        const QRectF rect = view.imageRect();
        // Thirds and sixths have no exact floating-point value, hence the tolerance.
        EXPECT_NEAR(rect.x(), c.image.x(), 1e-9) << c.view.width() << "x" << c.view.height();
        EXPECT_NEAR(rect.y(), c.image.y(), 1e-9);
        EXPECT_NEAR(rect.width(), c.image.width(), 1e-9);
        EXPECT_NEAR(rect.height(), c.image.height(), 1e-9);
    }
}

TEST_F(ImageViewTest, DrawsTheCentreOfTheImageWithItsTint)
{
    ImageView view(QStringLiteral("testHalves"));
    view.resize(8, 12); // shows the middle half: 4 points of black, then 4 of red
    QImage drawn = view.grab().toImage();
    // Both samples keep clear of the colour border at x 4, where smoothing could mix the halves.
    EXPECT_EQ(drawn.pixelColor(1, 6), QColor(Qt::black));
    EXPECT_EQ(drawn.pixelColor(6, 6), QColor(Qt::red));

    view.setTintColor(QColor(0x14, 0x1E, 0x55));
    drawn = view.grab().toImage();
    // The tint replaces black and red alike; of the image only its shape counts.
    EXPECT_EQ(drawn.pixelColor(1, 6), QColor(0x14, 0x1E, 0x55));
    EXPECT_EQ(drawn.pixelColor(6, 6), QColor(0x14, 0x1E, 0x55));
}

TEST_F(ImageViewTest, MissingImageDrawsNothingAndTakesNoSize)
{
    ImageView view(QStringLiteral("noSuchImage"));
    view.resize(10, 10);
    EXPECT_TRUE(view.imageRect().isEmpty());
    EXPECT_EQ(view.sizeHint(), QSize(0, 0));
    // An image that exists asks for its own size.
    EXPECT_EQ(ImageView(QStringLiteral("testHalves")).sizeHint(), QSize(16, 12));
}

TEST_F(ImageViewTest, LetsTouchesThrough)
{
    QWidget parent;
    parent.resize(40, 40);
    auto* view = new ImageView(QStringLiteral("testHalves"), &parent);
    view->setGeometry(0, 0, 40, 40);
    parent.show();
    // childAt passes over widgets that are transparent for the mouse, but also over hidden ones.
    // The parent is therefore shown first, or null would prove nothing.
    EXPECT_EQ(parent.childAt(10, 10), nullptr);
}
