#pragma once

#include "Library/Logger/Logger.h"

#include <QString>

#include <functional>
#include <string>

// One item handed to the log's thread: an entry (its message built or still to be built) or a
// piece of the log's own work that must run in order with the entries (replacing the
// destinations, emptying the file, flushing).
struct LogRecord {
    Logger::Level level = Logger::Level::info;
    qint64 timeMs = 0;                       // milliseconds since the epoch, taken at the call
    const std::string* threadName = nullptr; // the calling thread's name, kept for the process
    const char* file = nullptr;
    int line = 0;
    const char* function = nullptr;
    QString message;                     // built on the calling thread
    Logger::MessageStartBuilder builder; // or built on the log's thread (a long one: its start)
    // Not negative: the message is these UTF-8 bytes of the log's text buffer (Logger::logUtf8).
    qsizetype textOffset = -1;
    qsizetype textSize = 0;
    std::function<void()> work;  // set: not an entry
    bool raisedByTheLog = false; // a Qt message raised on the log's own thread
};
