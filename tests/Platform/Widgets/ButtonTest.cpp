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
    QPixmap pressedImage(10, 10);
    pressedImage.fill(Qt::red);
    button.setImage(pressedImage, Button::State::highlighted);

    EXPECT_EQ(button.currentTitle(), QStringLiteral("Add"));
    EXPECT_TRUE(button.currentImage().isNull());
    button.setSelected(true);
    EXPECT_EQ(button.currentTitle(), QStringLiteral("Added"));

    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.currentState(), Button::State::highlighted);
    EXPECT_EQ(button.currentTitle(), QStringLiteral("Add")) << "no highlighted title: the normal one";
    EXPECT_FALSE(button.currentImage().isNull());
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.currentState(), Button::State::selected);
}

TEST(ButtonTest, SizeHintHoldsImageTitleAndInsets)
{
    Button button;
    QPixmap image(24, 20);
    button.setImage(image);
    button.setContentInsets(QMargins(8, 0, 8, 0));
    EXPECT_EQ(button.sizeHint(), QSize(40, 20));
}
