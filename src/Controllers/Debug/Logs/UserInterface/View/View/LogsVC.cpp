/*
 * Builds the four-row log screen and runs the action behind each row. One array, kRows, gives both
 * the titles and the action for a tapped index, so the two cannot drift apart. Showing the log
 * reads the file on the log's thread and comes back to the main queue to push the text viewer;
 * sending it reads the file directly once the address alert is confirmed. Both use readLogFile(),
 * which tells an unreadable file from an empty one. Callbacks that use the screen hold it by a
 * guarded pointer, since it may be closed before they run.
 */
#include "Controllers/Debug/Logs/UserInterface/View/View/LogsVC.h"

#include "Controllers/Debug/DeveloperMenu/UserInterface/View/Cell/DebugCell.h"
#include "Controllers/Debug/DeveloperMenu/UserInterface/View/Cell/DebugCellViewModel.h"
#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/DebugTable.h"
#include "Controllers/Debug/Logs/UserInterface/View/View/TextVC.h"
#include "Controllers/Debug/LogsSettings/UserInterface/View/View/LogsSettingsVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AddBackButton.h"
#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/Extensions/TextFieldConfig.h"
#include "Library/Logger/Logger.h"
#include "Library/UI/Extensions/TextFieldConfiguration.h"
#include "Platform/Core/MainQueue.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/ViewLook.h"

#include <QFile>
#include <QPointer>
#include <QWidget>

#include <array>

namespace {

// The position here is the row index. A new item also needs a title in rowTitle() and a case in
// the tap handler.
constexpr std::array kRows { LogsVC::LogsTableItem::showLogs, LogsVC::LogsTableItem::sendLogs,
                             LogsVC::LogsTableItem::logsSettings, LogsVC::LogsTableItem::clearLogs };

// The log file as written so far, or nothing when it cannot be read.
std::optional<QByteArray> readLogFile()
{
    // Flushed before the file is opened, so that the read takes in the latest entries.
    Logger::flush();
    const QString path = Logger::logFilePath();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll() reports no failure of its own and may return only part of the file, so the error
    // state is what tells a broken read from a complete one.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QString LogsVC::rowTitle(LogsTableItem item)
{
    switch (item) {
    case LogsTableItem::showLogs: return QStringLiteral("Show logs");
    case LogsTableItem::sendLogs: return QStringLiteral("Send logs to email");
    case LogsTableItem::logsSettings: return QStringLiteral("Logs settings");
    case LogsTableItem::clearLogs: return QStringLiteral("Clear logs file");
    }
    // Reached only by a value outside the enum. The switch has no default, so the compiler can
    // warn when a new item lacks its title.
    return {};
}

LogsVC::LogsVC(std::unique_ptr<VyxErrorsHandler> errorHandler, ServiceFactory* serviceFactory)
    : BaseVC(std::move(errorHandler))
    , serviceFactory_(serviceFactory)
{
    setTitle(QStringLiteral("Logs"));
}

// Defined here, where DebugTable is a complete type that the unique_ptr can delete.
LogsVC::~LogsVC() = default;

ui::TableView* LogsVC::tableView() const
{
    return table_ ? table_->tableView() : nullptr;
}

void LogsVC::loadView()
{
    auto* root = new QWidget();
    ui::ViewLook::of(root)->setBackgroundColor(Qt::white);
    setView(root);
}

void LogsVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    QPointer<LogsVC> weakSelf(this);
    addBackButton(navigationItem(), QString(), [weakSelf] {
        if (weakSelf) {
            weakSelf->dismiss(true);
        }
    });
    setTitle(QStringLiteral("Logs"));
    table_ = std::make_unique<DebugTable>(view());
    table_->registerRows<DebugCell, DebugCellViewModel>([weakSelf](int row) {
        if (!weakSelf) {
            return;
        }
        // Deselected before the action runs, so the row is not left highlighted when the user
        // comes back. All the rows are in section 0.
        weakSelf->tableView()->deselectRow(ui::IndexPath { 0, row });
        // Indexing a std::array with [] checks nothing, so the range is tested first: with four
        // rows, 0 to 3 pass.
        if (row < 0 || row >= int(kRows.size())) {
            return;
        }
        switch (kRows[std::size_t(row)]) {
        case LogsTableItem::showLogs: weakSelf->showLogs(); break;
        case LogsTableItem::sendLogs: weakSelf->sendLogs(); break;
        case LogsTableItem::logsSettings: weakSelf->openLogsSettings(); break;
        case LogsTableItem::clearLogs: weakSelf->clearLogs(); break;
        }
    });
    std::vector<ui::ViewModelPtr> rows;
    for (LogsTableItem item : kRows) {
        rows.push_back(std::make_shared<DebugCellViewModel>(rowTitle(item)));
    }
    table_->storage().addItems(std::move(rows), 0);
}

void LogsVC::showLogs()
{
    // Two quick taps would otherwise push two viewers. The flag stays set from the first tap until
    // the text is back on the main queue.
    if (!navigationController() || readingLog_) {
        return;
    }
    readingLog_ = true;
    // The file is read on the log's thread once everything logged before the tap is in it: the
    // window never waits for the log, however long an entry takes to write.
    QPointer<LogsVC> weakSelf(this);
    Logger::whenWritten([weakSelf] {
        // This part runs on the log's thread, so it only passes weakSelf along. The screen is
        // checked and used in the main queue step, on the thread where it lives.
        const std::optional<QByteArray> bytes = readLogFile();
        // The text is decoded while the capture is set up, still on the log's thread. An
        // unreadable file becomes an empty text, so the viewer opens all the same.
        MainQueue::async([weakSelf, text = bytes ? QString::fromUtf8(*bytes) : QString()] {
            if (!weakSelf) {
                return;
            }
            // Cleared before the navigation controller is looked up again, since the screen may
            // have left it during the read; the row then still works at the next tap.
            weakSelf->readingLog_ = false;
            if (ui::NavigationController* navigation = weakSelf->navigationController()) {
                navigation->pushViewController(new TextVC(text), true);
            }
        });
    });
}

void LogsVC::sendLogs()
{
    auto* alert = new ui::AlertController(std::nullopt, QStringLiteral("Email"));
    // The field's text as it is when a button closes the alert.
    auto address = std::make_shared<QString>();
    alert->addTextField([address](ui::TextField* field) {
        configure(*field,
                  TextFieldConfig(QStringLiteral("email"), TextFieldConfig::KeyboardType::emailAddress,
                                  kAddressMaxLength, &TextFieldConfig::acceptAll));
        // The OK handler gets this shared string and not the field, so it does not depend on the
        // field still existing. With nothing typed the address is empty and is passed on as it is.
        QObject::connect(field, &QLineEdit::textChanged, field, [address](const QString& now) { *address = now; });
    });
    QPointer<LogsVC> weakSelf(this);
    alert->addAction(ui::AlertAction(AlertManager::title(AlertManager::AlertButton::ok),
                                     ui::AlertAction::Style::Default, [weakSelf, address](const ui::AlertAction&) {
                                         if (weakSelf) {
                                             weakSelf->sendLogsTo(*address);
                                         }
                                     }));
    alert->addAction(
        ui::AlertAction(AlertManager::title(AlertManager::AlertButton::cancel), ui::AlertAction::Style::Cancel, {}));
    // Nothing when an alert is on top already.
    AlertManager::present(alert);
}

void LogsVC::sendLogsTo(const QString& address)
{
    // The address is not checked: it only ever becomes a recipient (see MailComposer).
    const std::optional<QByteArray> bytes = readLogFile();
    // An unreadable file ends the action without an alert, while an empty file is still attached
    // and sent.
    if (!bytes) {
        return;
    }
    MailComposer& composer = MailComposer::current();
    if (!composer.canSendMail()) {
        showMailError();
        return;
    }
    MailComposer::Mail mail;
    mail.recipients = QStringList { address };
    mail.subject = QString::fromLatin1(kMailSubject);
    mail.body = QString::fromLatin1(kMailBody);
    // kMailBody is written with paragraph tags, which would show as text in a plain mail.
    mail.bodyIsHTML = true;
    mail.attachment = MailComposer::Attachment { *bytes, QString::fromLatin1(kAttachmentMimeType),
                                                 QString::fromLatin1(kAttachmentFileName) };
    QPointer<LogsVC> weakSelf(this);
    // The result may come long after this method has returned, when the screen may be gone; it is
    // then dropped.
    composer.compose(mail, this, [weakSelf](MailComposer::Result result) {
        if (weakSelf) {
            weakSelf->mailComposeFinished(result);
        }
    });
}

void LogsVC::mailComposeFinished(MailComposer::Result result)
{
    // The other results need no answer from this screen.
    if (result == MailComposer::Result::failed) {
        showMailError();
    }
}

void LogsVC::showMailError()
{
    auto* alert = new ui::AlertController(QStringLiteral("Error"), std::nullopt);
    alert->addAction(
        ui::AlertAction(AlertManager::title(AlertManager::AlertButton::ok), ui::AlertAction::Style::Cancel, {}));
    AlertManager::present(alert);
}

void LogsVC::openLogsSettings()
{
    // Outside a navigation controller nothing is built, so no settings screen is left without an
    // owner.
    if (ui::NavigationController* navigation = navigationController()) {
        navigation->pushViewController(new LogsSettingsVC(serviceFactory_->makeErrorHandler()), true);
    }
}

void LogsVC::clearLogs()
{
    // The closure captures nothing, so it does not depend on this screen. A text viewer that is
    // already open keeps its own copy of the text and does not change.
    AlertManager::confirm(QStringLiteral("Clear logs?"),
                          { AlertManager::AlertButton::ok, ui::AlertAction::Style::Default, true },
                          { AlertManager::AlertButton::cancel, ui::AlertAction::Style::Cancel, false },
                          [] { Logger::truncateLogFile(); });
}
