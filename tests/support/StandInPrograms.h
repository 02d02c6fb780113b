#pragma once

// Programs of the desktop stood in for by shell scripts in a temporary folder, for tests. Each
// script writes the arguments it got, one per line, into "<name>.arguments" beside it, then runs
// the shell text it was given (what it prints, how it ends). The folder can go first on the
// search path, so that a program looked up by name (by the application or by another program)
// is the stand-in; that and every variable set here are restored when the stand-ins go.

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <utility>

class StandInPrograms
{
public:
    StandInPrograms() = default;

    ~StandInPrograms()
    {
        // Last set first, so that a variable set twice gets its first value back.
        for (auto it = saved_.crbegin(); it != saved_.crend(); ++it) {
            if (it->second) {
                qputenv(it->first.constData(), *it->second);
            } else {
                qunsetenv(it->first.constData());
            }
        }
    }

    StandInPrograms(const StandInPrograms&) = delete;
    StandInPrograms& operator=(const StandInPrograms&) = delete;

    // Writes the stand-in and returns its absolute path.
    QString add(const QString& name, const QByteArray& ending)
    {
        const QString path = dir_.filePath(name);
        QFile script(path);
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.arguments\"; done\n" + ending
                         + "\n");
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        return path;
    }

    // What the stand-in was given so far, one argument per line.
    QByteArray arguments(const QString& name) const
    {
        QFile file(dir_.filePath(name + QStringLiteral(".arguments")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList argumentList(const QString& name) const
    {
        return QString::fromUtf8(arguments(name)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Puts the folder first on the search path.
    void putFirstOnPath()
    {
        const QByteArray path = qgetenv("PATH");
        setVariable("PATH", QFile::encodeName(dir_.path()) + (path.isEmpty() ? "" : ":" + path));
    }

    // Sets a variable of this process (and of the programs it starts); nullopt removes it.
    void setVariable(const QByteArray& name, const std::optional<QByteArray>& value)
    {
        saved_.append({ name,
                        qEnvironmentVariableIsSet(name.constData())
                            ? std::optional<QByteArray>(qgetenv(name.constData()))
                            : std::nullopt });
        if (value) {
            qputenv(name.constData(), *value);
        } else {
            qunsetenv(name.constData());
        }
    }

private:
    QTemporaryDir dir_;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};
