/*
 * Opens the log settings through the log screen's row, taps categories on and off, and compares
 * three things: the checkmarks shown, the list stored under Logger::kSettingsKey and what Logger
 * then writes to the log file. The stored list links the screen to the logger, so a test prepares
 * it first, then calls openSettings(), taps rows and reads the result. A missing list and an empty
 * list are opposite states here: the first means all categories on, the second all off. The last
 * test goes on to the log screen's own rows, to show that viewing, mailing and clearing the logs
 * still work with logging off.
 */
#include "LogsScreenFixture.h"

#include "Controllers/Debug/LogsSettings/UserInterface/View/Cell/LogsSettingsCell.h"
#include "Controllers/Debug/LogsSettings/UserInterface/View/View/LogsSettingsVC.h"
#include "support/RecordingMailer.h"

#include <QFileInfo>

namespace {

using LogType = Logger::LogType;

class LogsSettingsScreen : public LogsScreenTest
{
protected:
    // Opens the settings from the log screen's row.
    void openSettings()
    {
        // Starts from the log screen each time and sets settings anew, so a test that opens the
        // screen repeatedly must not keep the pointer from an earlier round.
        open();
        tapRow(LogsVC::LogsTableItem::logsSettings);
        settings = qobject_cast<LogsSettingsVC*>(navigation->topViewController());
        ASSERT_NE(settings, nullptr);
        ui::Layout::layoutIfNeeded(settings->view());
    }

    QStringList titles() const
    {
        QStringList result;
        for (int row = 0; row < settings->tableView()->numberOfRows(0); ++row) {
            result.append(rowTitle(settings->tableView(), row));
        }
        return result;
    }

    // The rows that show a checkmark.
    QList<int> checked() const
    {
        QList<int> rows;
        for (int row = 0; row < settings->tableView()->numberOfRows(0); ++row) {
            ui::TableViewCell* cell = settings->tableView()->cellForRow({ 0, row });
            // A row without a cell is left out just like an unchecked one, so a missing cell shows
            // up as a missing index in the compared list.
            if (cell && cell->accessoryType() == ui::TableViewCell::AccessoryType::checkmark) {
                rows.append(row);
            }
        }
        return rows;
    }

    // The optional keeps "nothing stored" (nullopt) apart from "an empty list stored", which the
    // tests treat as different outcomes.
    static std::optional<QStringList> stored()
    {
        return UserDefaults::standard().stringArrayForKey(QString::fromLatin1(Logger::kSettingsKey));
    }

    LogsSettingsVC* settings = nullptr;
};

TEST_F(LogsSettingsScreen, WithNothingStoredEveryCategoryIsChecked)
{
    // The key is removed, not set to an empty list, because an empty list would switch all the
    // categories off.
    UserDefaults::standard().remove(QString::fromLatin1(Logger::kSettingsKey));
    openSettings();
    EXPECT_EQ(settings->title(), QStringLiteral("Logs Settings"));
    EXPECT_EQ(titles(),
              QStringList({ "Api requests", "Api responses", "Api errors", "Sockets responses", "Sockets errors",
                            "Notifications", "Statistic", "Others" }));
    EXPECT_EQ(checked(), QList<int>({ 0, 1, 2, 3, 4, 5, 6, 7 }));
    EXPECT_EQ(stored(), std::nullopt) << "showing stores nothing";
}

TEST_F(LogsSettingsScreen, TapsStoreTheCheckedCategoriesInRowOrder)
{
    struct Case {
        const char* name;
        std::optional<QStringList> before; // nothing: no stored list
        QList<int> taps;
        QStringList after;
        QList<int> checkedRows;
    };
    // Rows 0 to 6 are stored as "1" to "7" and row 7 as "0". From the default, a tap on row 1
    // therefore takes out "2" and leaves "1", "3" to "7", "0". From an empty list, the taps 6, 0,
    // 7, 2 add "7", "1", "0", "3", which are stored by row as "1", "3", "7", "0".
    const std::vector<Case> cases = {
        { "one off from the default",
          std::nullopt,
          { 1 },
          { "1", "3", "4", "5", "6", "7", "0" },
          { 0, 2, 3, 4, 5, 6, 7 } },
        { "row order, not tap order", QStringList {}, { 6, 0, 7, 2 }, { "1", "3", "7", "0" }, { 0, 2, 6, 7 } },
        { "others is the default category", QStringList { "1" }, { 7 }, { "1", "0" }, { 0, 7 } },
        { "others back off", QStringList { "1", "0" }, { 7 }, { "1" }, { 0 } },
        { "every one off", std::nullopt, { 0, 1, 2, 3, 4, 5, 6, 7 }, {}, {} },
        { "unknown stored values are dropped", QStringList { "9", "x", "2" }, { 0 }, { "1", "2" }, { 0, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) {
            UserDefaults::standard().setStringArray(QString::fromLatin1(Logger::kSettingsKey), *c.before);
        } else {
            UserDefaults::standard().remove(QString::fromLatin1(Logger::kSettingsKey));
        }
        openSettings();
        for (int row : c.taps) {
            tapRow(settings->tableView(), row);
        }
        // Wrapping the expected list in an optional makes the case with every category off pass on
        // a stored empty list, but not on a removed key.
        EXPECT_EQ(stored(), std::optional<QStringList>(c.after));
        EXPECT_EQ(checked(), c.checkedRows);
        EXPECT_EQ(settings->tableView()->indexPathForSelectedRow(), std::nullopt);
        // A new window for the next case, so that its screen is opened after its own stored list
        // was written and shows nothing of this one.
        keyWindow = std::make_unique<KeyWindow>();
    }
}

TEST_F(LogsSettingsScreen, OthersSwitchesTheDefaultCategory)
{
    UserDefaults::standard().remove(QString::fromLatin1(Logger::kSettingsKey));
    writeLogFile({});
    openSettings();
    tapRow(settings->tableView(), 7);
    Logger::log(QStringLiteral("default entry"), LogType::default_, Logger::Level::info);
    // The control entry: it proves that the file is still being written while the default category
    // is off.
    Logger::log(QStringLiteral("request entry"), LogType::apiRequest, Logger::Level::info);
    EXPECT_FALSE(logFileContent().contains("default entry"));
    EXPECT_TRUE(logFileContent().contains("request entry"));
    tapRow(settings->tableView(), 7);
    // A text different from the first entry's, so that finding it can only mean this call was
    // written.
    Logger::log(QStringLiteral("default again"), LogType::default_, Logger::Level::info);
    EXPECT_TRUE(logFileContent().contains("default again"));
}

TEST_F(LogsSettingsScreen, WithEveryCategoryOffTheFileGetsNothing)
{
    if (LinuxMailComposer::findProgram().isEmpty()) {
        GTEST_SKIP() << "xdg-email is not installed (scripts/install-deps installs xdg-utils)";
    }
    UserDefaults::standard().remove(QString::fromLatin1(Logger::kSettingsKey));
    // Known content to begin with: the later comparisons against exactly these bytes would reveal
    // a single added line.
    writeLogFile("earlier run\n");
    openSettings();
    // With no stored list all eight rows start checked, so one tap on each switches them all off.
    for (int row = 0; row < 8; ++row) {
        tapRow(settings->tableView(), row);
    }
    ASSERT_EQ(stored(), std::optional<QStringList>(QStringList {}));
    EXPECT_TRUE(Logger::enabledLogTypes().isEmpty()) << "an empty list is not the all-on default";
    for (LogType type : Logger::allLogTypes()) {
        Logger::log(QStringLiteral("switched off"), type, Logger::Level::error);
    }
    EXPECT_EQ(logFileContent(), QByteArray("earlier run\n"));

    // Back to the log screen, since the rows tapped next are its own and not the settings'.
    navigation->popViewController(false);
    KeyWindow::settle();
    tapRow(LogsVC::LogsTableItem::showLogs);
    ASSERT_NE(shownText(), nullptr);
    navigation->popViewController(false);
    KeyWindow::settle();
    RecordingMailer mailer;
    auto composer = std::make_shared<RecordingComposer>();
    MailComposer::setCurrent(composer);
    tapRow(LogsVC::LogsTableItem::sendLogs);
    answerEmailPrompt(QStringLiteral("ops@example.com"), 0);
    ASSERT_TRUE(testwait::waitUntil([&] { return composer->results.size() == 1; }));
    // Neither showing nor mailing the logs has added an entry of its own.
    EXPECT_EQ(logFileContent(), QByteArray("earlier run\n"));

    tapRow(LogsVC::LogsTableItem::clearLogs);
    ui::AlertController* alert = keyWindow->topAlert();
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->buttonForAction(0), Qt::LeftButton);
    KeyWindow::settle();
    EXPECT_EQ(logFileContent(), QByteArray());
    // Clearing empties the file but leaves it in place, hence the separate check that it exists.
    EXPECT_TRUE(QFileInfo::exists(Logger::logFilePath()));
}

} // namespace
