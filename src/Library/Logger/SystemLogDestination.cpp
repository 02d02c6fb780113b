/*
 * Turns each spdlog message into formatted UTF-8 text and a severity, and passes both to the
 * shared sink, which must not be null.
 */
#include "Library/Logger/SystemLogDestination.h"

#include "Library/Logger/SystemLogSink.h"

SystemLogDestination::SystemLogDestination(std::shared_ptr<SystemLogSink> systemSink)
    : sink_(std::move(systemSink))
{
}

void SystemLogDestination::sink_it_(const spdlog::details::log_msg& msg)
{
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    // Error is the starting value, so err and critical both keep it; trace counts as debug.
    SystemLogSink::Severity severity = SystemLogSink::Severity::error;
    if (msg.level <= spdlog::level::debug) {
        severity = SystemLogSink::Severity::debug;
    } else if (msg.level == spdlog::level::info) {
        severity = SystemLogSink::Severity::info;
    } else if (msg.level == spdlog::level::warn) {
        severity = SystemLogSink::Severity::warning;
    }
    sink_->write(severity, QString::fromUtf8(formatted.data(), qsizetype(formatted.size())));
}
