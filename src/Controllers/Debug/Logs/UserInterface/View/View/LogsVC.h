#pragma once

#include "Library/BaseModule/BaseVC.h"
#include "Platform/Core/MailComposer.h"

#include <memory>

class DebugTable;
class ServiceFactory;

namespace ui {
class TableView;
}

// The log screen, titled "Logs": four rows that show the log file, send it by e-mail, open the
// log settings and empty the file. Its opener shows it as the root of a navigation controller of
// its own, presented full screen; the back button closes it. Nothing here touches the network.
//
// The service factory is not owned: the composition keeps it for the life of the process.
class LogsVC : public BaseVC
{
    Q_OBJECT

public:
    // The rows, in row order.
    enum class LogsTableItem { showLogs, sendLogs, logsSettings, clearLogs };
    // "Show logs", "Send logs to email", "Logs settings", "Clear logs file".
    static QString rowTitle(LogsTableItem item);

    static constexpr const char* kMailSubject = "ZEL Logs";
    static constexpr const char* kMailBody = "<p>ZEL Logs</p>";
    static constexpr const char* kAttachmentMimeType = "text/txt";
    static constexpr const char* kAttachmentFileName = "logs";
    static constexpr int kAddressMaxLength = 100;

    LogsVC(std::unique_ptr<VyxErrorsHandler> errorHandler, ServiceFactory* serviceFactory);
    ~LogsVC() override;

    // Null until the view has loaded.
    ui::TableView* tableView() const;

    // Pushes the text viewer with the log file's text (empty when it cannot be read), once the
    // log's thread has written what was logged before and read the file; a tap meanwhile does
    // nothing more.
    void showLogs();
    // Asks for an address, then hands the log file to the mail composer ("Error" when no mail can
    // be sent); nothing is asked while an alert is on screen.
    void sendLogs();
    // Pushes the log settings.
    void openLogsSettings();
    // Asks "Clear logs?" and empties the log file after "OK".
    void clearLogs();

    // What the mail composer reports back. The phone's composer is a sheet that this screen
    // closes here, whatever the result; the desktop's mail program is a window of its own, so
    // there is nothing of this screen to close. A mail that could not be handed over after all
    // (the desktop's mail program refused it) gets the same "Error" as a computer without one.
    void mailComposeFinished(MailComposer::Result result);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void sendLogsTo(const QString& address);
    // The "Error" alert of a mail that cannot be sent.
    static void showMailError();

    ServiceFactory* serviceFactory_;
    std::unique_ptr<DebugTable> table_;
    bool readingLog_ = false; // the file is being read for the text viewer
};
