/*
 * Drives a search field with simulated clicks and keys in a shown, active window and compares the
 * delegate calls, logged as strings, with an exact expected sequence. Each test gets a fresh
 * window, field and log from the fixture, so the sequences start empty.
 */
#include "Platform/Widgets/SearchField.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/SearchFieldDelegate.h"
#include "Platform/Widgets/TextField.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ui;

namespace {

class RecordingSearchDelegate : public SearchFieldDelegate
{
public:
    void searchDidBeginEditing(SearchField&) override { events << QStringLiteral("begin"); }
    void searchTextDidChange(SearchField&, const QString& text) override { events << QStringLiteral("text:") + text; }
    void searchCancelButtonClicked(SearchField& field) override
    {
        events << QStringLiteral("cancel");
        field.setText(QString()); // as the watchlist does: raises no text change
    }
    // Reads the field's text at the time of the call, so the entry shows whether an earlier
    // callback had cleared it.
    void searchDidEndEditing(SearchField& field) override { events << QStringLiteral("end:") + field.text(); }
    QStringList events;
};

class SearchFieldTest : public ::testing::Test
{
protected:
    SearchFieldTest()
    {
        auto* layout = new QVBoxLayout(&window);
        // Takes the focus that the window hands out when it is activated.
        auto* first = new QWidget;
        // Otherwise the text field could gain focus on activation and log "begin" before a test
        // clicks it.
        first->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(first);
        search = new SearchField;
        below = new QWidget;
        below->setMinimumHeight(200);
        layout->addWidget(search);
        layout->addWidget(below);
        search->setDelegate(&delegate);
        window.resize(375, 300);
        window.show();
        window.activateWindow();
        // A constructor cannot use ASSERT_TRUE, which returns from the function.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    // Owned by the window, since the layout reparents the widgets added to it.
    SearchField* search;
    QWidget* below;
    RecordingSearchDelegate delegate;
};

} // namespace

TEST_F(SearchFieldTest, BeginTypingAndCancelInThisOrder)
{
    EXPECT_FALSE(search->cancelButton()->isVisible());
    QTest::mouseClick(search->textField(), Qt::LeftButton);
    EXPECT_TRUE(search->isActive());
    EXPECT_TRUE(search->cancelButton()->isVisible());

    QTest::keyClicks(search->textField(), QStringLiteral("ab"));
    QTest::keyClick(search->textField(), Qt::Key_Backspace);
    // Text set in code logs nothing, so "text:a" from the Backspace is directly followed by
    // "cancel"; the delegate then empties the field, hence the bare "end:".
    search->setText(QStringLiteral("by code"));

    QTest::mouseClick(search->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(delegate.events, (QStringList { "begin", "text:a", "text:ab", "text:a", "cancel", "end:" }));
    EXPECT_FALSE(search->isActive());
    EXPECT_FALSE(search->cancelButton()->isVisible());
    EXPECT_FALSE(search->isEditing());
}

TEST_F(SearchFieldTest, EditingEndsByATapOutsideAndTheSearchStaysActive)
{
    QTest::mouseClick(search->textField(), Qt::LeftButton);
    QTest::keyClicks(search->textField(), QStringLiteral("x"));
    // A plain QWidget has the NoFocus policy, so the click does not end editing by giving this
    // widget the focus.
    QTest::mouseClick(below, Qt::LeftButton);
    EXPECT_EQ(delegate.events, (QStringList { "begin", "text:x", "end:x" }));
    EXPECT_TRUE(search->isActive()) << "the results stay until Cancel";
    EXPECT_FALSE(search->isEditing());
}
