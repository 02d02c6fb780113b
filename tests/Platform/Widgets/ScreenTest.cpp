#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/Hairline.h"
#include "Platform/Widgets/ViewLook.h"

#include "support/Waits.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

using namespace ui;

namespace {

const QColor kSeparator(0xe9, 0xe9, 0xe9);
const QColor kCard(0x14, 0x1e, 0x55);

// A row 20 points high that paints hairlines along its top and bottom edges.
class SeparatedRow : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Hairline::paint(painter, Hairline::along(QRectF(rect()), Qt::TopEdge), kSeparator);
        Hairline::paint(painter, Hairline::along(QRectF(rect()), Qt::BottomEdge), kSeparator);
    }
};

// The rows of device pixels in a column that have the colour.
QList<int> rowsOf(const QImage& image, int x, const QColor& color)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == color) {
            rows.append(y);
        }
    }
    return rows;
}

int darkness(const QColor& color)
{
    return 255 - qGray(color.rgb());
}

} // namespace

// Runs in a child process started with QT_SCALE_FACTOR set (see the test below); its scale is in
// PBM_EXPECTED_SCALE.
TEST(ScreenAtScale, DISABLED_ScaleHairlinesAndLooksInDevicePixels)
{
    const qreal scale = qEnvironmentVariable("PBM_EXPECTED_SCALE").toDouble();
    ASSERT_GT(scale, 0);
    const Screen& screen = Screen::main();
    EXPECT_DOUBLE_EQ(screen.scale(), scale);
    EXPECT_DOUBLE_EQ(screen.nativeScale(), scale);
    EXPECT_EQ(screen.bounds(), QSizeF(375, 812));
    EXPECT_EQ(screen.nativeBounds(), QSizeF(375 * scale, 812 * scale));
    EXPECT_DOUBLE_EQ(Hairline::thickness(), 1 / scale);

    QWidget window;
    window.resize(200, 200);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* row = new SeparatedRow(&window);
    row->setGeometry(0, 10, 200, 20);

    // A card with rounded corners, a border, a soft shadow below it, and a child it clips.
    auto* card = new QWidget(&window);
    card->setGeometry(40, 60, 120, 80);
    ViewLook* look = ViewLook::of(card);
    look->setBackgroundColor(kCard);
    look->setCornerRadius(12);
    look->setBorderWidth(2);
    look->setBorderColor(Qt::red);
    look->setShadow({ Qt::black, 0.5, QPointF(0, 6), 4 });
    auto* clipped = new QWidget(card);
    clipped->setGeometry(0, 0, 30, 30);
    clipped->setAutoFillBackground(true);
    clipped->setPalette(QPalette(Qt::green));
    auto* clippingCard = new QWidget(&window);
    clippingCard->setGeometry(40, 160, 40, 30);
    ViewLook::of(clippingCard)->setCornerRadius(10);
    ViewLook::of(clippingCard)->setClipsToBounds(true);
    auto* inner = new QWidget(clippingCard);
    inner->setGeometry(0, 0, 40, 30);
    inner->setAutoFillBackground(true);
    inner->setPalette(QPalette(Qt::green));
    window.show();
    ASSERT_TRUE(testwait::waitUntil([&] { return window.isVisible(); }));

    const QImage image = window.grab().toImage();
    ASSERT_DOUBLE_EQ(image.devicePixelRatio(), scale);
    const auto pixel = [&](qreal x, qreal y) { return image.pixelColor(QPointF(QPointF(x, y) * scale).toPoint()); };

    // Each hairline covers exactly one row of device pixels, at the row's edges.
    const int top = qRound(10 * scale);
    const int bottom = qRound(30 * scale) - 1;
    EXPECT_EQ(rowsOf(image, qRound(100 * scale), kSeparator), QList<int>({ top, bottom }));

    // Inside the card its colour; in the rounded corner (but inside the rectangle) neither the
    // card nor its border; the border along the edge; an unclipped child covers the corner, the
    // clipped one is cut off there.
    EXPECT_EQ(pixel(100, 100), kCard);
    EXPECT_LT(darkness(pixel(159.5, 60.5)), 40);
    EXPECT_EQ(pixel(100, 60.5), QColor(Qt::red));
    EXPECT_EQ(pixel(50, 70), QColor(Qt::green));
    EXPECT_EQ(pixel(40.5, 160.5), QColor(Qt::white));
    EXPECT_EQ(pixel(60, 175), QColor(Qt::green));

    // The shadow shows outside the card, below it more than above it, and fades with distance.
    const int below = darkness(pixel(100, 143));
    EXPECT_GT(below, 20);
    EXPECT_GT(below, darkness(pixel(100, 57)));
    EXPECT_GT(below, darkness(pixel(100, 152)));
}

TEST(ScreenTest, ScaleFollowsTheDevicePixelRatioAtOneAndThree)
{
    for (const char* scale : { "1", "3" }) {
        SCOPED_TRACE(scale);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        environment.insert(QStringLiteral("PBM_EXPECTED_SCALE"), QString::fromLatin1(scale));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(
            QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=ScreenAtScale.*") });
        ASSERT_TRUE(child.waitForFinished(int(std::chrono::milliseconds(testwait::kDeadline * 3).count())));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }
}

TEST(ScreenTest, TestsMaySetTheScaleAndTheNativeScale)
{
    Screen& screen = Screen::main();
    const qreal device = screen.scale();
    screen.setScale(3);
    EXPECT_DOUBLE_EQ(screen.nativeScale(), 3);
    EXPECT_DOUBLE_EQ(Hairline::thickness(), 1.0 / 3);
    screen.setNativeScale(2.608);
    EXPECT_DOUBLE_EQ(screen.scale(), 3);
    EXPECT_EQ(screen.nativeBounds(), QSizeF(375 * 2.608, 812 * 2.608));
    screen.setScale(std::nullopt);
    screen.setNativeScale(std::nullopt);
    EXPECT_DOUBLE_EQ(screen.scale(), device);
    EXPECT_DOUBLE_EQ(screen.nativeScale(), device);
}
