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

// The escape of the character that starts at `text[at]` when it would break the message's line
// or is another control character: C0 controls and DEL, C1 controls (U+0080 to U+009F: U+0085 is a
// line break to some readers), U+2028 and U+2029. Empty for any other character. Its length in
// bytes in `length`.
std::string_view escapeAt(std::string_view text, std::size_t at, std::size_t& length, char (&buffer)[6])
{
    const auto byte = static_cast<unsigned char>(text[at]);
    unsigned int code = 0;
    if (byte < 0x20 || byte == 0x7F) {
        length = 1;
        switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: code = byte;
        }
    } else if (byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80
               && static_cast<unsigned char>(text[at + 1]) <= 0x9F) {
        length = 2;
        code = static_cast<unsigned char>(text[at + 1]);
    } else if (byte == 0xE2 && at + 2 < text.size() && text[at + 1] == '\x80'
               && (text[at + 2] == '\xA8' || text[at + 2] == '\xA9')) {
        length = 3;
        code = text[at + 2] == '\xA8' ? 0x2028 : 0x2029;
    } else {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    buffer[0] = '\\';
    buffer[1] = 'u';
    for (int i = 0; i < 4; ++i) {
        buffer[2 + i] = kHex[(code >> (12 - 4 * i)) & 0xF];
    }
    return std::string_view(buffer, 6);
}

// The message on one line: every character escapeAt() names written as its escape, the rest as
// it is. A backslash stays as it is, so that the application's own texts (JSON among them) read
// as they always did.
void appendOnOneLine(spdlog::memory_buf_t& dest, std::string_view message)
{
    std::size_t from = 0; // the start of the run not yet written
    for (std::size_t at = 0; at < message.size();) {
        const auto byte = static_cast<unsigned char>(message[at]);
        if (byte >= 0x20 && byte != 0x7F && byte != 0xC2 && byte != 0xE2) {
            ++at;
            continue;
        }
        std::size_t length = 1;
        char buffer[6];
        const std::string_view escape = escapeAt(message, at, length, buffer);
        if (escape.empty()) {
            ++at;
            continue;
        }
        append(dest, message.substr(from, at - from));
        append(dest, escape);
        at += length;
        from = at;
    }
    append(dest, message.substr(from));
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
    appendOnOneLine(dest, std::string_view(msg.payload.data(), msg.payload.size()));
    append(dest, "\n");
}

std::unique_ptr<spdlog::formatter> LogEntryFormatter::clone() const
{
    return std::make_unique<LogEntryFormatter>();
}
