#pragma once

#include "Library/Logger/SystemLogSink.h"

#include <QStringList>

#include <mutex>

// Stands in for syslog, which CI machines do not run: keeps every entry it is given.
class CapturingSystemLogSink : public SystemLogSink
{
public:
    void write(Severity severity, const QString& entry) override
    {
        std::lock_guard lock(mutex_);
        entries_.append(entry);
        severities_.append(severity);
    }

    QStringList entries() const
    {
        std::lock_guard lock(mutex_);
        return entries_;
    }

    void clear()
    {
        std::lock_guard lock(mutex_);
        entries_.clear();
        severities_.clear();
    }

private:
    mutable std::mutex mutex_;
    QStringList entries_;
    QList<Severity> severities_;
};
