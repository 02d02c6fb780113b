#include "Library/Logger/SyslogSink.h"

#include <syslog.h>

SyslogSink::SyslogSink(const QString& identifier)
    : identifier_(identifier.toUtf8())
{
    openlog(identifier_.constData(), LOG_PID, LOG_USER);
}

SyslogSink::~SyslogSink()
{
    closelog();
}

void SyslogSink::write(Severity severity, const QString& entry)
{
    int priority = LOG_ERR;
    switch (severity) {
    case Severity::debug: priority = LOG_DEBUG; break;
    case Severity::info: priority = LOG_INFO; break;
    case Severity::warning: priority = LOG_WARNING; break;
    case Severity::error: priority = LOG_ERR; break;
    }
    syslog(priority, "%s", entry.toUtf8().constData());
}
