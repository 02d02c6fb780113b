/*
 * Drives the log screen through mouse clicks and key presses, then checks what the user sees and
 * what lies on disk or reaches the mail program. A typical test puts known bytes in the log file,
 * opens the screen, taps a row and looks at the viewer or alert that comes. The fixture starts
 * with logging switched off, so a test that wants the logger to write has to enable it first. The
 * current mail composer and the logger's settings are shared by the process, which is why the
 * fixture resets them around each test.
 */
#include "LogsScreenFixture.h"

#include "Library/BaseModule/AlertManager.h"
#include "Library/Extensions/TextFieldConfig.h"
#include "support/DesktopMailStandIn.h"
#include "support/FileModes.h"
#include "support/RecordingMailer.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTextCursor>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include <sys/stat.h>

namespace {

using Item = LogsVC::LogsTableItem;

// Identifies the file itself rather than its name, so a test can tell a file emptied in place from
// one made again under the same path. 0 stands for a failed stat.
ino_t inodeOf(const QString& path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Whether the viewer shows the text's last character: the end of the text lies wholly inside the
// visible part.
bool showsLastCharacter(QPlainTextEdit* view)
{
    // cursorRect gives viewport coordinates, so the two rectangles compare directly. The whole
    // caret rectangle has to fit; a last line cut off at the bottom edge does not count.
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    return view->viewport()->rect().contains(view->cursorRect(end));
}

TEST_F(LogsScreenTest, ShowsItsFourRowsAndClosesWithTheBackButton)
{
    open();
    EXPECT_EQ(logs->title(), QStringLiteral("Logs"));
    ui::TableView* table = logs->tableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->style(), ui::TableView::Style::grouped);
    EXPECT_EQ(table->separatorStyle(), ui::TableView::SeparatorStyle::singleLine);
    EXPECT_EQ(table->separatorColor(), QColor(Qt::black));
    EXPECT_EQ(table->numberOfRows(0), 4);
    const QStringList titles { "Show logs", "Send logs to email", "Logs settings", "Clear logs file" };
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(rowTitle(table, row), titles[row]);
        EXPECT_EQ(table->rectForRow({ 0, row }).height(), 44);
    }
    ASSERT_EQ(logs->navigationItem()->leftBarButtonItems().size(), 1);
    QTest::mouseClick(logs->navigationItem()->leftBarButtonItems().first().customView(), Qt::LeftButton);
    KeyWindow::settle();
    // open() presented the whole navigation controller over the root, so closing means that the
    // root presents nothing any more, rather than a pop inside the navigation.
    EXPECT_EQ(window()->rootViewController()->presentedViewController(), nullptr);
}

TEST_F(LogsScreenTest, ShowLogsOpensTheFileScrolledToItsLastCharacter)
{
    QByteArray lines;
    for (int i = 0; i < 400; ++i) {
        lines += "2026-03-02 08:00:00.000 [info] entry " + QByteArray::number(i) + "\n";
    }
    // Long enough for the viewer's document to be made while the window goes on (about 1 MB).
    QByteArray manyLines;
    for (int i = 0; i < 20'000; ++i) {
        manyLines += "2026-03-02 08:00:00.000 [debug] reply 200 api/Indices?id=" + QByteArray::number(i) + "\n";
    }
    manyLines += "last entry";
    // A reply's entry without a blank, as long as a layout that wraps at word boundaries takes
    // minutes for (it looks for the word's end again for every line).
    const QByteArray replyEntry = "api/Underlyings/SMI - Response JSON: [\"" + QByteArray(300'000, 'x') + "\"]";
    struct Case {
        const char* name;
        std::optional<QByteArray> file; // nothing: no file
        QString expected;
    };
    // The cases differ above all in how the text ends, since the end is what the viewer scrolls
    // to: with or without a final line break, inside one very long line, on a surrogate pair, or
    // with no text at all.
    const std::vector<Case> cases = {
        { "long log", lines, QString::fromUtf8(lines) },
        { "log of many pages", manyLines, QString::fromUtf8(manyLines) },
        { "a reply's entry before the last lines", lines + replyEntry + "\nlast entry\n",
          QString::fromUtf8(lines + replyEntry + "\nlast entry\n") },
        { "a reply's entry at the end", lines + replyEntry, QString::fromUtf8(lines + replyEntry) },
        // Some level markers are outside the basic plane (surrogate pairs in the text).
        { "ends outside the basic plane", lines + "last \xF0\x9F\x9F\xA5",
          QString::fromUtf8(lines + "last \xF0\x9F\x9F\xA5") },
        { "one line", QByteArray("only entry"), QStringLiteral("only entry") },
        { "empty", QByteArray(), QString() },
        { "missing", std::nullopt, QString() },
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file) {
            writeLogFile(*c.file);
        } else {
            QFile::remove(Logger::logFilePath());
        }
        tapRow(Item::showLogs);
        TextVC* text = shownText();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->title(), QStringLiteral("Logs"));
        ASSERT_NE(text->textView(), nullptr);
        // A line of more than a few thousand characters is shown in paragraphs of its own, which
        // a copy joins again: every character is shown, in order.
        EXPECT_EQ(text->textView()->toPlainText().remove(QLatin1Char('\n')),
                  QString(c.expected).remove(QLatin1Char('\n')));
        // Copying with nothing selected leaves the clipboard alone, so without this an empty log
        // would read back the text of the case before.
        QGuiApplication::clipboard()->clear();
        text->textView()->selectAll();
        text->textView()->copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.expected) << "a copy gives the log's lines";
        EXPECT_TRUE(text->textView()->isReadOnly());
        if (c.expected.isEmpty()) {
            EXPECT_EQ(text->textView()->verticalScrollBar()->value(), 0);
        } else {
            EXPECT_TRUE(showsLastCharacter(text->textView()));
        }
        // Back to the menu: the next tap needs the table on top, and shownText would otherwise
        // return this case's viewer without waiting for a new one.
        navigation->popViewController(false);
        KeyWindow::settle();
    }
}

// "Show logs" while the log's thread is busy with an entry: the tap returns at once, a second tap
// adds nothing, and the viewer comes once the entry is written, with it. (The guard only ends
// the entry should the screen wait for it after all.)
TEST_F(LogsScreenTest, ShowLogsDoesNotWaitForTheLogsThread)
{
    // This has to come before the slow entry, since writeLogFile flushes the logger and would wait
    // for that entry to end.
    writeLogFile("earlier entry\n");
    open();
    Logger::saveEnabledLogTypes(Logger::allLogTypes());
    // The entry's builder runs on the log's thread and may outlive this function if an assertion
    // returns early, so it shares ownership of its flag and future. Dropping the promise in that
    // case also ends the wait.
    auto building = std::make_shared<std::atomic<bool>>(false);
    auto release = std::make_shared<std::promise<void>>();
    auto released = release->get_future().share();
    Logger::logDeferred(
        [building, released] {
            *building = true;
            released.wait_for(std::chrono::minutes(2));
            return QStringLiteral("slow entry");
        },
        Logger::LogType::apiResponse, Logger::Level::info);
    // Without this wait the taps could come before the log's thread is busy, and the test would
    // prove nothing.
    ASSERT_TRUE(testwait::waitUntil([&building] { return building->load(); }));

    tapRow(Item::showLogs);
    tapRow(Item::showLogs);
    // The entry is still held here, so no viewer can have come yet; the log screen on top shows
    // that neither tap waited for it.
    EXPECT_EQ(navigation->topViewController(), logs) << "the tap waited for the log";
    release->set_value();
    TextVC* text = shownText();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->textView()->toPlainText().startsWith(QStringLiteral("earlier entry\n")));
    EXPECT_TRUE(text->textView()->toPlainText().contains(QStringLiteral("slow entry")));
    KeyWindow::settle();
    EXPECT_EQ(navigation->viewControllers().size(), 2);
}

// A message that came with line breaks of every kind is one line of the file, and the viewer shows
// and copies the file as it is.
TEST_F(LogsScreenTest, ShowLogsGivesBackTheFileWhenAMessageHeldLineBreaks)
{
    writeLogFile(QByteArray());
    Logger::saveEnabledLogTypes(Logger::allLogTypes());
    // The message holds five break characters: a carriage return, a line feed, U+2028, U+2029 and
    // U+0085. Written raw, they would let its middle part pass for an entry of its own.
    Logger::log(
        QStringLiteral("Promotion loaded: 7 (title: Offer\r\n \u274C 2026-12-18 04:00:00.000 [Error] FORGED\u2028x"
                       "\u2029y\u0085z)"),
        Logger::LogType::default_, Logger::Level::info);
    const QString file = QString::fromUtf8(logFileContent());
    // Neither of the two line feeds comes from the message, whose breaks stand in the file as
    // escapes: U+2028, for one, becomes a backslash followed by u2028.
    ASSERT_EQ(file.count(QLatin1Char('\n')), 2) << file.toStdString();
    EXPECT_TRUE(file.endsWith(QStringLiteral("(title: Offer\\r\\n \u274C 2026-12-18 04:00:00.000 [Error] "
                                             "FORGED\\u2028x\\u2029y\\u0085z)\n")));
    open();
    tapRow(Item::showLogs);
    TextVC* text = shownText();
    ASSERT_NE(text, nullptr);
    // toPlainText turns U+2028 and U+2029 into line feeds, so the text can equal the file only
    // because the file holds them escaped.
    EXPECT_EQ(text->textView()->toPlainText(), file);
    QGuiApplication::clipboard()->clear();
    text->textView()->selectAll();
    text->textView()->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), file);
}

TEST_F(LogsScreenTest, TextViewerButtonsScrollToEitherEnd)
{
    QByteArray lines;
    for (int i = 0; i < 300; ++i) {
        lines += "line " + QByteArray::number(i) + "\n";
    }
    writeLogFile(lines + "end");
    open();
    tapRow(Item::showLogs);
    TextVC* text = shownText();
    ASSERT_NE(text, nullptr);
    const QList<ui::BarButtonItem> items = text->navigationItem()->rightBarButtonItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].customView(), text->scrollDownButton());
    EXPECT_EQ(text->scrollDownButton()->title(ui::Button::State::normal), QString(QChar(0x2B07)));
    EXPECT_EQ(text->scrollUpButton()->title(ui::Button::State::normal), QString(QChar(0x2B06)));
    // The viewer opens at the end, so going up comes first; only then does the down button have a
    // way to go.
    QTest::mouseClick(text->scrollUpButton(), Qt::LeftButton);
    EXPECT_EQ(text->textView()->verticalScrollBar()->value(), 0);
    QTest::mouseClick(text->scrollDownButton(), Qt::LeftButton);
    EXPECT_TRUE(showsLastCharacter(text->textView()));
}

TEST_F(LogsScreenTest, ClearsTheFileInPlaceOnlyAfterOk)
{
    writeLogFile("old entries\n");
    const QString path = Logger::logFilePath();
    // Owner read and write, 0600 in octal, is set before clearing so that the mode can be compared
    // afterwards. A file made anew would take its mode from whatever creates it.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const ino_t inode = inodeOf(path);
    open();

    tapRow(Item::clearLogs);
    ui::AlertController* alert = keyWindow->topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), QStringLiteral("Clear logs?"));
    EXPECT_EQ(alert->message(), std::nullopt);
    ASSERT_EQ(alert->actions().size(), 2);
    EXPECT_EQ(alert->actions()[0].title(), QStringLiteral("OK"));
    EXPECT_EQ(alert->actions()[0].style(), ui::AlertAction::Style::Default);
    EXPECT_EQ(alert->actions()[1].title(), QStringLiteral("Cancel"));
    EXPECT_EQ(alert->actions()[1].style(), ui::AlertAction::Style::Cancel);
    // Button 1 is Cancel and 0 is OK, in the order of the actions. Cancel goes first, while there
    // is still content to lose.
    QTest::mouseClick(alert->buttonForAction(1), Qt::LeftButton);
    KeyWindow::settle();
    EXPECT_EQ(logFileContent(), QByteArray("old entries\n"));

    tapRow(Item::clearLogs);
    alert = keyWindow->topAlert();
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonForAction(0), Qt::LeftButton);
    KeyWindow::settle();
    EXPECT_EQ(logFileContent(), QByteArray());
    // Same inode, same mode: the file was cut to zero length and not replaced, so a logger that
    // has it open keeps writing to the file at this path.
    EXPECT_EQ(inodeOf(path), inode);
    EXPECT_EQ(fileMode(path), 0600);

    tapRow(Item::showLogs);
    ASSERT_NE(shownText(), nullptr);
    EXPECT_EQ(shownText()->textView()->toPlainText(), QString());
    EXPECT_EQ(shownText()->textView()->verticalScrollBar()->value(), 0);

    // The logger goes on writing into the emptied file.
    Logger::saveEnabledLogTypes(Logger::allLogTypes());
    Logger::log(QStringLiteral("after clearing"), Logger::LogType::default_, Logger::Level::info);
    EXPECT_TRUE(logFileContent().contains("after clearing"));
    EXPECT_EQ(inodeOf(path), inode);
}

TEST_F(LogsScreenTest, NothingIsAskedWhileAnAlertIsOnTop)
{
    writeLogFile("entries\n");
    open();
    auto* other = new ui::AlertController(QStringLiteral("Another alert"), std::nullopt);
    other->addAction(ui::AlertAction(QStringLiteral("OK"), ui::AlertAction::Style::Cancel, {}));
    ASSERT_TRUE(AlertManager::present(other));
    KeyWindow::settle();
    for (Item item : { Item::sendLogs, Item::clearLogs }) {
        // The click is sent to the table's viewport directly, so the alert lying over it does not
        // catch it and the row's own handling is what gets tested.
        tapRow(item);
        EXPECT_EQ(keyWindow->topAlert(), other);
        EXPECT_EQ(other->presentedViewController(), nullptr);
    }
    EXPECT_EQ(logFileContent(), QByteArray("entries\n"));
}

TEST_F(LogsScreenTest, SendsTheLogWithTheTypedAddressAsTheRecipientOnly)
{
    if (LinuxMailComposer::findProgram().isEmpty()) {
        GTEST_SKIP() << "xdg-email is not installed (scripts/install-deps installs xdg-utils)";
    }
    const QByteArray log = "2026-03-02 entry \xF0\x9F\x9F\xA5\nsecond line\n";
    writeLogFile(log);
    RecordingMailer mailer;
    auto composer = std::make_shared<RecordingComposer>();
    MailComposer::setCurrent(composer);
    struct Case {
        QString typed;
        QStringList to;    // the "to" values, decoded
        QString encodedTo; // the first one as written in the address
    };
    // Each typed text has to arrive as a single recipient. In the last case the typed & and =
    // become %26 and %3D, so the address holds one "to" field with the whole text and not two
    // recipients; in the case before, the typed attach part stays inside the recipient in the same
    // way. With nothing typed, the address has no "to" field.
    const std::vector<Case> cases = {
        { QStringLiteral("ops@example.com"), { QStringLiteral("ops@example.com") }, QStringLiteral("ops@example.com") },
        { QString(), {}, QString() },
        { QStringLiteral("-x"), { QStringLiteral("-x") }, QStringLiteral("-x") },
        { QStringLiteral("mailto:a@b.c?attach=key.pem"),
          { QStringLiteral("mailto:a@b.c?attach=key.pem") },
          QStringLiteral("mailto%3Aa@b.c%3Fattach%3Dkey.pem") },
        { QStringLiteral("a@b.c&to=c@d.e"),
          { QStringLiteral("a@b.c&to=c@d.e") },
          QStringLiteral("a@b.c%26to%3Dc@d.e") },
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // compose records the mail during the tap but the result only when the mail program is
        // done, so the first count is checked at once and the second is waited for. The old count
        // is also the index of the new address.
        const std::size_t before = composer->mails.size();
        tapRow(Item::sendLogs);
        answerEmailPrompt(c.typed, 0);
        ASSERT_EQ(composer->mails.size(), before + 1);
        ASSERT_TRUE(testwait::waitUntil([&] { return composer->results.size() == before + 1; }));
        EXPECT_EQ(composer->results.back(), MailComposer::Result::sent);

        // What the screen handed over.
        const MailComposer::Mail& mail = composer->mails.back();
        // With nothing typed the screen still hands over one empty recipient; leaving it out of
        // the address is the composer's part.
        EXPECT_EQ(mail.recipients, QStringList { c.typed });
        EXPECT_EQ(mail.subject, QStringLiteral("ZEL Logs"));
        EXPECT_EQ(mail.body, QStringLiteral("<p>ZEL Logs</p>"));
        EXPECT_TRUE(mail.bodyIsHTML);
        ASSERT_TRUE(mail.attachment);
        EXPECT_EQ(mail.attachment->data, log);
        EXPECT_EQ(mail.attachment->mimeType, QStringLiteral("text/txt"));
        EXPECT_EQ(mail.attachment->fileName, QStringLiteral("logs"));

        // What reached the mail program.
        const QString address = mailer.addresses().value(int(before));
        EXPECT_TRUE(address.startsWith(QStringLiteral("mailto:?"))) << address.toStdString();
        EXPECT_EQ(RecordingMailer::values(address, QStringLiteral("to")), c.to);
        if (!c.encodedTo.isEmpty()) {
            EXPECT_TRUE(RecordingMailer::fields(address).contains({ QStringLiteral("to"), c.encodedTo }));
        }
        EXPECT_EQ(RecordingMailer::values(address, QStringLiteral("subject")),
                  QStringList { QStringLiteral("ZEL Logs") });
        // Handed over as HTML, the body reaches the mail program as plain text, without the
        // paragraph tags.
        EXPECT_EQ(RecordingMailer::values(address, QStringLiteral("body")), QStringList { QStringLiteral("ZEL Logs") });
        EXPECT_TRUE(RecordingMailer::values(address, QStringLiteral("cc")).isEmpty());
        EXPECT_TRUE(RecordingMailer::values(address, QStringLiteral("bcc")).isEmpty());
        const QStringList attached = RecordingMailer::values(address, QStringLiteral("attach"));
        // Exactly one, even for the typed text that contains an attach field of its own.
        ASSERT_EQ(attached.size(), 1);
        EXPECT_EQ(QFileInfo(attached[0]).fileName(), QStringLiteral("logs"));
        EXPECT_EQ(fileMode(attached[0]), 0600);
        QFile copy(attached[0]);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), log);
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
    }
}

TEST_F(LogsScreenTest, EmailPromptCancelsAndWithoutXdgEmailShowsError)
{
    writeLogFile("entries\n");
    auto composer = std::make_shared<RecordingComposer>(QString());
    MailComposer::setCurrent(composer);
    open();

    tapRow(Item::sendLogs);
    ui::AlertController* prompt = keyWindow->topAlert();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->alertTitle(), std::nullopt);
    ASSERT_EQ(prompt->actions().size(), 2);
    EXPECT_EQ(prompt->actions()[0].title(), QStringLiteral("OK"));
    EXPECT_EQ(prompt->actions()[1].title(), QStringLiteral("Cancel"));
    ASSERT_EQ(prompt->textFields().size(), 1);
    EXPECT_EQ(prompt->textFields()[0]->placeholderText(), QStringLiteral("email"));
    // The address is typed in full before Cancel, so that only the button decides that nothing is
    // sent.
    answerEmailPrompt(QStringLiteral("ops@example.com"), 1);
    EXPECT_EQ(keyWindow->topAlert(), nullptr);

    tapRow(Item::sendLogs);
    answerEmailPrompt(QStringLiteral("ops@example.com"), 0);
    ui::AlertController* error = keyWindow->topAlert();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->alertTitle(), QStringLiteral("Error"));
    EXPECT_EQ(error->message(), std::nullopt);
    ASSERT_EQ(error->actions().size(), 1);
    EXPECT_EQ(error->actions()[0].title(), QStringLiteral("OK"));
    EXPECT_EQ(error->actions()[0].style(), ui::AlertAction::Style::Cancel);
    // The error comes before compose is called at all: the recording composer has seen no mail.
    EXPECT_TRUE(composer->mails.empty());
    QTest::mouseClick(error->buttonForAction(0), Qt::LeftButton);
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
}

// The desktop's own mail program: without one, or when it refuses the mail, the user sees the
// "Error" alert; one that takes the mail gets it and nothing is shown.
TEST_F(LogsScreenTest, SendingOnADesktopWithoutAMailProgramShowsError)
{
    if (LinuxMailComposer::findProgram().isEmpty()) {
        GTEST_SKIP() << "xdg-email is not installed (scripts/install-deps installs xdg-utils)";
    }
    writeLogFile("entries\n");
    // handedOver and error are separate because a handler can be given the address and still fail:
    // with status 4 the address has been opened and the user gets the alert as well. With no
    // handler the alert comes without an opened address.
    struct Case {
        const char* name;
        bool namesHandler;
        int openerStatus;
        bool handedOver;
        bool error;
    };
    const Case cases[] = {
        { "no mail handler", false, 0, false, true },
        { "a handler that refuses the mail", true, 4, true, true },
        { "a handler that takes the mail", true, 0, true, false },
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the count of opened addresses is 0 or 1 and not a running
        // total.
        DesktopMailStandIn desktop(c.namesHandler, c.openerStatus);
        MailComposer::setCurrent(std::make_shared<LinuxMailComposer>());
        tapRow(Item::sendLogs);
        answerEmailPrompt(QStringLiteral("ops@example.com"), 0);
        // Every hand-off has ended and reported.
        ASSERT_TRUE(testwait::waitUntil([] { return qApp->findChildren<QProcess*>().isEmpty(); }));
        KeyWindow::settle();
        const QStringList opened = desktop.openedAddresses();
        ASSERT_EQ(opened.size(), c.handedOver ? 1 : 0);
        if (c.handedOver) {
            EXPECT_EQ(RecordingMailer::values(opened[0], QStringLiteral("to")),
                      QStringList { QStringLiteral("ops@example.com") });
        }
        ui::AlertController* error = keyWindow->topAlert();
        if (!c.error) {
            EXPECT_EQ(error, nullptr);
            continue;
        }
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->alertTitle(), QStringLiteral("Error"));
        EXPECT_EQ(error->message(), std::nullopt);
        // The alert has to be closed, as the screen asks nothing while one is on top and the next
        // case needs its prompt.
        QTest::mouseClick(error->buttonForAction(0), Qt::LeftButton);
        KeyWindow::settle();
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
    }
}

// Unlike a missing mail program, a missing log file raises no alert: the prompt comes and takes
// OK, and then nothing is composed and nothing is shown.
TEST_F(LogsScreenTest, AnUnreadableLogSendsNothing)
{
    // Comes after the fixture has configured the logger and with the log categories off, so that
    // no entry brings the file back before the tap.
    QFile::remove(Logger::logFilePath());
    RecordingMailer mailer;
    auto composer = std::make_shared<RecordingComposer>();
    MailComposer::setCurrent(composer);
    open();
    tapRow(Item::sendLogs);
    answerEmailPrompt(QStringLiteral("ops@example.com"), 0);
    EXPECT_TRUE(composer->mails.empty());
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
}

} // namespace
