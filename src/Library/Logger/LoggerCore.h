#pragma once

#include "Library/Logger/Logger.h"
#include "Platform/Core/SerialQueue.h"

#include <spdlog/common.h>

#include <memory>

class RotatingLogFileSink;
class SystemLogDestination;

// The shared logger behind Logger's static calls: the two destinations and the background
// queue on which the file destination writes, one entry after the other.
class LoggerCore
{
public:
    explicit LoggerCore(Logger::Configuration configuration);
    // Writes every pending entry before the queue goes away.
    ~LoggerCore();

    LoggerCore(const LoggerCore&) = delete;
    LoggerCore& operator=(const LoggerCore&) = delete;

    // Hands one entry to each destination whose minimum severity it reaches.
    void write(Logger::Level level, const QString& message, const char* file, int line, const char* function);
    void truncateFile();
    void flush();

    UserDefaults& defaults() const { return *defaults_; }

private:
    void writeApplicationDetails();

    std::function<QDateTime()> clock_;
    UserDefaults* defaults_;
    std::shared_ptr<SystemLogDestination> systemLog_;
    std::shared_ptr<RotatingLogFileSink> file_;
    SerialQueue fileQueue_ { "VYX.logger.queue" };
};
