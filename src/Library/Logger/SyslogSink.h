#pragma once

#include "Library/Logger/SystemLogSink.h"

// Writes entries to the system log through syslog(3); on systemd machines the journal keeps
// them under the application's name.
class SyslogSink : public SystemLogSink
{
public:
    explicit SyslogSink(const QString& identifier);

    void write(Severity severity, const QString& entry) override;
};
