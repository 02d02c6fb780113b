/*
 * Drives text fields in a real, active window with keys, clicks, clipboard shortcuts and input
 * method events, and checks what reaches the delegate and the keyboard observer. The delegate is
 * asked about an edit as a range in the old text plus a replacement, and its answer decides
 * whether the text changes. Focus stands for editing: gaining or losing it leads to the begin and
 * end calls and to the keyboard signals. The fixture therefore starts every test with no field
 * focused and an empty event list.
 */
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/KeyboardObserver.h"
#include "Platform/Widgets/TextFieldDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// Records every question and event; answers with `accept`, or runs `decide` when set.
class RecordingDelegate : public TextFieldDelegate
{
public:
    bool shouldChangeCharacters(TextField& field, const TextRange& range, const QString& replacement) override
    {
        // Recorded before answering, so refused edits show up too. Both lists grow together: the
        // same index belongs to the same question.
        ranges.push_back(range);
        replacements.push_back(replacement);
        return decide ? decide(field, range, replacement) : accept;
    }
    void didBeginEditing(TextField&) override { events << QStringLiteral("begin"); }
    void didEndEditing(TextField&) override { events << QStringLiteral("end"); }
    bool shouldReturn(TextField&) override
    {
        events << QStringLiteral("return");
        return true;
    }

    bool accept = true;
    // Takes precedence over `accept` while set, even when `accept` is false.
    std::function<bool(TextField&, const TextRange&, const QString&)> decide;
    std::vector<TextRange> ranges;
    QStringList replacements;
    QStringList events;
};

class TextFieldTest : public ::testing::Test
{
protected:
    TextFieldTest()
    {
        auto* layout = new QVBoxLayout(&window);
        field = new TextField;
        other = new TextField;
        outside = new QWidget;
        outside->setMinimumHeight(100);
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addWidget(outside);
        // The second field gets no delegate, so the recorded events come from the first field
        // alone.
        field->setDelegate(&delegate);
        window.resize(375, 300);
        window.show();
        window.activateWindow();
        // Focus needs an active window. A fatal ASSERT cannot be used in a constructor, hence
        // EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The window gave its first field the focus on activation: start from no editing.
        if (QWidget* focus = QApplication::focusWidget()) {
            focus->clearFocus();
        }
        // Has to follow the loss of focus, which may itself add an "end" after the "begin" from
        // activation.
        delegate.events.clear();
    }

    QWidget window;
    TextField* field;
    TextField* other;
    QWidget* outside;
    RecordingDelegate delegate;
};

} // namespace

TEST_F(TextFieldTest, TheDelegateSeesEachEditAsRangeAndReplacement)
{
    struct Case {
        const char* name;
        QString text;
        int selectionStart;
        int selectionLength; // 0: a caret at selectionStart
        int key;
        QString typed;
        TextRange range;
        QString replacement;
        QString result;
    };
    // Ranges are start and length in the text before the edit, and a deletion has an empty
    // replacement. In "12.5", backspace with the caret at 2 and delete with the caret at 1 both
    // remove the "2" at index 1, so both report { 1, 1 } and leave "1.5".
    const Case cases[] = {
        { "insertion at the caret", "12", 0, 0, Qt::Key_5, "5", { 0, 0 }, "5", "512" },
        { "insertion at the end", "12", 2, 0, Qt::Key_Comma, ",", { 2, 0 }, ",", "12," },
        { "replacement of a selection", "12.5", 1, 2, Qt::Key_9, "9", { 1, 2 }, "9", "195" },
        { "backspace inside the text", "12.5", 2, 0, Qt::Key_Backspace, "", { 1, 1 }, "", "1.5" },
        { "delete inside the text", "12.5", 1, 0, Qt::Key_Delete, "", { 1, 1 }, "", "1.5" },
        { "backspace over a selection", "12.5", 0, 4, Qt::Key_Backspace, "", { 0, 4 }, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the text moves the caret to the end and drops the selection, so it must come
        // before either is placed.
        field->setText(c.text);
        if (c.selectionLength > 0) {
            field->setSelection(c.selectionStart, c.selectionLength);
        } else {
            field->setCursorPosition(c.selectionStart);
        }
        delegate.ranges.clear();
        delegate.replacements.clear();
        QTest::keyClick(field, Qt::Key(c.key), Qt::NoModifier);
        // Fatal, because the next lines read index 0 and would run past an empty list.
        ASSERT_EQ(delegate.ranges.size(), 1u);
        EXPECT_EQ(delegate.ranges[0], c.range);
        EXPECT_EQ(delegate.replacements[0], c.replacement);
        EXPECT_EQ(field->text(), c.result);
    }
}

TEST_F(TextFieldTest, ARefusedEditLeavesTheTextAndTheDelegateMayEditItself)
{
    QSignalSpy userChanges(field, &TextField::textChangedByUser);
    field->setText(QStringLiteral("12"));
    EXPECT_EQ(userChanges.count(), 0) << "text set by code is no user change";

    delegate.accept = false;
    QTest::keyClicks(field, QStringLiteral("3"));
    EXPECT_EQ(field->text(), QStringLiteral("12"));
    EXPECT_EQ(userChanges.count(), 0);

    // A comma becomes a point that the delegate writes itself.
    delegate.decide = [](TextField& f, const TextRange&, const QString& replacement) {
        if (replacement == QStringLiteral(",")) {
            // Runs while the field is still waiting for its answer. The text becomes "12." here,
            // and returning false keeps the typed comma from being added as well.
            f.setText(f.text() + QStringLiteral("."));
            return false;
        }
        return true;
    };
    field->end(false);
    QTest::keyClicks(field, QStringLiteral(",5"));
    EXPECT_EQ(field->text(), QStringLiteral("12.5"));
    // The "5" is the one user change; the point was written through setText and does not count.
    EXPECT_EQ(userChanges.count(), 1);
}

TEST_F(TextFieldTest, EditsFromOutsideTheKeysAreAskedForAndUndoneWhenRefused)
{
    field->setText(QStringLiteral("abc"));
    field->setCursorPosition(3);
    field->setFocus();
    // An input method commits text without a key event.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("de"));
    QApplication::sendEvent(field, &commit);
    ASSERT_EQ(delegate.ranges.size(), 1u);
    // The caret stood at 3 with nothing selected, so the commit is an insertion of length 0 there.
    EXPECT_EQ(delegate.ranges[0], (TextRange { 3, 0 }));
    EXPECT_EQ(delegate.replacements[0], QStringLiteral("de"));
    EXPECT_EQ(field->text(), QStringLiteral("abcde"));

    delegate.accept = false;
    QInputMethodEvent refused;
    refused.setCommitString(QStringLiteral("x"));
    QApplication::sendEvent(field, &refused);
    EXPECT_EQ(field->text(), QStringLiteral("abcde"));
}

TEST_F(TextFieldTest, PasteAndCutGoThroughTheDelegateUnlessFiltered)
{
    QApplication::clipboard()->setText(QStringLiteral("42"));
    field->setText(QStringLiteral("1"));
    field->setCursorPosition(1);
    QTest::keySequence(field, QKeySequence::Paste);
    ASSERT_EQ(delegate.ranges.size(), 1u);
    EXPECT_EQ(delegate.ranges[0], (TextRange { 1, 0 }));
    EXPECT_EQ(field->text(), QStringLiteral("142"));

    field->setSelection(0, 1);
    QTest::keySequence(field, QKeySequence::Cut);
    // The second question, after the paste. Cutting the "1" from "142" leaves "42" and puts "1" on
    // the clipboard.
    EXPECT_EQ(delegate.ranges.back(), (TextRange { 0, 1 }));
    EXPECT_EQ(field->text(), QStringLiteral("42"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1"));

    field->setCutAndPasteAllowed(false);
    delegate.ranges.clear();
    // Something must be selected, or an unchanged text would prove nothing about the cut. The
    // clipboard still holds "1", so a paste that got through would show as "421".
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Cut);
    field->end(false);
    QTest::keySequence(field, QKeySequence::Paste);
    EXPECT_TRUE(delegate.ranges.empty());
    EXPECT_EQ(field->text(), QStringLiteral("42"));
}

TEST_F(TextFieldTest, BeginEndAndReturnReachTheDelegate)
{
    // The observer is shared by all tests, but a spy counts from its own creation, so both must
    // exist before the focus changes.
    QSignalSpy shows(KeyboardObserver::instance(), &KeyboardObserver::keyboardWillShow);
    QSignalSpy hides(KeyboardObserver::instance(), &KeyboardObserver::keyboardWillHide);
    field->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(field->isEditing());
    ASSERT_EQ(shows.count(), 1);
    // The signal's first argument is the keyboard's rectangle: full width along the bottom edge of
    // the 375 by 300 window.
    EXPECT_EQ(shows.at(0).at(0).toRect(),
              QRect(0, 300 - KeyboardObserver::keyboardHeight, 375, KeyboardObserver::keyboardHeight));
    QTest::keyClick(field, Qt::Key_Return);
    field->endEditing();
    EXPECT_EQ(delegate.events, (QStringList { "begin", "return", "end" }));
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(hides.count(), 1);
}

TEST_F(TextFieldTest, EndingTheEditingOfAViewReachesOnlyFieldsInsideIt)
{
    other->setFocus(Qt::OtherFocusReason);
    // `other` is a sibling of this view, not a child, so it keeps the focus until the window that
    // contains both is named.
    KeyboardObserver::endEditing(outside);
    EXPECT_TRUE(other->hasFocus());
    KeyboardObserver::endEditing(&window);
    EXPECT_FALSE(other->hasFocus());
}

TEST_F(TextFieldTest, ATapOutsideEndsEditingButATapInAnotherFieldMovesIt)
{
    QSignalSpy shows(KeyboardObserver::instance(), &KeyboardObserver::keyboardWillShow);
    QSignalSpy hides(KeyboardObserver::instance(), &KeyboardObserver::keyboardWillHide);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(field->hasFocus());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(field->hasFocus()) << "a tap inside the field keeps editing";

    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus());
    // Moving between fields announces the keyboard again for the second field, but without a hide
    // in between.
    EXPECT_EQ(shows.count(), 2);
    EXPECT_EQ(hides.count(), 0);

    QTest::mouseClick(outside, Qt::LeftButton);
    EXPECT_FALSE(other->hasFocus());
    EXPECT_EQ(hides.count(), 1);
    // One pair, although two fields were edited, since `other` reports to no delegate.
    EXPECT_EQ(delegate.events, (QStringList { "begin", "end" }));

    // A widget marked as part of the editing (a drop-down list) keeps it.
    QTest::mouseClick(field, Qt::LeftButton);
    KeyboardObserver::markKeepsEditing(outside);
    // The same click ended the editing above; the mark alone makes the difference.
    QTest::mouseClick(outside, Qt::LeftButton);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(TextFieldTest, ClearButtonAndSideViewsSitBesideTheText)
{
    auto* left = new QWidget;
    left->resize(18, 45);
    auto* right = new QWidget;
    right->resize(32, 32);
    field->setLeftView(left);
    field->setRightView(right);
    field->setClearButtonMode(TextField::ClearButtonMode::always);
    field->setText(QStringLiteral("Nestlé"));
    EXPECT_EQ(left->x(), 0);
    // QRect::right() is left + width - 1, hence the - 1 here and the + 1 for the button, which
    // ends exactly where the right view begins.
    EXPECT_EQ(right->geometry().right(), field->width() - 1);
    ASSERT_TRUE(field->clearButton()->isVisible());
    EXPECT_FALSE(field->clearButton()->icon().isNull());
    EXPECT_EQ(field->clearButton()->geometry().right() + 1, right->x());
    EXPECT_EQ(field->textMargins().left(), 18);

    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    // Clearing is put to the delegate as a deletion of the whole text. Lengths count QChars, not
    // bytes, so "é" counts as one and the range is six long.
    EXPECT_EQ(delegate.ranges.back(), (TextRange { 0, 6 }));
    EXPECT_TRUE(field->text().isEmpty());
    // Even in the `always` mode the button hides once there is no text to clear.
    EXPECT_FALSE(field->clearButton()->isVisible());
}

TEST_F(TextFieldTest, TextIsNeverReadAsMarkup)
{
    field->setText(QStringLiteral("<b>bold</b>"));
    // displayText() is what the field shows, so the tags must come back character for character.
    EXPECT_EQ(field->displayText(), QStringLiteral("<b>bold</b>"));
}
