#include "LogCapture.h"

#include "Platform/Core/UserDefaults.h"

#include <QFile>

LogCapture::LogCapture()
    : defaults_(std::make_unique<UserDefaults>(dir_.filePath(QStringLiteral("defaults.ini"))))
{
    Logger::Configuration configuration;
    configuration.filePath = dir_.filePath(QStringLiteral("log.txt"));
    configuration.systemLog = sink_;
    configuration.defaults = defaults_.get();
    Logger::configure(configuration);
}

LogCapture::~LogCapture()
{
    // Back to the standard logger, which no longer needs this capture's folder or settings.
    Logger::configure(Logger::Configuration {});
}

QStringList LogCapture::errorsContaining(const QString& text) const
{
    Logger::flush(); // entries reach the system log on the log's own thread
    std::lock_guard lock(sink_->mutex);
    return sink_->entries.filter(text);
}

QStringList LogCapture::fileLinesContaining(const QString& text) const
{
    Logger::flush();
    QFile file(dir_.filePath(QStringLiteral("log.txt")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).filter(text);
}
