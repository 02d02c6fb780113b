#pragma once

#include <QString>

// The system-log destination of the logger. The logger hands it only error entries, already
// formatted and redacted. Production writes to syslog (the journal picks it up); tests capture.
class SystemLogSink
{
public:
    enum class Severity { debug, info, warning, error };

    virtual ~SystemLogSink() = default;
    virtual void write(Severity severity, const QString& entry) = 0;
};
