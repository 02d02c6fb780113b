#include "Library/Logger/LoggerCore.h"

#include "Library/Logger/LogEntryFormatter.h"
#include "Library/Logger/RotatingLogFileSink.h"
#include "Library/Logger/SyslogSink.h"
#include "Library/Logger/SystemLogDestination.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QThread>

#include <spdlog/details/log_msg_buffer.h>

#include <pthread.h>

namespace {

spdlog::level::level_enum toSpdlog(Logger::Level level)
{
    switch (level) {
    case Logger::Level::verbose: return spdlog::level::trace;
    case Logger::Level::debug: return spdlog::level::debug;
    case Logger::Level::info: return spdlog::level::info;
    case Logger::Level::warning: return spdlog::level::warn;
    case Logger::Level::error: return spdlog::level::err;
    }
    return spdlog::level::off;
}

// The calling thread's name: Qt's object name when set, otherwise the system's.
std::string currentThreadName()
{
    if (QThread* thread = QThread::currentThread(); thread != nullptr && !thread->objectName().isEmpty()) {
        return thread->objectName().toStdString();
    }
    // Asking the system costs a call into the kernel; a thread is named once, when it starts.
    thread_local const std::string systemName = [] {
        char name[64] = {};
        if (pthread_getname_np(pthread_self(), name, sizeof name) == 0 && name[0] != '\0') {
            return std::string(name);
        }
        return std::string("thread");
    }();
    return systemName;
}

} // namespace

LoggerCore::LoggerCore(Logger::Configuration configuration)
    : clock_(configuration.clock ? std::move(configuration.clock)
                                 : std::function<QDateTime()>([] { return QDateTime::currentDateTimeUtc(); }))
    , defaults_(configuration.defaults ? configuration.defaults : &UserDefaults::standard())
{
    auto systemSink = configuration.systemLog ? std::move(configuration.systemLog)
                                              : std::make_shared<SyslogSink>(QCoreApplication::applicationName());
    systemLog_ = std::make_shared<SystemLogDestination>(std::move(systemSink));
    systemLog_->set_level(spdlog::level::err);
    systemLog_->set_formatter(std::make_unique<LogEntryFormatter>());

    file_ = std::make_shared<RotatingLogFileSink>(configuration.filePath, Logger::kMaxFileSize,
                                                  Logger::kMaxFileAgeSeconds, Logger::kArchivedFiles, clock_);
    file_->set_level(spdlog::level::debug);
    file_->set_formatter(std::make_unique<LogEntryFormatter>());

    writeApplicationDetails();
}

LoggerCore::~LoggerCore()
{
    flush();
}

void LoggerCore::write(Logger::Level level, const QString& message, const char* file, int line, const char* function)
{
    const auto spdLevel = toSpdlog(level);
    const bool toSystemLog = systemLog_->should_log(spdLevel);
    const bool toFile = file_->should_log(spdLevel);
    if (!toSystemLog && !toFile) {
        return;
    }
    const std::string threadName = currentThreadName();
    const QByteArray text = message.toUtf8();
    const auto time = spdlog::log_clock::time_point(std::chrono::milliseconds(clock_().toMSecsSinceEpoch()));
    // The logger-name slot carries the calling thread's name (see LogEntryFormatter).
    const spdlog::details::log_msg entry(time, spdlog::source_loc { file, line, function }, threadName, spdLevel,
                                         spdlog::string_view_t(text.constData(), size_t(text.size())));
    if (toSystemLog) {
        systemLog_->log(entry);
    }
    if (toFile) {
        auto owned = std::make_shared<spdlog::details::log_msg_buffer>(entry);
        fileQueue_.async([sink = file_, owned] { sink->log(*owned); });
    }
}

void LoggerCore::truncateFile()
{
    fileQueue_.async([sink = file_] { sink->truncate(); });
}

void LoggerCore::flush()
{
    fileQueue_.drain();
    file_->flush();
}

void LoggerCore::writeApplicationDetails()
{
    const QString details = QStringLiteral("%1 %2 (pid %3) on %4, Qt %5")
                                .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                                .arg(QCoreApplication::applicationPid())
                                .arg(QSysInfo::prettyProductName(), QString::fromLatin1(qVersion()));
    const std::string threadName = currentThreadName();
    const QByteArray text = details.toUtf8();
    const auto time = spdlog::log_clock::time_point(std::chrono::milliseconds(clock_().toMSecsSinceEpoch()));
    const spdlog::details::log_msg entry(time, spdlog::source_loc { __FILE__, __LINE__, "writeApplicationDetails" },
                                         threadName, spdlog::level::info,
                                         spdlog::string_view_t(text.constData(), size_t(text.size())));
    // The details go to every destination, whatever its minimum severity.
    systemLog_->set_level(spdlog::level::info);
    systemLog_->log(entry);
    systemLog_->set_level(spdlog::level::err);
    file_->log(entry);
}
