#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <source_location>

class SystemLogSink;
class UserDefaults;

// The process-wide diagnostic log. Every call names a category and a severity and is written
// only while its category is switched on ("kLogsSettingsKey" in the user defaults; all on until
// the log screen saves a choice). Error entries go to the system log and to the file; debug,
// info and warning entries to the file only. The file "VYXLogs.txt" lives in the application
// data folder, is readable by its owner only, is appended to across launches and is rotated
// when it passes 10 MiB or 12 hours (one archive kept). File writes happen on the logger's own
// background queue.
//
// Messages are redacted before they reach any destination (see redacted()).
class Logger
{
public:
    // The log category; raw value = case index.
    enum class LogType : int {
        default_ = 0, // everything not listed below
        apiRequest = 1,
        apiResponse = 2,
        apiError = 3,
        socketsResponse = 4,
        socketsError = 5,
        notifications = 6,
        statistic = 7,
    };

    // Severities, lowest first.
    enum class Level { verbose, debug, info, warning, error };

    static constexpr const char* kSettingsKey = "kLogsSettingsKey";
    static constexpr const char* kFileName = "VYXLogs.txt";
    static constexpr const char* kIdentifier = "VYX.logger";
    static constexpr const char* kSystemLogIdentifier = "VYX.logger.destination";
    static constexpr const char* kFileIdentifier = "VYX.logger.fileDestination";
    static constexpr qint64 kMaxFileSize = 10 * 1024 * 1024;
    static constexpr qint64 kMaxFileAgeSeconds = 12 * 60 * 60;
    static constexpr int kArchivedFiles = 1;

    // The message is built only when the call's category is switched on.
    using MessageBuilder = std::function<QString()>;

    static void log(const MessageBuilder& message, LogType type, Level level,
                    std::source_location location = std::source_location::current());
    static void log(const QString& message, LogType type, Level level,
                    std::source_location location = std::source_location::current());
    // For hot paths (feed messages, reply bodies): only the category check, the time stamp and the
    // hand-over happen on the calling thread; the message is built, redacted and written on the
    // log's own thread, in the order of the calls. The builder must own everything it reads
    // (capture by value, e.g. the received bytes as a QByteArray).
    static void logDeferred(MessageBuilder message, LogType type, Level level,
                            std::source_location location = std::source_location::current());

    // The switched-on categories in stored order, read afresh on every call.
    static QList<LogType> enabledLogTypes();
    // Stores the categories as decimal texts, in the given order.
    static void saveEnabledLogTypes(const QList<LogType>& types);

    // The log file in the application data folder; empty when the system reports none.
    static QString logFilePath();

    // Empties the log file (through the file destination, in order with pending writes).
    static void truncateLogFile();
    // Waits until every entry logged so far has reached the file.
    static void flush();

    // The text with credentials, e-mail addresses and phone numbers masked: bearer tokens,
    // values of credential-like keys in JSON, form and header text (token, password, secret,
    // key, authorization, e-mail, phone, device token), e-mail addresses, international phone
    // numbers, and every occurrence of the given secret values.
    static QString redacted(const QString& text, const QStringList& secrets = {});

    static int rawValue(LogType type) { return static_cast<int>(type); }
    static std::optional<LogType> logTypeFromRawValue(int raw);
    static QList<LogType> allLogTypes();

    // Routes Qt's own messages (qDebug, qInfo, qWarning, qCritical) into the log under the
    // default category.
    static void installQtMessageHandler();

    // How the shared logger is built. The defaults are the application's; tests replace them.
    struct Configuration {
        QString filePath = logFilePath();
        std::shared_ptr<SystemLogSink> systemLog; // null: syslog
        std::function<QDateTime()> clock;         // null: the system clock
        UserDefaults* defaults = nullptr;         // null: the standard store; must outlive the logger
    };
    // Replaces the shared logger, flushing the previous one first (start-up and tests).
    static void configure(Configuration configuration);

    Logger() = delete;
};
