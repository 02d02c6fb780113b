#pragma once

#include "Library/Logger/Logger.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <string_view>

class RotatingLogFileSink;
class SystemLogDestination;
struct LogRecord;

// The destinations of one configuration of the log: the system log (errors) and the rotating
// file. Used on the log's own thread only (see LogWorker).
class LoggerCore
{
public:
    // Opens the file and writes the application-details entry to both destinations, in the name
    // of the given thread (the one that configured the log or first logged).
    LoggerCore(Logger::Configuration configuration, std::string_view threadName);
    // Writes what is still buffered and puts the file on disk.
    ~LoggerCore();

    LoggerCore(const LoggerCore&) = delete;
    LoggerCore& operator=(const LoggerCore&) = delete;

    // Lays out one entry: an error goes to the system log at once; the file's copy is buffered
    // until commit().
    void write(const LogRecord& record, QByteArrayView message);
    // Writes the buffered file entries.
    void commit();
    void truncateFile();
    // Writes the buffered entries and waits until the file is on disk.
    void sync();

    // The version the first entry names: the bundle's "CFBundleShortVersionString", or the
    // application's version when the bundle has none.
    static QString applicationVersion();

private:
    void writeApplicationDetails(std::string_view threadName);

    std::function<QDateTime()> clock_;
    std::shared_ptr<SystemLogDestination> systemLog_;
    std::shared_ptr<RotatingLogFileSink> file_;
};
