/*
 * Presents alerts in a shown window, sends them mouse and key events, and checks which action
 * runs, when it runs and where the keyboard focus goes. The fixture sets up the window with a root
 * controller. A test presents an alert on that root, lets pending events run so that the alert
 * settles, sends input, and lets events run again before it looks at the outcome. Several tests
 * also put a widget on the root's view, to see that the alert takes the keyboard from it and gives
 * it back.
 */
#include "RecordingController.h"

#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

using Style = ui::AlertAction::Style;

namespace {

class Alert : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = new ui::ViewController;
        window.setRootViewController(root);
        window.show();
        uitest::drainEvents();
    }

    // What a handler saw when it ran.
    struct Seen {
        int runs = 0;
        // Starts as true, so finding false later proves that a handler ran and saw the alert gone.
        bool alertStillPresented = true;
        QString title;
    };

    // Presents an alert with one button per style, titled "Button 0", "Button 1" and so on in the
    // order of the list. The handlers keep a reference to seen, so it must outlive the alert.
    ui::AlertController* presentAlert(std::optional<QString> message, QList<Style> styles, Seen& seen)
    {
        auto* alert = new ui::AlertController(QStringLiteral("Delete?"), std::move(message));
        for (int i = 0; i < styles.size(); ++i) {
            alert->addAction(ui::AlertAction(QStringLiteral("Button %1").arg(i), styles[i],
                                             [this, &seen](const ui::AlertAction& action) {
                                                 ++seen.runs;
                                                 seen.title = action.title();
                                                 // Asked at the moment the handler runs, because
                                                 // after the test's own drainEvents the alert would
                                                 // be gone in either case.
                                                 seen.alertStillPresented = root->presentedViewController() != nullptr;
                                             }));
        }
        root->present(alert, true);
        uitest::drainEvents();
        return alert;
    }

    ui::Window window;
    ui::ViewController* root = nullptr;
};

TEST_F(Alert, EachActionRunsItsHandlerOnceAfterTheAlertHasClosed)
{
    // Each round needs an alert of its own, since a tap closes it. Indexes 0, 1 and 2 are the
    // destructive, cancel and default buttons.
    for (int tapped = 0; tapped < 3; ++tapped) {
        Seen seen;
        auto* alert = presentAlert(std::nullopt, { Style::Destructive, Style::Cancel, Style::Default }, seen);
        // Follows the alert without keeping it alive and turns null when the alert is deleted.
        QPointer<ui::AlertController> watch(alert);
        auto* button = qobject_cast<QPushButton*>(alert->buttonForAction(tapped));
        ASSERT_NE(button, nullptr);

        QTest::mouseClick(button, Qt::LeftButton);
        // The second click arrives before the event loop has run, while the alert is still
        // closing. It must not add a second run of the handler.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(seen.runs, 0) << "the handler waits for the alert to close";
        uitest::drainEvents();

        EXPECT_EQ(seen.runs, 1) << "tapped " << tapped;
        EXPECT_EQ(seen.title, QStringLiteral("Button %1").arg(tapped));
        EXPECT_FALSE(seen.alertStillPresented);
        // The alert is destroyed once it has closed, so neither alert nor button may be used from
        // here on.
        EXPECT_TRUE(watch.isNull());
        EXPECT_EQ(window.topPresentedViewController(), root);
    }
}

TEST_F(Alert, ShowsTitleMessageAndTextsAsPlainText)
{
    Seen seen;
    // Were this taken for rich text, the tags would disappear and the words turn italic.
    auto* alert = presentAlert(QStringLiteral("<i>not markup</i>"), { Style::Cancel }, seen);
    alert->view();
    QStringList texts;
    for (QLabel* label : alert->view()->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        texts.append(label->text());
    }
    // Labels come in the order they were added, title before message. The button's caption is
    // missing from the list because a QPushButton is not a QLabel.
    EXPECT_EQ(texts, (QStringList { "Delete?", "<i>not markup</i>" }));
    EXPECT_TRUE(alert->buttonForAction(0)->isVisible());
    EXPECT_EQ(alert->view()->geometry(), window.rect()) << "the alert covers the window";
    EXPECT_TRUE(root->view()->isVisible()) << "the presenter stays on screen under it";
}

TEST_F(Alert, TextFieldsAreConfiguredAndShown)
{
    auto* alert = new ui::AlertController(QStringLiteral("Log in"), std::nullopt);
    alert->addTextField([](QLineEdit* field) { field->setPlaceholderText(QStringLiteral("Password")); });
    // An action may come without a handler.
    alert->addAction(ui::AlertAction(QStringLiteral("OK"), Style::Default));
    root->present(alert, false);
    uitest::drainEvents();

    ASSERT_EQ(alert->textFields().size(), 1);
    QLineEdit* field = alert->textFields().first();
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Password"));
    EXPECT_TRUE(field->isVisible());
    // These keys go straight to the field, unlike those of pressKey below, so this shows that the
    // field accepts text but not that it has the focus.
    QTest::keyClicks(field, QStringLiteral("secret"));
    EXPECT_EQ(field->text(), QStringLiteral("secret"));
}

// Keys as the desktop delivers them: to the window, which hands them to its focus widget.
void pressKey(ui::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
    uitest::drainEvents();
}

void typeText(ui::Window& window, const char* text)
{
    // One key click per char up to the closing zero, so the text has to be plain ASCII. Events are
    // drained once, after the last key.
    for (const char* c = text; *c; ++c) {
        QTest::keyClick(window.windowHandle(), *c);
    }
    uitest::drainEvents();
}

TEST_F(Alert, KeysDoNotReachTheScreenBehindAndTheFocusComesBack)
{
    auto* behind = new QTextBrowser(root->view());
    behind->setPlainText(QStringLiteral("The terms of use"));
    behind->resize(200, 100);
    behind->show();
    // Gives the text behind the focus first, so there is something to take away and to hand back.
    behind->setFocus();
    uitest::drainEvents();
    Seen seen;
    auto* alert = presentAlert(std::nullopt, { Style::Default, Style::Cancel }, seen);
    // The focus may rest on the alert's view itself or on a widget inside it; both keep keys from
    // the screen behind.
    EXPECT_TRUE(alert->view()->isAncestorOf(window.focusWidget()) || window.focusWidget() == alert->view());

    // Select all, extend the selection, move on: a key that got through would leave a selection in
    // the text behind or put the focus there.
    pressKey(window, Qt::Key_A, Qt::ControlModifier);
    pressKey(window, Qt::Key_End, Qt::ShiftModifier);
    pressKey(window, Qt::Key_Tab);
    EXPECT_FALSE(behind->textCursor().hasSelection());
    EXPECT_NE(window.focusWidget(), behind);
    EXPECT_EQ(window.topPresentedViewController(), alert);

    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(seen.runs, 1);
    // Button 1 is the cancel action, second in the list given above.
    EXPECT_EQ(seen.title, QStringLiteral("Button 1"));
    EXPECT_EQ(window.topPresentedViewController(), root);
    // The screen has its keyboard back.
    EXPECT_EQ(window.focusWidget(), behind);
    // The same key that did nothing under the alert now selects the whole text, which shows that
    // the earlier check could have noticed a leaked key.
    pressKey(window, Qt::Key_A, Qt::ControlModifier);
    // The two strings can be equal because the text is a single line; selectedText marks line
    // breaks with another character than toPlainText.
    EXPECT_EQ(behind->textCursor().selectedText(), behind->toPlainText());
}

TEST_F(Alert, EscapeRunsTheCancelActionAndReturnThePreferredOne)
{
    struct Case {
        const char* name;
        QList<Style> styles;
        int escape; // the action Escape runs, -1 for none
        int enter;  // the action Return and Enter run
    };
    // The numbers are positions in the list of styles. Return takes the single default action, or
    // a cancel action that stands alone; with two defaults, or a destructive action and no
    // default, it does nothing. Escape takes the cancel action, as index 2 in the fifth case, or a
    // default action that stands alone.
    const Case cases[] = {
        { "default and cancel", { Style::Default, Style::Cancel }, 1, 0 },
        { "only an OK", { Style::Cancel }, 0, 0 },
        { "only a default action", { Style::Default }, 0, 0 },
        { "destructive and cancel: Return deletes nothing", { Style::Destructive, Style::Cancel }, 1, -1 },
        { "two default actions", { Style::Default, Style::Default, Style::Cancel }, 2, -1 },
        { "no cancel action", { Style::Default, Style::Destructive }, -1, 0 },
    };
    for (const Case& c : cases) {
        // Return is the main key and Enter the one on the keypad. Qt reports them as different
        // keys, so both are tried.
        for (const Qt::Key key : { Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter }) {
            SCOPED_TRACE(testing::Message() << c.name << ", key " << QKeySequence(key).toString().toStdString());
            Seen seen;
            presentAlert(std::nullopt, c.styles, seen);
            pressKey(window, key);
            const int expected = key == Qt::Key_Escape ? c.escape : c.enter;
            if (expected < 0) {
                EXPECT_EQ(seen.runs, 0);
                ASSERT_NE(root->presentedViewController(), nullptr) << "the alert stays";
                // No action closed this alert, so it is dismissed by hand; otherwise the next
                // round would present on a root that still has one up.
                root->dismiss(false);
                uitest::drainEvents();
            } else {
                EXPECT_EQ(seen.runs, 1);
                EXPECT_EQ(seen.title, QStringLiteral("Button %1").arg(expected));
                EXPECT_EQ(root->presentedViewController(), nullptr);
            }
        }
    }
}

TEST_F(Alert, TypingGoesToItsFieldReturnThereRunsThePreferredActionAndTabStaysInside)
{
    auto* behind = new QLineEdit(root->view());
    behind->show();
    behind->setFocus();
    uitest::drainEvents();
    // Presents an alert with a field, OK at index 0 and Cancel at index 1. The callbacks use both
    // pointers after this lambda has returned, so they must point to strings that outlive the
    // alert.
    const auto present = [this](QString* seenText, QString* seenAction) {
        auto* alert = new ui::AlertController(std::nullopt, QStringLiteral("Email"));
        // The field's text as the handler finds it (the alert is gone by then).
        alert->addTextField([seenText](ui::TextField* field) {
            // The field is also the context object, so the connection ends with it. Each change is
            // copied out, which leaves the last text readable after the alert is gone.
            QObject::connect(field, &QLineEdit::textChanged, field,
                             [seenText](const QString& now) { *seenText = now; });
        });
        for (const auto& [title, style] :
             { std::pair { "OK", Style::Default }, std::pair { "Cancel", Style::Cancel } }) {
            alert->addAction(
                ui::AlertAction(QString::fromLatin1(title), style,
                                [seenAction](const ui::AlertAction& action) { *seenAction = action.title(); }));
        }
        root->present(alert, false);
        uitest::drainEvents();
        return alert;
    };

    QString text;
    QString action;
    present(&text, &action);
    // Nothing is clicked first: the text reaches the alert's field because presenting the alert
    // moved the focus there.
    typeText(window, "ops@example.com");
    pressKey(window, Qt::Key_Return);
    EXPECT_EQ(action, QStringLiteral("OK"));
    EXPECT_EQ(text, QStringLiteral("ops@example.com"));
    // This field had the focus before the alert, so stray keys would have ended up here.
    EXPECT_TRUE(behind->text().isEmpty());

    // Tab goes round the alert's field and buttons only; Return on a button runs that button.
    action.clear();
    auto* alert = present(&text, &action);
    QWidget* cancel = alert->buttonForAction(1);
    // Six steps are more than one round through the field and two buttons. The limit ends the loop
    // if Cancel never gets the focus, and the assertion after it reports that.
    for (int tabs = 0; tabs < 6 && window.focusWidget() != cancel; ++tabs) {
        pressKey(window, Qt::Key_Tab);
        ASSERT_TRUE(alert->view()->isAncestorOf(window.focusWidget()));
    }
    ASSERT_EQ(window.focusWidget(), cancel);
    // One step back and one forward: the focus is on Cancel again when Return is pressed below.
    pressKey(window, Qt::Key_Backtab);
    EXPECT_NE(window.focusWidget(), cancel);
    EXPECT_TRUE(alert->view()->isAncestorOf(window.focusWidget()));
    pressKey(window, Qt::Key_Tab);
    pressKey(window, Qt::Key_Return);
    EXPECT_EQ(action, QStringLiteral("Cancel"));
    EXPECT_EQ(window.focusWidget(), behind);
}

// A field being edited behind the alert: the alert taking the keyboard and giving it back is
// neither the end nor a new beginning of its editing, and typing afterwards reaches it.
TEST_F(Alert, AFieldEditedBehindGoesOnEditingThroughTheAlert)
{
    enum class Meanwhile { nothing, hidden, ended };
    const struct {
        const char* name;
        bool alertField;     // the alert has a text field of its own
        Meanwhile meanwhile; // what happens to the field behind while the alert shows
        bool goesOn;         // its editing goes on after the alert
    } cases[] = {
        { "alert without fields", false, Meanwhile::nothing, true },
        { "alert with a field", true, Meanwhile::nothing, true },
        { "field hidden meanwhile", false, Meanwhile::hidden, false },
        { "editing ended meanwhile", false, Meanwhile::ended, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* field = new ui::TextField(root->view());
        field->resize(200, 30);
        field->show();
        uitest::drainEvents();
        // The spies are attached before the click, so the beginning that the click causes is
        // counted too.
        QSignalSpy begins(field, &ui::TextField::editingDidBegin);
        QSignalSpy ends(field, &ui::TextField::editingDidEnd);
        QTest::mouseClick(field, Qt::LeftButton);
        uitest::drainEvents();
        ASSERT_TRUE(field->isEditing());
        typeText(window, "ab");

        auto* alert = new ui::AlertController(QStringLiteral("Connection error"), std::nullopt);
        if (c.alertField) {
            alert->addTextField();
        }
        alert->addAction(ui::AlertAction(QStringLiteral("OK"), Style::Cancel));
        root->present(alert, true);
        uitest::drainEvents();
        // Focus and editing part ways here: the field has lost the focus but still counts as being
        // edited.
        EXPECT_FALSE(field->hasFocus());
        EXPECT_TRUE(field->isEditing());
        if (c.meanwhile == Meanwhile::hidden) {
            field->hide();
        } else if (c.meanwhile == Meanwhile::ended) {
            field->endEditing();
            // The end is signalled at once, while the alert is still up.
            EXPECT_EQ(ends.size(), 1);
        }
        pressKey(window, Qt::Key_Escape);
        EXPECT_EQ(window.topPresentedViewController(), root);
        // One beginning in every case: getting the focus back must not count as a second.
        EXPECT_EQ(begins.size(), 1);
        // One end for a field that was hidden or ended, none for one that goes on. In the "ended"
        // case the signal came before the alert closed, so closing must not send another.
        EXPECT_EQ(ends.size(), c.goesOn ? 0 : 1);
        EXPECT_EQ(field->isEditing(), c.goesOn);
        EXPECT_EQ(window.focusWidget() == field, c.goesOn);
        if (c.goesOn) {
            typeText(window, "c");
            // "abc" also shows that the cursor stayed behind "ab" and that the old text was not
            // selected, as "c" would then have replaced it.
            EXPECT_EQ(field->text(), QStringLiteral("abc"));
        }
        // The field is a child of the root's view, which lives on through the loop, so it is
        // removed before the next case adds its own.
        delete field;
        uitest::drainEvents();
    }
}

TEST(AlertWithoutView, OwnsItsTextFields)
{
    // Under the address sanitizer a leak or a double delete here fails the run.
    auto* alert = new ui::AlertController(std::nullopt, std::nullopt);
    // This test never calls present() or view(), so deleting the alert is what has to free the
    // field.
    alert->addTextField();
    // A missing title stays missing and does not turn into an empty text.
    EXPECT_EQ(alert->alertTitle(), std::nullopt);
    delete alert;
}

} // namespace
