#include "FuzzEnvironment.h"

#include "Library/Logger/Logger.h"
#include "Library/Logger/SystemLogSink.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The system log is not ours to fill with fuzz input.
class DiscardingSystemLog : public SystemLogSink
{
public:
    void write(Severity, const QString&) override { }
};

} // namespace

void FuzzEnvironment::setUp(int* argc, char*** argv)
{
    // Kept for the life of the process (the logger writes into it until exit).
    static QTemporaryDir* folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
    const QByteArray root = folder->path().toLocal8Bit();
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    // A target that needs the window system's application has made it already.
    if (!QCoreApplication::instance()) {
        static QCoreApplication* application = new QCoreApplication(*argc, *argv);
        (void)application;
    }

    static UserDefaults* defaults = new UserDefaults(folder->path() + QStringLiteral("/defaults.ini"));
    Logger::Configuration configuration;
    configuration.filePath = folder->path() + QStringLiteral("/log.txt");
    configuration.systemLog = std::make_shared<DiscardingSystemLog>();
    configuration.defaults = defaults;
    Logger::configure(std::move(configuration));
}

QByteArray FuzzEnvironment::bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

bool FuzzEnvironment::isUtf8(const QByteArray& bytes)
{
    // Qt's decoder replaces what is no UTF-8, so only valid bytes come back unchanged.
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

void FuzzEnvironment::endInput()
{
    Logger::flush();
}

void FuzzEnvironment::check(bool condition, const char* finding)
{
    if (!condition) {
        std::fprintf(stderr, "finding: %s\n", finding);
        std::abort();
    }
}
