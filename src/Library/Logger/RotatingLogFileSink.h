#pragma once

#include <spdlog/sinks/base_sink.h>

#include <QDateTime>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

// The log file destination: appends to one file that only its owner may read or write (0600,
// in a folder it creates 0700), and rotates it before an entry that would take it past the size
// limit, or when the entry's time is past the file's age limit, keeping a fixed number of
// archives ("<name>.1.<ext>" is the newest, 0600 as well). Entries are buffered by append() and
// written by commit() with one write for the run between two rotations.
//
// Linux file systems do not reliably keep a file's creation time, so the sink records the start
// of the current file in a hidden side file next to it; the age limit thus holds across
// restarts. When the sink opens a file that already has content (a new process continuing the
// log), it first writes the relaunch marker.
//
// A file that cannot be opened (no data folder, no permission) drops the entries silently. A
// write that fails because the file may not grow (EFBIG: the process's file size limit; ENOSPC:
// a full disk) stops the file for the rest of the run and tells the stop handler once. The sink
// ignores SIGXFSZ for the process, so that such a write fails instead of ending the process.
//
class RotatingLogFileSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    using Clock = std::function<QDateTime()>;

    RotatingLogFileSink(QString filePath, qint64 maxSize, qint64 maxAgeSeconds, int archivedFiles, Clock clock);
    ~RotatingLogFileSink() override;

    // Lays out the entry and buffers it (rotating first when it is due).
    void append(const spdlog::details::log_msg& msg);
    // Writes what append() buffered.
    void commit();
    // Empties the current file and starts its age anew.
    void truncate();

    // Called once, on the writing thread and with the sink locked, when file logging stops; it
    // gets the reason.
    void setStopHandler(std::function<void(const QString&)> handler);

    // The marker written where a new process starts appending (without its closing line feed).
    static QByteArray appendMarker();
    static QString archivePath(const QString& filePath, int index);
    static QString startTimePath(const QString& filePath);

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override;

private:
    void open();
    void close();
    void rotate();
    bool expired(const QDateTime& now) const;
    void recordStart(const QDateTime& start);
    std::optional<QDateTime> readStart() const;
    void writeRaw(const char* data, size_t size);
    void writeBuffered();

    QString filePath_;
    qint64 maxSize_;
    qint64 maxAgeSeconds_;
    int archivedFiles_;
    Clock clock_;
    int fd_ = -1;
    bool stopped_ = false;
    std::function<void(const QString&)> stopHandler_;
    qint64 size_ = 0;
    QDateTime start_;
    spdlog::memory_buf_t entry_;
    spdlog::memory_buf_t buffered_;
};
