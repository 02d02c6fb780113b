/*
 * Checks which title and image a button shows in its normal, highlighted, selected and combined
 * states, and how its preferred size is made up. States are reached through setSelected and
 * through simulated mouse presses, which are released again to leave the highlighted part.
 */
#include "Platform/Widgets/Button.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace ui;

TEST(ButtonTest, EachStateShowsItsOwnTitleOrTheNormalOne)
{
    Button button;
    button.resize(120, 44);
    button.show();
    button.setTitle(QStringLiteral("Add"));
    button.setTitle(QStringLiteral("Added"), Button::State::selected);
    // Only the highlighted state gets an image, so currentImage() is null until the button is
    // pressed.
    QPixmap pressedImage(10, 10);
    pressedImage.fill(Qt::red);
    button.setImage(pressedImage, Button::State::highlighted);

    EXPECT_EQ(button.currentTitle(), QStringLiteral("Add"));
    EXPECT_TRUE(button.currentImage().isNull());
    button.setSelected(true);
    EXPECT_EQ(button.currentTitle(), QStringLiteral("Added"));

    QTest::mousePress(&button, Qt::LeftButton);
    // Pressing a selected button combines both states. Nothing is set for the combination, so the
    // title and the image are each looked up through the fallback.
    EXPECT_EQ(button.currentState(), Button::State::selectedHighlighted);
    EXPECT_EQ(button.currentTitle(), QStringLiteral("Add")) << "no highlighted title: the normal one";
    EXPECT_FALSE(button.currentImage().isNull());
    QTest::mouseRelease(&button, Qt::LeftButton);
    // Press and release leave the selection as it was; only setSelected changes it here.
    EXPECT_EQ(button.currentState(), Button::State::selected);
}

// Uses two buttons: the first has an image for the combined state, the second only one for
// highlighted, which must then win over the normal image.
TEST(ButtonTest, PressedWhileSelectedShowsItsOwnImageElseTheHighlightedOne)
{
    QPixmap normal(10, 10);
    normal.fill(Qt::black);
    QPixmap pressed(10, 10);
    pressed.fill(Qt::red);
    QPixmap chosen(10, 10);
    chosen.fill(Qt::green);
    // Every picture is filled with one flat colour, so a single pixel tells which one is shown.
    const auto colour = [](const QPixmap& image) { return image.toImage().pixelColor(0, 0); };

    Button button;
    button.resize(44, 44);
    button.show();
    button.setImage(normal);
    button.setImage(chosen, Button::State::selected);
    button.setImage(chosen, Button::State::selectedHighlighted);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.currentState(), Button::State::highlighted);
    EXPECT_EQ(colour(button.currentImage()), QColor(Qt::black)) << "no highlighted image: the normal one";
    QTest::mouseRelease(&button, Qt::LeftButton);
    button.setSelected(true);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.currentState(), Button::State::selectedHighlighted);
    EXPECT_EQ(colour(button.currentImage()), QColor(Qt::green));
    QTest::mouseRelease(&button, Qt::LeftButton);

    Button older;
    older.resize(44, 44);
    older.show();
    older.setImage(normal);
    older.setImage(pressed, Button::State::highlighted);
    older.setSelected(true);
    QTest::mousePress(&older, Qt::LeftButton);
    EXPECT_EQ(colour(older.currentImage()), QColor(Qt::red)) << "without its own: the highlighted one";
    QTest::mouseRelease(&older, Qt::LeftButton);
}

TEST(ButtonTest, SizeHintHoldsImageTitleAndInsets)
{
    Button button;
    QPixmap image(24, 20);
    button.setImage(image);
    button.setContentInsets(QMargins(8, 0, 8, 0));
    // Width 24 + 8 + 8 = 40 and height 20 + 0 + 0 = 20; without a title no gap is added.
    EXPECT_EQ(button.sizeHint(), QSize(40, 20));
}
