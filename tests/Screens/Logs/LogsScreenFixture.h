#pragma once

#include "Screens/ScreenFixture.h"

#include "Controllers/Debug/DeveloperMenu/UserInterface/View/Cell/DebugCell.h"
#include "Controllers/Debug/Logs/UserInterface/View/View/LogsVC.h"
#include "Controllers/Debug/Logs/UserInterface/View/View/TextVC.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/LinuxMailComposer.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TextField.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <vector>

// The real xdg-email behind a composer that also keeps what the screen handed over.
class RecordingComposer : public MailComposer
{
public:
    explicit RecordingComposer(QString program = LinuxMailComposer::findProgram())
        : linux_(std::move(program))
    {
    }

    bool canSendMail() const override { return linux_.canSendMail(); }
    void compose(const Mail& mail, QObject* receiver, Finished finished) override
    {
        mails.push_back(mail);
        linux_.compose(mail, receiver, [this, finished](Result result) {
            results.push_back(result);
            if (finished) {
                finished(result);
            }
        });
    }

    std::vector<Mail> mails;
    std::vector<Result> results;

private:
    LinuxMailComposer linux_;
};

// The log screen as the More menu opens it: the root of a navigation controller of its own,
// presented full screen over the window's root. The log file is the application's
// (Logger::logFilePath(), in this test process's own data folder); the log categories start
// switched off, so that nothing but the test writes to it.
class LogsScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        LinuxMailComposer::removeLeftAttachments();
        Logger::saveEnabledLogTypes({});
        // A logger of this test's own on the application's file, which an earlier test of the
        // process may have removed.
        Logger::configure({});
    }

    void TearDown() override
    {
        MailComposer::setCurrent(nullptr);
        LinuxMailComposer::removeLeftAttachments();
        UserDefaults::standard().remove(QString::fromLatin1(Logger::kSettingsKey));
        ScreenTest::TearDown();
    }

    void open()
    {
        auto* root = new ui::ViewController();
        window()->setRootViewController(root);
        KeyWindow::settle();
        navigation = new ui::NavigationController(assemblyFactory.makeLogsVC());
        navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
        root->present(navigation, false);
        KeyWindow::settle();
        logs = qobject_cast<LogsVC*>(navigation->viewControllers().value(0));
        ASSERT_NE(logs, nullptr);
        ui::Layout::layoutIfNeeded(logs->view());
    }

    static void tapRow(ui::TableView* table, int row)
    {
        const QPoint centre = (table->rectForRow({ 0, row }).center() - table->contentOffset()).toPoint();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        KeyWindow::settle();
    }
    void tapRow(LogsVC::LogsTableItem item) { tapRow(logs->tableView(), int(item)); }

    static QString rowTitle(ui::TableView* table, int row)
    {
        auto* cell = qobject_cast<DebugCell*>(table->cellForRow({ 0, row }));
        return cell ? cell->titleLabel()->text() : QString();
    }

    // Replaces the log file's content (after what the log has still to write).
    static void writeLogFile(const QByteArray& content)
    {
        Logger::flush();
        QFile file(Logger::logFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static QByteArray logFileContent()
    {
        Logger::flush();
        QFile file(Logger::logFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The text viewer on top, waited for (the log's thread reads the file for it); null when none
    // comes.
    TextVC* shownText() const
    {
        const auto top = [this] { return qobject_cast<TextVC*>(navigation->topViewController()); };
        if (!top() && testwait::waitUntil([&top] { return top() != nullptr; })) {
            KeyWindow::settle();
        }
        return top();
    }

    // Answers the e-mail prompt: types the text and taps OK (0) or Cancel (1).
    void answerEmailPrompt(const QString& text, int button)
    {
        ui::AlertController* alert = keyWindow->topAlert();
        ASSERT_NE(alert, nullptr);
        ASSERT_EQ(alert->message(), QStringLiteral("Email"));
        ui::TextField* field = alert->textFields().value(0);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClicks(field, text);
        QTest::mouseClick(alert->buttonForAction(button), Qt::LeftButton);
        KeyWindow::settle();
    }

    ui::NavigationController* navigation = nullptr;
    LogsVC* logs = nullptr;
};
