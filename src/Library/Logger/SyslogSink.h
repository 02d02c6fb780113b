#pragma once

#include "Library/Logger/SystemLogSink.h"

#include <QByteArray>

// Writes entries to the system log through syslog(3); on systemd machines the journal keeps
// them under the application's name.
class SyslogSink : public SystemLogSink
{
public:
    explicit SyslogSink(const QString& identifier);
    ~SyslogSink() override;

    void write(Severity severity, const QString& entry) override;

private:
    QByteArray identifier_; // openlog keeps a pointer to it
};
