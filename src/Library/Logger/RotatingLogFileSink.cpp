/*
 * Keeps one log file open for appending and tracks its length and start time in size_ and start_,
 * so the limits are checked without asking the file system. append() formats into entry_, rotates
 * if the entry would break a limit, and collects bytes in buffered_; commit() and flush_() push
 * those bytes out through writeBuffered() and writeRaw(). The private helpers take no lock
 * themselves, so callers outside the constructor and destructor must hold mutex_. Once writeRaw()
 * meets a full disk or the file size limit, stopped_ keeps open() from bringing the file back.
 */
#include "Library/Logger/RotatingLogFileSink.h"

#include "Platform/Core/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

QByteArray repeated(const char* piece, int times)
{
    QByteArray result;
    for (int i = 0; i < times; ++i) {
        result.append(piece);
    }
    return result;
}

} // namespace

RotatingLogFileSink::RotatingLogFileSink(QString filePath, qint64 maxSize, qint64 maxAgeSeconds, int archivedFiles,
                                         Clock clock)
    : filePath_(std::move(filePath))
    , maxSize_(maxSize)
    , maxAgeSeconds_(maxAgeSeconds)
    , archivedFiles_(archivedFiles)
    , clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
{
    // Past the file size limit a write fails with EFBIG (handled below) instead of the signal
    // ending the process.
    static const bool ignoringFileSizeSignal = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
    (void)ignoringFileSizeSignal;
    // Comes first because the checks below need the size_ and start_ that open() fills in.
    open();
    if (fd_ >= 0 && size_ > 0) {
        const QByteArray marker = appendMarker() + '\n';
        // A file that is too old, or has no room for the marker, is archived instead; the fresh
        // file then starts without a marker.
        if (size_ + marker.size() > maxSize_ || expired(clock_())) {
            rotate();
        } else {
            writeRaw(marker.constData(), size_t(marker.size()));
        }
    }
}

RotatingLogFileSink::~RotatingLogFileSink()
{
    close();
}

QByteArray RotatingLogFileSink::appendMarker()
{
    // "\n", twelve times U+25B6 U+FE0E, " Relaunched App ", twelve times U+25C0 U+FE0E.
    return QByteArray("\n") + repeated("\xE2\x96\xB6\xEF\xB8\x8E", 12) + QByteArray(" Relaunched App ")
        + repeated("\xE2\x97\x80\xEF\xB8\x8E", 12);
}

QString RotatingLogFileSink::archivePath(const QString& filePath, int index)
{
    // The index goes before the last suffix: "app.log" with index 2 gives "app.2.log", "a.b.log"
    // gives "a.b.2.log", and "app" gives "app.2".
    const QFileInfo info(filePath);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    QString name = stem + QLatin1Char('.') + QString::number(index);
    if (!suffix.isEmpty()) {
        name += QLatin1Char('.') + suffix;
    }
    return info.dir().filePath(name);
}

QString RotatingLogFileSink::startTimePath(const QString& filePath)
{
    const QFileInfo info(filePath);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".start"));
}

void RotatingLogFileSink::setStopHandler(std::function<void(const QString&)> handler)
{
    std::lock_guard lock(mutex_);
    stopHandler_ = std::move(handler);
}

void RotatingLogFileSink::open()
{
    // rotate() also ends here, so the stopped_ check is what keeps a stopped sink from creating a
    // new file.
    if (filePath_.isEmpty() || stopped_) {
        return;
    }
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QFileInfo::exists(folder)) {
        PrivateFiles::makeFolder(folder);
    }
    const QByteArray path = QFile::encodeName(filePath_);
    fd_ = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (fd_ < 0) {
        return;
    }
    // A file left by an earlier version may be more open than it should be.
    ::fchmod(fd_, kOwnerOnly);
    struct stat status {
    };
    size_ = ::fstat(fd_, &status) == 0 ? qint64(status.st_size) : 0;

    // The recorded time counts only for a file with content. A new or emptied file starts its age
    // now, even when the side file of its predecessor is still there.
    const auto recorded = readStart();
    if (size_ > 0 && recorded) {
        start_ = *recorded;
    } else {
        recordStart(clock_());
    }
}

void RotatingLogFileSink::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void RotatingLogFileSink::rotate()
{
    // Works from the oldest archive down so that each target is free before its source moves. With
    // two archives, "app.2.log" is removed, "app.1.log" becomes "app.2.log" and "app.log" becomes
    // "app.1.log"; open() then creates an empty file and records its start.
    close();
    for (int index = archivedFiles_; index >= 1; --index) {
        const QString target = archivePath(filePath_, index);
        const QString source = index == 1 ? filePath_ : archivePath(filePath_, index - 1);
        QFile::remove(target);
        if (QFile::exists(source)) {
            std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData());
        }
    }
    // With no archives the loop does not run, so the full file is simply deleted.
    if (archivedFiles_ < 1) {
        QFile::remove(filePath_);
    }
    open();
}

bool RotatingLogFileSink::expired(const QDateTime& now) const
{
    // An age exactly at the limit is still accepted, and without a valid start the file does not
    // expire.
    return start_.isValid() && start_.secsTo(now) > maxAgeSeconds_;
}

void RotatingLogFileSink::recordStart(const QDateTime& start)
{
    start_ = start;
    // QSaveFile replaces the side file only on commit(), so an interrupted write leaves the
    // earlier time readable.
    QSaveFile file(startTimePath(filePath_));
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(QByteArray::number(start.toMSecsSinceEpoch()));
        file.commit();
    }
}

std::optional<QDateTime> RotatingLogFileSink::readStart() const
{
    QFile file(startTimePath(filePath_));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 millis = file.readAll().trimmed().toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC);
}

void RotatingLogFileSink::writeRaw(const char* data, size_t size)
{
    // write() may take only part of the data, so the loop advances by what was written and counts
    // it in size_. A signal interruption retries the same bytes.
    while (size > 0 && fd_ >= 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            const int error = errno;
            if (error == EINTR) {
                continue;
            }
            if (error == EFBIG || error == ENOSPC) {
                // The file is closed and marked stopped before the handler runs. The handler must
                // not call append(), commit() or truncate() here, as they would wait for the
                // mutex_ its own thread holds.
                close();
                stopped_ = true;
                if (stopHandler_) {
                    stopHandler_(QStringLiteral("File logging stopped for this run: %1 cannot grow (%2)")
                                     .arg(filePath_,
                                          error == EFBIG ? QStringLiteral("file size limit reached")
                                                         : QStringLiteral("no space left on the disk")));
                }
            }
            // Other errors drop the rest of this data but leave the file open for later entries.
            return;
        }
        data += written;
        size -= size_t(written);
        size_ += written;
    }
}

void RotatingLogFileSink::sink_it_(const spdlog::details::log_msg& msg)
{
    append(msg);
    commit();
}

void RotatingLogFileSink::append(const spdlog::details::log_msg& msg)
{
    std::lock_guard lock(mutex_);
    if (fd_ < 0 || !should_log(msg.level)) {
        return;
    }
    entry_.clear();
    formatter_->format(msg, entry_);
    // Buffered bytes are not in size_ yet but will land in this file. With a limit of 100, 60
    // written, 30 buffered and a 20 byte entry give 110, so the file rotates.
    const qint64 fileSize = size_ + qint64(buffered_.size());
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(msg.time.time_since_epoch()).count();
    // An empty file is not rotated, so an entry larger than the limit still gets written and no
    // empty archive appears. Age is judged by the entry's own time, not by clock_.
    if (fileSize > 0
        && (fileSize + qint64(entry_.size()) > maxSize_
            || expired(QDateTime::fromMSecsSinceEpoch(qint64(millis), Qt::UTC)))) {
        // The buffered entries belong to the old file, so they must be written before it is
        // renamed.
        writeBuffered();
        rotate();
    }
    buffered_.append(entry_.data(), entry_.data() + entry_.size());
    // A large batch goes out in pieces rather than as one huge buffer.
    if (buffered_.size() >= 1024 * 1024) {
        writeBuffered();
    }
}

void RotatingLogFileSink::commit()
{
    std::lock_guard lock(mutex_);
    writeBuffered();
}

void RotatingLogFileSink::writeBuffered()
{
    // The buffer is emptied even if the write failed; those entries are not tried again.
    writeRaw(buffered_.data(), buffered_.size());
    buffered_.clear();
    if (buffered_.capacity() > 4 * 1024 * 1024) {
        buffered_ = spdlog::memory_buf_t {}; // a burst's buffer is not kept
    }
}

void RotatingLogFileSink::flush_()
{
    // base_sink calls this with mutex_ already held.
    writeBuffered();
    if (fd_ >= 0) {
        ::fdatasync(fd_);
    }
}

void RotatingLogFileSink::truncate()
{
    std::lock_guard lock(mutex_);
    // Pending entries go too, otherwise they would reappear in the emptied file.
    buffered_.clear();
    if (fd_ < 0) {
        return;
    }
    if (::ftruncate(fd_, 0) == 0) {
        size_ = 0;
        recordStart(clock_());
    }
}
