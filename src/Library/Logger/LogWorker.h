#pragma once

#include "Library/Logger/LogRecord.h"
#include "Library/Logger/Logger.h"
#include "Library/Logger/PersonalValueMask.h"

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class LoggerCore;

// The log's own thread. Callers hand over records (a lock, a move into a vector that keeps its
// capacity, received text copied into a buffer that does too, and a wake-up only when the thread
// sleeps and is not gathering a batch); the thread takes everything handed over so far as one
// batch, builds, redacts and caps each message, lays the entries out and writes the batch to the
// file with one write (the system log gets its error entries one by one).
//
// The order of the file is the order of the hand-over. The backlog is bounded: a caller waits
// while kMaxBacklog records are pending, so a flood cannot exhaust memory; the log's own thread
// never waits. The shared instance lives until the end of the process and writes everything
// still pending before it goes.
class LogWorker
{
public:
    static constexpr std::size_t kMaxBacklog = 1 << 16;
    // After a quiet spell the thread waits this long, or for this many records, before it writes.
    static constexpr std::chrono::milliseconds kGatherTime { 2 };
    static constexpr std::size_t kGatherRecords = 512;

    static LogWorker& shared();

    LogWorker(const LogWorker&) = delete;
    LogWorker& operator=(const LogWorker&) = delete;

    void handOver(LogRecord&& record);
    // An entry whose message is the two texts joined, copied into the log's text buffer.
    void handOver(LogRecord&& record, QByteArrayView label, QByteArrayView text);
    // Replaces the destinations after the records handed over so far; waits until it is done.
    void configure(Logger::Configuration configuration);
    // Empties the file after the records handed over so far.
    void truncateFile();
    // Waits until every record handed over so far is written and the file is on disk. On the
    // log's own thread: returns at once.
    void flush();
    // The same, waiting at most until the deadline; whether it was done by then.
    bool flush(std::chrono::steady_clock::time_point deadline);
    // Runs the task on the log's thread after the records handed over so far are written.
    void whenWritten(std::function<void()> task);
    // Whether the destinations exist (configured, or built by the first entry), after the records
    // handed over so far.
    bool hasDestinations();

    // Whether the calling thread is the log's own.
    static bool isLogThread();
    // Whether the log's thread is writing an entry that it raised itself (a message raised then
    // goes to standard error, so that one cannot raise the next for ever).
    static bool isWritingItsOwnMessage();
    // The calling thread's name (Qt's object name when set, otherwise the system's), kept for
    // the life of the process so that a record can point at it.
    static const std::string* currentThreadName();
    // A copy of the text kept for the life of the process (call sites that Qt hands over only
    // for the duration of a message); nullptr stays nullptr.
    static const char* keptText(const char* text);

    // The message as it is written: redacted (with the personal values), then cut to
    // Logger::kMaxEntryMessageBytes of UTF-8 with a note of the bytes left out. A message of
    // which only the start was built counts the bytes after it (bytesAfter) as left out.
    static QByteArray entryText(const QString& message, const PersonalValueMask& personal, qint64 bytesAfter = 0);
    // Whether the UTF-8 message is written exactly as it came: ASCII, within the cap, and holding
    // nothing that redaction or the personal values could mask. Any other message takes entryText().
    static bool writtenAsItCame(QByteArrayView message, const PersonalValueMask& personal);

private:
    LogWorker();
    ~LogWorker();

    void run();
    void process(std::vector<LogRecord>& batch);
    // Writes the messages the log's thread has raised since its batch began (they were queued
    // behind it), so that a flush or a new configuration after that batch includes them.
    void writeOwnMessages();
    void writeEntry(LogRecord& record, QByteArrayView text);
    // Runs the work on the log's thread after everything handed over so far and waits for it,
    // until the deadline when one is given (the work must then own what it uses); whether it ran.
    bool runInOrder(std::function<void()> work,
                    std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);
    void refreshPersonalValues();
    LoggerCore& core(const std::string* threadName);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable progress_; // a batch was written or room was made
    std::vector<LogRecord> pending_;
    QByteArray pendingText_; // the messages of pending entries handed over as bytes
    bool sleeping_ = false;
    bool gathering_ = false; // asleep for at most kGatherTime after the first record of a batch
    bool urgent_ = false;    // a record that a caller waits for is pending
    bool stopping_ = false;
    quint64 handedOver_ = 0;
    quint64 done_ = 0;

    // The log's thread only.
    std::vector<LogRecord> batch_;
    QByteArray batchText_; // the text buffer of batch_ (swapped with pendingText_, capacity kept)
    std::unique_ptr<LoggerCore> core_;
    PersonalValueMask personal_;
    QStringList knownEmails_;
    QStringList knownPhones_;

    std::thread worker_;
};
