/*
 * Checks the header above a settings section: a name, an optional action button and a separator
 * line. A test builds a view model, passes it to update(), shows the header at phone width and
 * then reads solved frames or clicks the button. A tap travels from the button through the current
 * model to that model's delegate, which here only counts. Headers are reused between sections, so
 * update() must replace the text, the button's visibility and the receiver of its taps together.
 */
#include "Library/UI/ReusableViews/Headers/SettingsHeaderView.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderContainerView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Label.h"
#include "RowFixture.h"
#include "support/Waits.h"

#include <QTest>

#include <gtest/gtest.h>

using rowtest::frameIn;
using rowtest::showAt;

namespace {

struct CountingDelegate : SettingsHeaderViewModelDelegate {
    void settingsHeaderActionTapped() override { ++taps; }
    int taps = 0;
};

// Leaving out the name or the button leaves that part of the header empty. Without a delegate the
// model has nobody to tell about a tap.
std::shared_ptr<SettingsHeaderViewModel> headerModel(std::optional<QString> name, std::optional<QString> button,
                                                     const std::shared_ptr<CountingDelegate>& delegate = nullptr)
{
    auto model = std::make_shared<SettingsHeaderViewModel>(SettingsHeaderViewModel::Item { name, button });
    model->delegate = delegate;
    return model;
}

} // namespace

TEST(SettingsHeaderView, EmptyItemShowsOnlyTheLine)
{
    SettingsHeaderView header;
    header.update(headerModel(std::nullopt, std::nullopt));
    showAt(header, 50);
    SettingsHeaderContainerView* container = header.containerView();
    EXPECT_EQ(container->nameLabel()->text(), QString());
    // The button is made only once a model asks for one, so a header that never had one returns
    // null here.
    EXPECT_EQ(container->existingActionButton(), nullptr);
    // The line keeps 16 points free on each side, so it is 375 - 32 = 343 wide, and its top lies 5
    // points above the header's bottom.
    EXPECT_EQ(frameIn(container->bottomSeparator(), &header), QRectF(16, 45, 375 - 32, 1));
    EXPECT_TRUE(container->bottomSeparator()->isVisible());
}

TEST(SettingsHeaderView, ButtonTapReachesTheDelegateOnceAndNothingWithoutOne)
{
    for (const bool withDelegate : { true, false }) {
        // The delegate exists in both rounds but is attached only in the first. In the second its
        // count must stay at 0, and the tap must do no harm.
        auto delegate = std::make_shared<CountingDelegate>();
        SettingsHeaderView header;
        const auto model = headerModel(QStringLiteral("ALERTS"), QStringLiteral("Unset all"),
                                       withDelegate ? delegate : nullptr);
        header.update(model);
        showAt(header, 50);
        ProgressButton* button = header.containerView()->existingActionButton();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->title(ui::Button::State::normal), QStringLiteral("Unset all"));
        const QRectF frame = frameIn(button, &header);
        // The button ends at 375 - 26 = 349, the same right margin that a long name keeps.
        EXPECT_DOUBLE_EQ(frame.right(), 375 - 26);
        EXPECT_DOUBLE_EQ(frame.height(), 44);
        // The button is much taller than the name, so their centres are compared, with half a
        // point allowed for rounding.
        EXPECT_NEAR(frame.center().y(), frameIn(header.containerView()->nameLabel(), &header).center().y(), 0.5);

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(delegate->taps, withDelegate ? 1 : 0);
    }
}

// Takes one header through three sections: with a button, without one, and with one for another
// delegate. A receiver left over from the first section would show as a tap counted in alerts.
TEST(SettingsHeaderView, ReusedHeaderTellsOnlyTheSectionItShowsNow)
{
    auto alerts = std::make_shared<CountingDelegate>();
    auto other = std::make_shared<CountingDelegate>();
    SettingsHeaderView header;
    header.update(headerModel(QStringLiteral("ALERTS"), QStringLiteral("Unset all"), alerts));
    showAt(header, 50);
    ProgressButton* button = header.containerView()->existingActionButton();
    ASSERT_NE(button, nullptr);

    // Reused for a section without a button: the old button goes.
    header.update(headerModel(QStringLiteral("NEWS"), std::nullopt, alerts));
    EXPECT_EQ(header.containerView()->nameLabel()->text(), QStringLiteral("NEWS"));
    EXPECT_FALSE(button->isVisible());

    // Reused for another section with a button: its own delegate gets the tap.
    header.update(headerModel(QStringLiteral("MORE"), QStringLiteral("Clear"), other));
    ui::Layout::layoutIfNeeded(&header);
    // The button was hidden and not deleted, so the pointer taken earlier is still valid and the
    // same object comes back.
    EXPECT_EQ(header.containerView()->existingActionButton(), button);
    EXPECT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(other->taps, 1);
    EXPECT_EQ(alerts->taps, 0);
}

TEST(SettingsHeaderView, LongNameWrapsAndGrowsUpwardsFromTheBottomMargin)
{
    SettingsHeaderView header;
    header.update(headerModel(QStringLiteral("CHART"), std::nullopt));
    showAt(header, 120);
    // A copy of the solved frame, which stays comparable after the label below gets its longer
    // text.
    const QRectF shortName = frameIn(header.containerView()->nameLabel(), &header);

    header.update(headerModel(QStringLiteral("THE CHART PERIOD FOR UNDERLYINGS, FUNDS, CURRENCY PAIRS AND PRECIOUS "
                                             "METALS SHOWN ON EVERY DETAIL PAGE"),
                              std::nullopt));
    testwait::drainPostedEvents(); // the label's new height reaches the layout as a posted request
    ui::Layout::layoutIfNeeded(&header);
    const QRectF longName = frameIn(header.containerView()->nameLabel(), &header);

    // Both names end at 120 - 10 = 110. The bottom is pinned, so extra lines can only move the top
    // upwards.
    EXPECT_DOUBLE_EQ(shortName.bottom(), 120 - 10);
    EXPECT_DOUBLE_EQ(longName.bottom(), 120 - 10);
    EXPECT_GT(longName.height(), 2 * shortName.height()) << "several lines";
    EXPECT_LT(longName.top(), shortName.top());
    EXPECT_DOUBLE_EQ(longName.left(), 16);
    EXPECT_DOUBLE_EQ(longName.right(), 375 - 26);
}
