#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <spdlog/formatter.h>

#include <limits>

// Lays out one entry: date, severity, thread name, file name, line and function of the call
// site, then the severity's prefix (which starts with a line feed, so the message begins on its
// own line) and the message. The logger identifier is not shown. The message stays on that one
// line whatever its source: line breaks and other control characters in it are written escaped
// ("\n", "\r", "\t", "\u2028", "\u0000", ...), so that no text from outside can make a line
// that reads as an entry of its own.
//
// Entries are formatted on the destination's thread, so the logger puts the calling thread's
// name in the entry's logger-name slot; this formatter shows it as the thread.
class LogEntryFormatter : public spdlog::formatter
{
public:
    void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override;
    std::unique_ptr<spdlog::formatter> clone() const override;

    // The per-severity prefix (empty for severities the application does not use).
    static std::string_view prefix(spdlog::level::level_enum level);

private:
    // The local time's offset from UTC for one minute: working it out asks the system's time-zone
    // files every time, and offsets only change at whole minutes. A sink formats one entry at a time.
    qint64 offsetMinute_ = std::numeric_limits<qint64>::min();
    int offsetSeconds_ = 0;
    // The date to the second of the last entry.
    qint64 dateSecond_ = std::numeric_limits<qint64>::min();
    qint64 dateMinute_ = std::numeric_limits<qint64>::min();
    QByteArray date_;
};
