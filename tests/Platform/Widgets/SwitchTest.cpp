/*
 * Tests a switch through its signal and through the pixels it paints. The control is first given
 * its size hint, because the sampled points are fixed coordinates within that size. Colours are
 * read from a grabbed image at spots the thumb leaves free in the state under test.
 */
#include "Platform/Widgets/Switch.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace ui;

TEST(SwitchTest, OnlyTheUsersFlipRaisesValueChanged)
{
    Switch control;
    control.resize(control.sizeHint());
    control.show();
    QSignalSpy changes(&control, &Switch::valueChanged);

    control.setOn(true);
    EXPECT_TRUE(control.isOn());
    EXPECT_EQ(changes.count(), 0);

    // The switch is on at this point, so the click turns it off and the one signal carries false.
    QTest::mouseClick(&control, Qt::LeftButton);
    EXPECT_FALSE(control.isOn());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_FALSE(changes.at(0).at(0).toBool());
}

TEST(SwitchTest, TheTrackTakesTheOnTintWhenOn)
{
    Switch control;
    control.resize(control.sizeHint());
    control.setOnTintColor(QColor(0x14, 0x1E, 0x55));
    const QPoint trackPoint(44, 15); // right part of the track, beside the thumb when off

    control.setOn(false);
    EXPECT_NE(control.grab().toImage().pixelColor(trackPoint), QColor(0x14, 0x1E, 0x55));
    control.setOn(true);
    // The thumb sits on the right when on: look at the left part of the track instead.
    EXPECT_EQ(control.grab().toImage().pixelColor(QPoint(8, 15)), QColor(0x14, 0x1E, 0x55));
}

TEST(SwitchTest, TheTintOutlinesTheTrackOnlyWhileOff)
{
    const QColor navy(0x14, 0x1E, 0x55);
    Switch control;
    control.resize(control.sizeHint());
    control.setOnTintColor(QColor(0x34, 0xC7, 0x59));
    const QPoint edge(25, 0); // on the track's top edge, above the thumb's path

    control.setOn(false);
    const QColor plain = control.grab().toImage().pixelColor(edge);
    control.setTintColor(navy);
    const QColor outlined = control.grab().toImage().pixelColor(edge);
    // A clear drop in lightness is asked for instead of exact navy, so an edge pixel blended with
    // its surroundings passes too.
    EXPECT_LT(outlined.lightness(), plain.lightness() - 60) << "the off track is outlined in the tint";
    EXPECT_GT(outlined.blue(), outlined.red());
    control.setOn(true);
    // This switch has no tint set and supplies the reference pixel for the on state.
    Switch untinted;
    untinted.resize(untinted.sizeHint());
    untinted.setOnTintColor(QColor(0x34, 0xC7, 0x59));
    untinted.setOn(true);
    EXPECT_EQ(control.grab().toImage().pixelColor(edge), untinted.grab().toImage().pixelColor(edge))
        << "no outline while on";
}
