/*
 * Checks that SVG artwork is found by its bare name on the "images" search path and drawn at a
 * requested size, tint and pixel ratio. The fixture writes one picture, black on the left half and
 * empty on the right, to a temporary folder and puts that folder on the path. Its destructor takes
 * the folder off again, so later tests do not search a deleted folder.
 */
#include "Platform/Core/SvgImage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// A folder of our own test artwork on the image search path.
class SvgImageTest : public ::testing::Test
{
protected:
    SvgImageTest()
    {
        QFile file(folder.filePath(QStringLiteral("testSquare.svg")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='12' viewBox='0 0 16 12'>"
                   "<rect x='0' y='0' width='8' height='12' fill='#000000'/></svg>");
        file.close();
        QDir::addSearchPath(QStringLiteral("images"), folder.path());
        // The file name is the same for each test, so images cached under it earlier are dropped.
        SvgImage::clearCache();
    }
    ~SvgImageTest() override
    {
        QStringList paths = QDir::searchPaths(QStringLiteral("images"));
        paths.removeAll(folder.path());
        QDir::setSearchPaths(QStringLiteral("images"), paths);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(SvgImageTest, RendersAtTheAskedSizeWithTint)
{
    EXPECT_EQ(SvgImage::naturalSize(QStringLiteral("testSquare")), QSize(16, 12));
    const QImage plain = SvgImage::pixmap(QStringLiteral("testSquare"), QSize(32, 24)).toImage();
    EXPECT_EQ(plain.size(), QSize(32, 24));
    EXPECT_EQ(plain.pixelColor(4, 4), QColor(Qt::black));
    // The black half spans x 0 to 15 at double size, so x 28 is empty.
    EXPECT_EQ(plain.pixelColor(28, 4).alpha(), 0);

    const QImage tinted
        = SvgImage::pixmap(QStringLiteral("testSquare"), QSize(32, 24), QColor(0x99, 0x99, 0x99)).toImage();
    EXPECT_EQ(tinted.pixelColor(4, 4), QColor(0x99, 0x99, 0x99));
    EXPECT_EQ(tinted.pixelColor(28, 4).alpha(), 0);

    const QPixmap sharp = SvgImage::pixmap(QStringLiteral("testSquare"), QSize(16, 12), std::nullopt, 2.0);
    EXPECT_EQ(sharp.size(), QSize(32, 24));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(16, 12));
}

TEST_F(SvgImageTest, MissingOrPathLikeNamesGiveNoImage)
{
    // The absolute name matches the file the fixture wrote, less its suffix, so it must be refused
    // for being a path.
    for (const QString& name : { QStringLiteral("noSuchImage"), QStringLiteral("../testSquare"),
                                 folder.filePath(QStringLiteral("testSquare")), QString() }) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(SvgImage::exists(name));
        EXPECT_TRUE(SvgImage::pixmap(name, QSize(10, 10)).isNull());
    }
}
