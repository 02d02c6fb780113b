#include "Library/Logger/LogWorker.h"

#include "Library/Logger/LoggerCore.h"
#include "Platform/Core/Keychain.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstring>

#include <set>

#include <pthread.h>

namespace {

// The keychain items that hold the user's own e-mail address and phone number.
constexpr const char* kUserEmailItem = "kUserEmailKey";
constexpr const char* kPhoneItem = "kPhoneKey";
// Values the user had earlier in this run stay masked (an entry may be written after a logout
// removed them); a few suffice.
constexpr qsizetype kRememberedValues = 4;

// Set on the log's thread: the logging itself must not log (see Logger.cpp).
thread_local bool onLogThread = false;
thread_local bool writingOwnMessage = false;

// The text buffers keep their memory from one batch to the next. A flood's backlog may grow them
// far beyond this size: they keep it while batches fill a quarter of it, and give it back after.
constexpr qsizetype kKeptTextCapacity = 1024 * 1024;

// Redaction runs on this much more than the kept part of a long message.
constexpr qsizetype kRedactionMargin = Logger::kRedactedPastCutBytes;

qint64 utf8Size(QStringView text)
{
    qint64 bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            bytes += 1;
        } else if (u < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(u)) {
            bytes += 4; // with the low surrogate that follows, which adds nothing
        } else if (QChar::isLowSurrogate(u)) {
            bytes += 0;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

// The number of UTF-16 units of the text's start whose UTF-8 fits into the bytes, without
// splitting a surrogate pair.
qsizetype prefixFitting(QStringView text, qint64 bytes)
{
    qint64 used = 0;
    qsizetype index = 0;
    while (index < text.size()) {
        const char16_t u = text[index].unicode();
        const bool pair = QChar::isHighSurrogate(u) && index + 1 < text.size();
        const qint64 size = u < 0x80 ? 1 : u < 0x800 ? 2 : pair ? 4 : 3;
        if (used + size > bytes) {
            break;
        }
        used += size;
        index += pair ? 2 : 1;
    }
    return index;
}

bool isAscii(QByteArrayView text)
{
    const char* data = text.data();
    const qsizetype size = text.size();
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word = 0;
        std::memcpy(&word, data + i, sizeof word);
        if (word & 0x8080'8080'8080'8080ull) {
            return false;
        }
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

void remember(QStringList& values, const std::optional<QString>& value)
{
    if (!value || value->trimmed().isEmpty() || values.contains(*value)) {
        return;
    }
    values.prepend(*value);
    while (values.size() > kRememberedValues) {
        values.removeLast();
    }
}

} // namespace

bool LogWorker::isLogThread()
{
    return onLogThread;
}

bool LogWorker::isWritingItsOwnMessage()
{
    return writingOwnMessage;
}

namespace {

// Thread names and Qt's call sites: few, and kept for the process (never destroyed, so the log's
// thread may use them while the process ends).
std::mutex keptTextsMutex;
std::set<std::string>& keptTexts()
{
    static auto* texts = new std::set<std::string>();
    return *texts;
}

} // namespace

const char* LogWorker::keptText(const char* text)
{
    if (text == nullptr) {
        return nullptr;
    }
    std::lock_guard lock(keptTextsMutex);
    return keptTexts().insert(std::string(text)).first->c_str();
}

const std::string* LogWorker::currentThreadName()
{
    // A thread asks Qt for its name on every call (it may be renamed) and the system once.
    thread_local QString qtName;
    thread_local const std::string* interned = nullptr;

    QThread* thread = QThread::currentThread();
    const QString name = thread != nullptr ? thread->objectName() : QString();
    if (interned != nullptr && name == qtName) {
        return interned;
    }
    std::string text;
    if (!name.isEmpty()) {
        text = name.toStdString();
    } else {
        char systemName[64] = {};
        if (pthread_getname_np(pthread_self(), systemName, sizeof systemName) == 0 && systemName[0] != '\0') {
            text = systemName;
        } else {
            text = "thread";
        }
    }
    qtName = name;
    std::lock_guard lock(keptTextsMutex);
    interned = &*keptTexts().insert(std::move(text)).first;
    return interned;
}

LogWorker& LogWorker::shared()
{
    static LogWorker worker;
    return worker;
}

LogWorker::LogWorker()
{
    // What the log's thread uses at the end of the process must be destroyed after this
    // object: objects with static storage made now are.
    Logger::redacted(QStringLiteral("warm-up"));
    Keychain::sharedPointer();
    worker_ = std::thread([this] { run(); });
}

LogWorker::~LogWorker()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join(); // the thread writes what is pending first
    }
}

void LogWorker::handOver(LogRecord&& record)
{
    handOver(std::move(record), {}, {});
}

void LogWorker::handOver(LogRecord&& record, QByteArrayView label, QByteArrayView text)
{
    bool wake = false;
    {
        std::unique_lock lock(mutex_);
        if (pending_.size() >= kMaxBacklog && !onLogThread) {
            progress_.wait(lock, [this] { return pending_.size() < kMaxBacklog || stopping_; });
        }
        // The log's own messages take no place in the count that flushes wait on: they may be
        // written ahead of their turn (see writeOwnMessages).
        if (!record.raisedByTheLog) {
            ++handedOver_;
        }
        if (!label.isNull() || !text.isNull()) {
            record.textOffset = pendingText_.size();
            record.textSize = label.size() + text.size();
            pendingText_.append(label).append(text);
        }
        pending_.push_back(std::move(record));
        // While the thread gathers a batch, the records up to a full one need no wake-up.
        wake = sleeping_ && (!gathering_ || pending_.size() >= kGatherRecords);
    }
    if (wake) {
        wake_.notify_one();
    }
}

bool LogWorker::runInOrder(std::function<void()> work, std::optional<std::chrono::steady_clock::time_point> deadline)
{
    if (onLogThread) {
        work();
        return true;
    }
    const auto waitFor = [this, &deadline](std::unique_lock<std::mutex>& lock, auto condition) {
        if (deadline) {
            return progress_.wait_until(lock, *deadline, condition);
        }
        progress_.wait(lock, condition);
        return true;
    };
    LogRecord record;
    record.work = std::move(work);
    std::unique_lock lock(mutex_);
    if (pending_.size() >= kMaxBacklog
        && !waitFor(lock, [this] { return pending_.size() < kMaxBacklog || stopping_; })) {
        return false;
    }
    pending_.push_back(std::move(record));
    const quint64 ticket = ++handedOver_;
    urgent_ = true; // a caller waits for it
    if (sleeping_) {
        wake_.notify_one();
    }
    return waitFor(lock, [this, ticket] { return done_ >= ticket; });
}

void LogWorker::configure(Logger::Configuration configuration)
{
    const std::string* threadName = currentThreadName();
    runInOrder([this, &configuration, threadName] {
        core_.reset(); // writes what it holds and closes the file before the new one opens it
        core_ = std::make_unique<LoggerCore>(std::move(configuration), *threadName);
    });
}

void LogWorker::truncateFile()
{
    LogRecord record;
    record.work = [this] {
        if (core_) {
            core_->truncateFile();
            return;
        }
        // Nothing has been logged in this run: the file is emptied where it is, without opening
        // the destination, which would write the relaunch marker and the first entry into it.
        const QString path = Logger::Configuration {}.filePath;
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            QFile::resize(path, 0);
        }
    };
    handOver(std::move(record));
}

void LogWorker::flush()
{
    if (onLogThread) {
        return;
    }
    runInOrder([this] {
        if (core_) {
            core_->sync();
        }
    });
}

bool LogWorker::flush(std::chrono::steady_clock::time_point deadline)
{
    if (onLogThread) {
        return true;
    }
    return runInOrder(
        [this] {
            if (core_) {
                core_->sync();
            }
        },
        deadline);
}

void LogWorker::whenWritten(std::function<void()> task)
{
    LogRecord record;
    record.work = std::move(task); // run after the entries before it are committed (process())
    handOver(std::move(record));
}

bool LogWorker::hasDestinations()
{
    bool exists = false;
    runInOrder([this, &exists] { exists = core_ != nullptr; });
    return exists;
}

LoggerCore& LogWorker::core(const std::string* threadName)
{
    if (!core_) {
        core_ = std::make_unique<LoggerCore>(Logger::Configuration {},
                                             threadName ? std::string_view(*threadName) : std::string_view());
    }
    return *core_;
}

void LogWorker::run()
{
    onLogThread = true;
    pthread_setname_np(pthread_self(), "VYX.logger");
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (pending_.empty()) {
                if (stopping_) {
                    break;
                }
                sleeping_ = true;
                wake_.wait(lock, [this] { return !pending_.empty() || stopping_; });
                if (pending_.empty()) {
                    sleeping_ = false;
                    break;
                }
                // The first record after a quiet spell: in a flood (the feed's traffic) more follow
                // at once. Gathering them for a moment makes a burst cost one wake-up and one write
                // per batch instead of per record; a caller that waits (a flush) ends it.
                gathering_ = true;
                wake_.wait_for(lock, kGatherTime,
                               [this] { return urgent_ || stopping_ || pending_.size() >= kGatherRecords; });
                gathering_ = false;
                sleeping_ = false;
            }
            urgent_ = false;
            // The callers go on with the emptied vector and text of the previous batch, capacity kept.
            batch_.swap(pending_);
            batchText_.swap(pendingText_);
        }
        progress_.notify_all();
        process(batch_);
        const auto count = std::count_if(batch_.begin(), batch_.end(),
                                         [](const LogRecord& record) { return !record.raisedByTheLog; });
        batch_.clear();
        if (batchText_.capacity() > kKeptTextCapacity && batchText_.size() < batchText_.capacity() / 4) {
            batchText_ = QByteArray();
        } else {
            batchText_.resize(0);
        }
        {
            std::lock_guard lock(mutex_);
            done_ += quint64(count);
        }
        progress_.notify_all();
    }
    core_.reset();
}

void LogWorker::refreshPersonalValues()
{
    const std::shared_ptr<Keychain> keychain = Keychain::sharedPointer();
    const QStringList emails = knownEmails_;
    const QStringList phones = knownPhones_;
    remember(knownEmails_, keychain->get(QString::fromLatin1(kUserEmailItem)));
    remember(knownPhones_, keychain->get(QString::fromLatin1(kPhoneItem)));
    if (emails != knownEmails_ || phones != knownPhones_) {
        personal_.setValues(knownEmails_, knownPhones_);
    }
}

void LogWorker::process(std::vector<LogRecord>& batch)
{
    refreshPersonalValues();
    for (LogRecord& record : batch) {
        if (record.work) {
            writeOwnMessages();
            if (core_) {
                core_->commit();
            }
            record.work();
            continue;
        }
        writeEntry(record, batchText_);
    }
    if (core_) {
        core_->commit();
    }
}

void LogWorker::writeEntry(LogRecord& record, QByteArrayView text)
{
    writingOwnMessage = record.raisedByTheLog;
    if (record.textOffset >= 0) {
        const QByteArrayView message = text.sliced(record.textOffset, record.textSize);
        if (writtenAsItCame(message, personal_)) {
            core(record.threadName).write(record, message);
        } else {
            core(record.threadName).write(record, entryText(QString::fromUtf8(message), personal_));
        }
        writingOwnMessage = false;
        return;
    }
    const Logger::MessageStart start = record.builder ? record.builder()
                                                      : Logger::MessageStart { std::move(record.message), 0 };
    core(record.threadName).write(record, entryText(start.text, personal_, start.bytesAfter));
    writingOwnMessage = false;
}

void LogWorker::writeOwnMessages()
{
    std::vector<LogRecord> own;
    {
        std::lock_guard lock(mutex_);
        const auto firstOther = std::stable_partition(pending_.begin(), pending_.end(),
                                                      [](const LogRecord& record) { return record.raisedByTheLog; });
        own.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstOther));
        pending_.erase(pending_.begin(), firstOther);
    }
    for (LogRecord& record : own) {
        writeEntry(record, {}); // Qt's messages: never text of the buffer
    }
}

bool LogWorker::writtenAsItCame(QByteArrayView message, const PersonalValueMask& personal)
{
    return message.size() <= Logger::kMaxEntryMessageBytes && isAscii(message) && !Logger::mayRedact(message)
        && !personal.mayChange(message);
}

QByteArray LogWorker::entryText(const QString& message, const PersonalValueMask& personal, qint64 bytesAfter)
{
    const qint64 limit = Logger::kMaxEntryMessageBytes;
    // Every UTF-16 unit is at most three bytes: short messages need no counting.
    if (message.size() * 3 <= limit && bytesAfter == 0) {
        QString text = message;
        personal.apply(text);
        return Logger::redacted(text).toUtf8();
    }
    // Redact only what can be kept (plus a margin), and count the rest as it is.
    const qsizetype considered = std::min(message.size(), qsizetype(limit + kRedactionMargin));
    qint64 leftOut = bytesAfter + utf8Size(QStringView(message).sliced(considered));
    QString text = message.first(considered);
    personal.apply(text);
    text = Logger::redacted(text);
    const qsizetype kept = prefixFitting(text, limit);
    leftOut += utf8Size(QStringView(text).sliced(kept));
    if (leftOut == 0) {
        return text.toUtf8();
    }
    QByteArray result = QStringView(text).first(kept).toUtf8();
    result += " \xE2\x80\xA6 [" + QByteArray::number(leftOut) + " bytes left out]";
    return result;
}
