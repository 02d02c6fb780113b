/*
 * Checks the two things a table can show besides its rows, a line of text and a dimming overlay,
 * which share the one place that emptyView reports. Each show asks the delegate for the text anew
 * and puts its container into the table's background view, while the overlay goes into
 * overlayViews. Showing one removes the other, and hiding either clears both. Removed labels are
 * gone only after the event loop has run, so the tests drain posted events before they count.
 */
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/EmptyViewDelegate.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/TableView.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Hands out whatever text holds at the moment of the call, so a test can change it between two
// shows. Left unset, it answers with no text at all.
class TextDelegate : public EmptyViewDelegate
{
public:
    std::optional<QString> emptyViewText() const override { return text; }
    std::optional<QString> text;
};

class TableEmptyState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table has to be shown with its final size before a test starts, since the tests
        // compare real geometry and ask isVisible, which is false for children of a hidden window.
        table.resize(375, 600);
        table.show();
        testwait::drainPostedEvents();
    }

    // The labels the table shows (deleted ones gone once the loop has run).
    QList<ui::Label*> labels()
    {
        testwait::drainPostedEvents();
        return table.findChildren<ui::Label*>();
    }

    // A widget's own position is relative to its parent, so it is mapped up to the table before it
    // is compared with the table's edges.
    QRect inTable(const QWidget* view) const { return QRect(view->mapTo(&table, QPoint(0, 0)), view->size()); }

    ui::TableView table;
};

TEST_F(TableEmptyState, EmptyTextSitsCentred96BelowTheTopInItsLabelsSize)
{
    auto delegate = std::make_shared<TextDelegate>();
    delegate->text = QStringLiteral("No alerts yet");
    setEmptyDelegate(table, delegate);
    setEmptyViewHidden(table, false);

    const auto shown = labels();
    ASSERT_EQ(shown.size(), 1);
    ui::Label* label = shown.first();
    EXPECT_EQ(label->text(), QStringLiteral("No alerts yet"));
    EXPECT_EQ(label->textColor(), colorFromHex(QStringLiteral("9b9b9b")));
    EXPECT_TRUE(label->isVisible());

    QWidget* container = emptyView(table);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(label->parentWidget(), container);
    EXPECT_EQ(container->parentWidget(), table.backgroundView());
    EXPECT_FALSE(container->size().isEmpty()) << "a zero-sized container would clip its label";
    EXPECT_EQ(container->size(), label->size());
    const QRect frame = inTable(container);
    EXPECT_EQ(frame.top(), 96);
    // The table is 375 wide, so its middle is 187.5, while QRect::center gives whole pixels; hence
    // the tolerance of 1.
    EXPECT_NEAR(frame.center().x(), table.width() / 2.0, 1);
}

TEST_F(TableEmptyState, WithoutDelegateTheLineIsEmpty)
{
    setEmptyViewHidden(table, false);
    const auto shown = labels();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first()->text().isEmpty());

    auto delegate = std::make_shared<TextDelegate>();
    delegate->text = QStringLiteral("Nothing here");
    setEmptyDelegate(table, delegate);
    EXPECT_EQ(emptyDelegate(table), delegate);
    // This drops the last strong reference. The table holds its delegate weakly, so the next show
    // falls back to an empty line.
    delegate.reset();
    EXPECT_EQ(emptyDelegate(table), nullptr) << "the table keeps no screen alive";
    setEmptyViewHidden(table, false);
    ASSERT_EQ(labels().size(), 1);
    EXPECT_TRUE(labels().first()->text().isEmpty());
}

TEST_F(TableEmptyState, ScreensBackgroundViewIsKept)
{
    auto* background = new QWidget;
    table.setBackgroundView(background);
    setEmptyViewHidden(table, false);
    testwait::drainPostedEvents();
    EXPECT_EQ(table.backgroundView(), background);
    ASSERT_NE(emptyView(table), nullptr);
    // The container goes into the background view that is already set; a new one is not put in its
    // place.
    EXPECT_EQ(emptyView(table)->parentWidget(), background);
}

TEST_F(TableEmptyState, TwoCallsLeaveOneLabelWithTheSecondText)
{
    auto delegate = std::make_shared<TextDelegate>();
    setEmptyDelegate(table, delegate);
    delegate->text = QStringLiteral("first");
    setEmptyViewHidden(table, false);
    // The second show must replace the first label instead of adding one beside it.
    delegate->text = QStringLiteral("second");
    setEmptyViewHidden(table, false);

    const auto shown = labels();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->text(), QStringLiteral("second"));
}

TEST_F(TableEmptyState, TextAndOverlayReplaceEachOther)
{
    setEmptyViewHidden(table, false);
    setDimmingViewVisible(table, true);
    EXPECT_TRUE(labels().isEmpty()) << "the overlay removes the text";
    ASSERT_EQ(table.overlayViews().size(), 1);
    EXPECT_EQ(emptyView(table), table.overlayViews().first());

    setEmptyViewHidden(table, true);
    testwait::drainPostedEvents();
    EXPECT_TRUE(table.overlayViews().isEmpty()) << "hiding the text removes the overlay too";
    EXPECT_EQ(emptyView(table), nullptr);

    setDimmingViewVisible(table, true);
    setEmptyViewHidden(table, false);
    // No events are drained before this check, so the overlay must leave the list within the call
    // that shows the text.
    EXPECT_TRUE(table.overlayViews().isEmpty());
    EXPECT_EQ(labels().size(), 1);

    setDimmingViewVisible(table, false);
    EXPECT_TRUE(labels().isEmpty());
    EXPECT_EQ(emptyView(table), nullptr);
}

TEST_F(TableEmptyState, OverlayKeepsTheFrameItWasShownWith)
{
    setDimmingViewVisible(table, true);
    QWidget* overlay = emptyView(table);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 375, 600));
    EXPECT_TRUE(overlay->isVisible());

    table.resize(375, 300);
    // Draining lets any posted reaction to the resize run first, so the unchanged 600 high frame
    // is the final one.
    testwait::drainPostedEvents();
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 375, 600));
}

} // namespace
