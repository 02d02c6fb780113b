#include "Library/Logger/LoggerCore.h"

#include "Library/Logger/LogEntryFormatter.h"
#include "Library/Logger/LogRecord.h"
#include "Library/Logger/RotatingLogFileSink.h"
#include "Library/Logger/SyslogSink.h"
#include "Library/Logger/SystemLogDestination.h"
#include "Platform/Core/Bundle.h"

#include <QCoreApplication>
#include <QSysInfo>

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

spdlog::log_clock::time_point timePoint(qint64 millis)
{
    return spdlog::log_clock::time_point(std::chrono::milliseconds(millis));
}

} // namespace

LoggerCore::LoggerCore(Logger::Configuration configuration, std::string_view threadName)
    : clock_(configuration.clock ? std::move(configuration.clock)
                                 : std::function<QDateTime()>([] { return QDateTime::currentDateTimeUtc(); }))
{
    auto systemSink = configuration.systemLog ? std::move(configuration.systemLog)
                                              : std::make_shared<SyslogSink>(QCoreApplication::applicationName());
    systemLog_ = std::make_shared<SystemLogDestination>(systemSink);
    systemLog_->set_level(spdlog::level::err);
    systemLog_->set_formatter(std::make_unique<LogEntryFormatter>());

    file_ = std::make_shared<RotatingLogFileSink>(configuration.filePath, Logger::kMaxFileSize,
                                                  Logger::kMaxFileAgeSeconds, Logger::kArchivedFiles, clock_);
    file_->set_level(spdlog::level::debug);
    file_->set_formatter(std::make_unique<LogEntryFormatter>());
    file_->setStopHandler(
        [systemSink](const QString& reason) { systemSink->write(SystemLogSink::Severity::error, reason); });

    writeApplicationDetails(threadName);
}

LoggerCore::~LoggerCore()
{
    sync();
}

void LoggerCore::write(const LogRecord& record, QByteArrayView message)
{
    const auto level = toSpdlog(record.level);
    const bool toSystemLog = systemLog_->should_log(level);
    const bool toFile = file_->should_log(level);
    if (!toSystemLog && !toFile) {
        return;
    }
    // The logger-name slot carries the calling thread's name (see LogEntryFormatter).
    const std::string_view threadName = record.threadName ? std::string_view(*record.threadName) : std::string_view();
    const spdlog::details::log_msg entry(timePoint(record.timeMs),
                                         spdlog::source_loc { record.file, record.line, record.function },
                                         spdlog::string_view_t(threadName.data(), threadName.size()), level,
                                         spdlog::string_view_t(message.data(), size_t(message.size())));
    if (toSystemLog) {
        systemLog_->log(entry);
    }
    if (toFile) {
        file_->append(entry);
    }
}

void LoggerCore::commit()
{
    file_->commit();
}

void LoggerCore::truncateFile()
{
    file_->truncate();
}

void LoggerCore::sync()
{
    file_->commit();
    file_->flush();
}

QString LoggerCore::applicationVersion()
{
    std::optional<QString> version;
    try {
        version = Bundle::main().optionalString(QStringLiteral("CFBundleShortVersionString"));
    } catch (const Bundle::LoadError&) {
        // A configuration that cannot be read names no version; the application's stands in.
    }
    return version && !version->isEmpty() ? *version : QCoreApplication::applicationVersion();
}

void LoggerCore::writeApplicationDetails(std::string_view threadName)
{
    const QString details = QStringLiteral("%1 %2 (pid %3) on %4, Qt %5")
                                .arg(QCoreApplication::applicationName(), applicationVersion())
                                .arg(QCoreApplication::applicationPid())
                                .arg(QSysInfo::prettyProductName(), QString::fromLatin1(qVersion()));
    const QByteArray text = details.toUtf8();
    const spdlog::details::log_msg entry(
        timePoint(clock_().toMSecsSinceEpoch()), spdlog::source_loc { __FILE__, __LINE__, "writeApplicationDetails" },
        spdlog::string_view_t(threadName.data(), threadName.size()), spdlog::level::info,
        spdlog::string_view_t(text.constData(), size_t(text.size())));
    // The details go to every destination, whatever its minimum severity.
    systemLog_->set_level(spdlog::level::info);
    systemLog_->log(entry);
    systemLog_->set_level(spdlog::level::err);
    file_->append(entry);
    file_->commit();
}
