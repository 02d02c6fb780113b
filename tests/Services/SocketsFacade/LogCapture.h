#pragma once

#include "Library/Logger/Logger.h"
#include "Library/Logger/SystemLogSink.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

// Points the shared logger at a temporary file and a capturing system-log sink for one test,
// with every category switched on. Error entries are captured; all entries reach the file.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    // Error entries so far that contain the text.
    QStringList errorsContaining(const QString& text) const;
    // Lines of the log file so far (after flushing) that contain the text.
    QStringList fileLinesContaining(const QString& text) const;

private:
    class Sink : public SystemLogSink
    {
    public:
        void write(Severity, const QString& entry) override
        {
            std::lock_guard lock(mutex);
            entries.append(entry);
        }
        mutable std::mutex mutex;
        QStringList entries;
    };

    QTemporaryDir dir_;
    std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
    std::unique_ptr<UserDefaults> defaults_;
};
