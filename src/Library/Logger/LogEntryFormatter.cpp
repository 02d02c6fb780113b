#include "Library/Logger/LogEntryFormatter.h"

#include <QDateTime>

#include <chrono>

namespace {

std::string_view severityName(spdlog::level::level_enum level)
{
    switch (level) {
    case spdlog::level::trace: return "Verbose";
    case spdlog::level::debug: return "Debug";
    case spdlog::level::info: return "Info";
    case spdlog::level::warn: return "Warning";
    case spdlog::level::err: return "Error";
    case spdlog::level::critical: return "Severe";
    default: return "None";
    }
}

void append(spdlog::memory_buf_t& dest, std::string_view text)
{
    dest.append(text.data(), text.data() + text.size());
}

// The file name of a path.
std::string_view baseName(const char* path)
{
    if (path == nullptr) {
        return {};
    }
    std::string_view view(path);
    const auto slash = view.find_last_of('/');
    return slash == std::string_view::npos ? view : view.substr(slash + 1);
}

} // namespace

std::string_view LogEntryFormatter::prefix(spdlog::level::level_enum level)
{
    switch (level) {
    case spdlog::level::trace: return "\n \xF0\x9F\x94\xB9 ";        // U+1F539
    case spdlog::level::debug: return "\n \xF0\x9F\x94\xB8 ";        // U+1F538
    case spdlog::level::info: return "\n \xE2\x84\xB9\xEF\xB8\x8F "; // U+2139 U+FE0F
    case spdlog::level::warn: return "\n \xE2\x9A\xA0\xEF\xB8\x8F "; // U+26A0 U+FE0F
    case spdlog::level::err: return "\n \xE2\x9D\x8C ";              // U+274C
    default: return {};
    }
}

void LogEntryFormatter::format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest)
{
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(msg.time.time_since_epoch()).count();
    const qint64 minute = millis >= 0 ? millis / 60000 : (millis - 59999) / 60000;
    if (minute != offsetMinute_) {
        offsetMinute_ = minute;
        offsetSeconds_ = QDateTime::fromMSecsSinceEpoch(minute * 60000).offsetFromUtc();
    }
    // The date to the second changes once a second: only the milliseconds are new per entry.
    const qint64 second = millis >= 0 ? millis / 1000 : (millis - 999) / 1000;
    if (second != dateSecond_ || minute != dateMinute_) {
        dateSecond_ = second;
        dateMinute_ = minute;
        date_ = QDateTime::fromMSecsSinceEpoch(second * 1000, Qt::OffsetFromUTC, offsetSeconds_)
                    .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    .toUtf8();
    }
    const int milliseconds = int(millis - second * 1000);
    const char fraction[4] = { '.', char('0' + milliseconds / 100), char('0' + milliseconds / 10 % 10),
                               char('0' + milliseconds % 10) };
    append(dest, std::string_view(date_.constData(), size_t(date_.size())));
    append(dest, std::string_view(fraction, sizeof fraction));
    append(dest, " [");
    append(dest, severityName(msg.level));
    append(dest, "] [");
    append(dest, std::string_view(msg.logger_name.data(), msg.logger_name.size()));
    append(dest, "] [");
    append(dest, baseName(msg.source.filename));
    append(dest, ":");
    const std::string line = std::to_string(msg.source.line);
    append(dest, line);
    append(dest, "] ");
    if (msg.source.funcname != nullptr) {
        append(dest, msg.source.funcname);
    }
    append(dest, " >");
    append(dest, prefix(msg.level));
    append(dest, std::string_view(msg.payload.data(), msg.payload.size()));
    append(dest, "\n");
}

std::unique_ptr<spdlog::formatter> LogEntryFormatter::clone() const
{
    return std::make_unique<LogEntryFormatter>();
}
