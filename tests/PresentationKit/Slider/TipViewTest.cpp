/*
 * Checks the geometry of TipView and when its size follows its text: the text size plus insets, a
 * bubble above a small pointer, and a constraint that changes only on request. Expected text sizes
 * are measured with the view's own font through textSize, so they do not depend on which font the
 * machine resolves. The last test needs a parent, because the view's frame is settled when the
 * parent is laid out.
 */
#include "Library/UI/ReusableViews/Slider/TipView.h"

#include "Platform/Widgets/Layout.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

QSizeF textSize(const TipView& tip, const QString& text)
{
    const QFontMetricsF metrics(tip.textFont());
    return { metrics.horizontalAdvance(text), metrics.lineSpacing() };
}

} // namespace

TEST(TipView, NewTipIsEmptyAndZeroSized)
{
    QWidget parent;
    TipView tip(&parent);
    EXPECT_EQ(tip.text(), QString());
    EXPECT_EQ(tip.contentSize(), QSizeF(0, 0));
    EXPECT_EQ(tip.sizeConstraint(), QSizeF(0, 0));
    EXPECT_EQ(tip.textInsets(), QMarginsF(4, 4, 4, 4));
    EXPECT_EQ(tip.textFont().pixelSize(), 15);
}

TEST(TipView, OneCharacterIsItsSizePlusTheInsets)
{
    TipView tip;
    tip.setText(QStringLiteral("8"));
    EXPECT_EQ(tip.contentSize(), textSize(tip, QStringLiteral("8")) + QSizeF(8, 8));
}

TEST(TipView, BubbleAndPointerOfAThirtyPointView)
{
    TipView tip;
    tip.resize(60, 30);
    // The pointer takes the lowest 3 of the 30 units and leaves 27 to the bubble. Its tip sits at
    // half the width, 60 / 2 = 30, and its base reaches 2 to either side.
    EXPECT_EQ(tip.bubbleRect(), QRectF(0, 0, 60, 27));
    const QPolygonF pointer = tip.pointer();
    ASSERT_EQ(pointer.size(), 3);
    EXPECT_EQ(pointer[0], QPointF(30, 30));
    EXPECT_EQ(pointer[1], QPointF(28, 27));
    EXPECT_EQ(pointer[2], QPointF(32, 27));
    // A short text is centred in the view and vertically in the bubble.
    tip.setText(QStringLiteral("5"));
    const QSizeF text = textSize(tip, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(tip.textRect().x(), (60 - text.width()) / 2);
    EXPECT_DOUBLE_EQ(tip.textRect().y(), (27 - text.height()) / 2);
}

TEST(TipView, WideTextIsDrawnFromTheLeftEdge)
{
    TipView tip;
    tip.resize(20, 30);
    tip.setText(QStringLiteral("A much longer text than twenty points"));
    const QRectF rect = tip.textRect();
    // Centring would give a negative x here, so x stops at 0 and the width is cut to the view's
    // 20.
    EXPECT_EQ(rect.x(), 0);
    EXPECT_EQ(rect.width(), 20);
    EXPECT_DOUBLE_EQ(rect.height(), textSize(tip, tip.text()).height());
}

TEST(TipView, ChangedTextKeepsTheSizeUntilUpdateSize)
{
    QWidget parent;
    parent.resize(200, 100);
    TipView tip(&parent);
    tip.setText(QStringLiteral("1"));
    tip.updateSize();
    ui::Layout::layoutIfNeeded(&parent);
    const QSizeF first = tip.contentSize();
    EXPECT_EQ(tip.sizeConstraint(), first);
    EXPECT_EQ(ui::Layout::frame(&tip).size(), first);

    tip.setText(QStringLiteral("123456"));
    ui::Layout::layoutIfNeeded(&parent);
    EXPECT_EQ(tip.sizeConstraint(), first);
    EXPECT_EQ(ui::Layout::frame(&tip).size(), first);

    tip.updateSize();
    ui::Layout::layoutIfNeeded(&parent);
    EXPECT_EQ(tip.sizeConstraint(), tip.contentSize());
    EXPECT_EQ(ui::Layout::frame(&tip).size(), tip.contentSize());
}
