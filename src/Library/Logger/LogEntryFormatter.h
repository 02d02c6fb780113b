#pragma once

#include <spdlog/formatter.h>

// Lays out one entry: date, severity, thread name, file name, line and function of the call
// site, then the severity's prefix (which starts with a line feed, so the message begins on its
// own line) and the message. The logger identifier is not shown.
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
};
