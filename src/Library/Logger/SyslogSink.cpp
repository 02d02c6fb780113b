#include "Library/Logger/SyslogSink.h"

#include <mutex>
#include <set>
#include <string>

#include <syslog.h>

SyslogSink::SyslogSink(const QString& identifier)
{
    // openlog keeps the pointer it is given, possibly beyond this sink (a later sink may replace
    // it at any time), so the text lives for the rest of the process.
    static std::mutex mutex;
    static auto* identifiers = new std::set<std::string>();
    std::lock_guard lock(mutex);
    const auto& ident = *identifiers->insert(identifier.toStdString()).first;
    openlog(ident.c_str(), LOG_PID, LOG_USER);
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
