#pragma once

// The desktop's default programs for links, as GIO reads them, for tests: a desktop file of this
// process's data folder named as the default of a scheme in its configuration folder's
// mimeapps.list (what "xdg-mime default" writes). The machine's own programs are left out: the
// system's data and configuration folders are an empty one, which GIO reads at its first use in
// the process, so make this before anything asks the desktop. GIO notices a change of the list a
// moment later; setDefault() waits for it.

#include "Platform/Widgets/DesktopLauncher.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class DesktopDefaults
{
public:
    DesktopDefaults()
        : savedDataDirs_(qgetenv("XDG_DATA_DIRS"))
        , savedConfigDirs_(qgetenv("XDG_CONFIG_DIRS"))
    {
        qputenv("XDG_DATA_DIRS", QFile::encodeName(system_.path()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system_.path()));
        const QString applications = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/applications");
        QDir().mkpath(applications);
        QFile program(applications + QStringLiteral("/test-handler.desktop"));
        if (program.open(QIODevice::WriteOnly)) {
            program.write(
                "[Desktop Entry]\nType=Application\nName=Handler\nExec=/bin/true %u\nMimeType="
                "x-scheme-handler/https;x-scheme-handler/http;x-scheme-handler/tel;x-scheme-handler/mailto;\n");
        }
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    ~DesktopDefaults()
    {
        for (const QString& scheme : QStringList(schemes_)) {
            static_cast<void>(setDefault(scheme, false));
        }
        restore("XDG_DATA_DIRS", savedDataDirs_);
        restore("XDG_CONFIG_DIRS", savedConfigDirs_);
    }

    DesktopDefaults(const DesktopDefaults&) = delete;
    DesktopDefaults& operator=(const DesktopDefaults&) = delete;

    // Names a program as the default for the scheme, or none; true once GIO answers so.
    [[nodiscard]] bool setDefault(const QString& scheme, bool program)
    {
        schemes_.removeAll(scheme);
        if (program) {
            schemes_.append(scheme);
        }
        QByteArray list = "[Default Applications]\n";
        for (const QString& named : schemes_) {
            list += "x-scheme-handler/" + named.toUtf8() + "=test-handler.desktop\n";
        }
        QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                   + QStringLiteral("/mimeapps.list"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
        file.write(list);
        file.close();
        return testwait::waitUntil([&] { return ui::DesktopLauncher::desktopNamesProgram(scheme) == program; });
    }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isEmpty()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    QByteArray savedDataDirs_;
    QByteArray savedConfigDirs_;
    QTemporaryDir system_;
    QStringList schemes_;
};
