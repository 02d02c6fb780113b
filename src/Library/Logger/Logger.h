#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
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
// data folder (0700), is readable by its owner only, is appended to across launches and is
// rotated before an entry would take it past 10 MiB, or when it is older than 12 hours (one
// archive kept). One entry holds at most kMaxEntryMessageBytes of message text: a longer message
// keeps its start and says how many bytes were left out. When the file cannot grow (the
// process's file size limit, a full disk), file logging stops for the run with one line in the
// system log; the process goes on (a file size limit never ends it: SIGXFSZ is ignored).
//
// A log call only hands the entry over (category check, time stamp, thread name, call site and
// the message or its builder); redaction, layout and the writes happen on the log's own thread,
// in batches, in the order of the hand-over. Messages are redacted before they reach any
// destination (see redacted()), including the user's stored e-mail address and phone number.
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
    static constexpr qint64 kMaxEntryMessageBytes = 1024 * 1024;
    // Redaction reads this much of a long message past the entry's cut (in UTF-16 units of the
    // message, as many as the kept bytes plus these are read), so that a credential that starts
    // before the cut is still recognised in full.
    static constexpr qint64 kRedactedPastCutBytes = 64 * 1024;

    // The message is built only when the call's category is switched on.
    using MessageBuilder = std::function<QString()>;
    // The start of a long message, built without the rest: its text, and how many UTF-8 bytes of
    // the whole message follow that text.
    struct MessageStart {
        QString text;
        qint64 bytesAfter = 0;
    };
    using MessageStartBuilder = std::function<MessageStart()>;

    // The builder runs on the calling thread (it may read the caller's locals); the text is
    // redacted and written on the log's thread.
    static void log(const MessageBuilder& message, LogType type, Level level,
                    std::source_location location = std::source_location::current());
    static void log(const QString& message, LogType type, Level level,
                    std::source_location location = std::source_location::current());
    // For hot paths (feed messages, reply bodies): only the category check, the time stamp and the
    // hand-over happen on the calling thread; the message is built, redacted and written on the
    // log's own thread, in the order of the calls. The builder must own everything it reads
    // (capture by value, e.g. the received bytes as a QByteArray or a parsed QJsonValue, which
    // are shared, not copied) and must not log.
    static void logDeferred(MessageBuilder message, LogType type, Level level,
                            std::source_location location = std::source_location::current());
    // The same for a message that may be far longer than an entry keeps (a reply body): the
    // builder makes its start, kMaxEntryMessageBytes + kRedactedPastCutBytes UTF-16 units of it
    // when the message is longer (what the log reads of a long message), and counts the bytes of
    // the rest. The entry is the one the whole message would give.
    static void logDeferredStart(MessageStartBuilder message, LogType type, Level level,
                                 std::source_location location = std::source_location::current());

    // For the hottest path (every feed message): the entry's message is the label followed by the
    // text, UTF-8 as received. The caller copies both into the log's own text buffer, which keeps
    // its memory from batch to batch (no allocation, and nothing for the log's thread to free).
    // On the log's thread, an ASCII text in which nothing can need masking (see mayRedact() and
    // PersonalValueMask::mayChange()) is written as it came; any other goes through redacted()
    // like every message.
    static void logUtf8(QByteArrayView label, QByteArrayView text, LogType type, Level level,
                        std::source_location location = std::source_location::current());

    // The switched-on categories in stored order, read afresh on every call.
    static QList<LogType> enabledLogTypes();
    // Stores the categories as decimal texts, in the given order.
    static void saveEnabledLogTypes(const QList<LogType>& types);

    // The log file in the application data folder; empty when the system reports none.
    static QString logFilePath();

    // Empties the log file where it is (its place and mode stay; later entries go on into it), in
    // order with the entries handed over before. Neither this nor flush() writes an entry of its
    // own: before the first entry of a run the file is only emptied, so with every category
    // switched off the file stays empty.
    static void truncateLogFile();
    // Waits until every entry handed over so far (from any thread) has reached the file and the
    // system log. Called on the log's own thread it returns at once.
    static void flush();
    // The same, waiting at most until the deadline (an entry being built may take its time);
    // whether everything handed over so far was written by then.
    static bool flush(std::chrono::steady_clock::time_point deadline);
    // Runs the task on the log's own thread once every entry handed over so far has reached the
    // file and the system log, without waiting for it: the file read there holds them all. The
    // task must own what it uses and must not wait for the log (a flush there returns at once).
    static void whenWritten(std::function<void()> task);

    // The text with credentials, e-mail addresses and phone numbers masked: bearer tokens,
    // values of credential-like keys in JSON, form and header text (token, password, secret,
    // key, authorization, e-mail, phone, device token), e-mail addresses, international phone
    // numbers, the user information of any address ("https://user:password@host"), every
    // "tel:" address, and every occurrence of the given secret values. A masked value ends where the
    // value ends (a form value at "&", a quote, a comma, a brace or a blank; a header or text
    // value at a blank, a quote or a comma); the rest of the text is left as it is. A value that
    // is already a placeholder ("<redacted>", "<64 characters>") is left alone. Entries written
    // to the log also have the user's stored e-mail address and phone number masked wherever
    // they appear, in any format (see PersonalValueMask).
    static QString redacted(const QString& text, const QStringList& secrets = {});
    // Whether redacted() (without secret values) may change the ASCII text: false only when the text
    // holds none of the words and signs its patterns start with. Bytes from 0x80 count as
    // letters of no pattern; call it on ASCII text only.
    static bool mayRedact(QByteArrayView asciiText);
    // The same, sifting blocks of at most the given number of places (16, 32 or 64; fewer where
    // the processor lacks the instructions for them): each width gives the same answers.
    static bool mayRedact(QByteArrayView asciiText, int widestBlock);

    static int rawValue(LogType type) { return static_cast<int>(type); }
    static std::optional<LogType> logTypeFromRawValue(int raw);
    static QList<LogType> allLogTypes();

    // Routes Qt's own messages (qDebug, qInfo, qWarning, qCritical, qFatal) into the log under the
    // default category, from any thread, each once. A message raised by the logging itself goes
    // to the standard error instead, so the log never feeds itself. A fatal message is written
    // before the process ends.
    static void installQtMessageHandler();

    // How the shared logger is built. The defaults are the application's; tests replace them.
    struct Configuration {
        QString filePath = logFilePath();
        std::shared_ptr<SystemLogSink> systemLog; // null: syslog
        std::function<QDateTime()> clock;         // null: the system clock
        UserDefaults* defaults = nullptr;         // null: the standard store; must outlive the logger
    };
    // Replaces the shared logger (start-up and tests): entries handed over before the call go to
    // the previous destinations, later ones to the new; returns once the new logger is in place.
    static void configure(Configuration configuration);

    Logger() = delete;
};
