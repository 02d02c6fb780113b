#pragma once

// The user's mail program as xdg-email starts it, for tests: MAILER names a script that records
// the mailto address it is handed (one per line) and ends with the exit status the test chose.
// Tests run the real xdg-email with it; the variable is restored when the recorder goes.

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <optional>

class RecordingMailer
{
public:
    explicit RecordingMailer(int exitStatus = 0)
    {
        const QString script = folder_.filePath(QStringLiteral("mailer"));
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(recordPath()) + "'\nexit "
                       + QByteArray::number(exitStatus) + "\n");
            file.close();
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        previous_ = qEnvironmentVariableIsSet("MAILER") ? std::optional<QByteArray>(qgetenv("MAILER")) : std::nullopt;
        qputenv("MAILER", QFile::encodeName(script));
    }

    ~RecordingMailer()
    {
        if (previous_) {
            qputenv("MAILER", *previous_);
        } else {
            qunsetenv("MAILER");
        }
    }

    RecordingMailer(const RecordingMailer&) = delete;
    RecordingMailer& operator=(const RecordingMailer&) = delete;

    // The mailto addresses handed over so far, oldest first.
    QStringList addresses() const
    {
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The fields of a mailto address, each value as written there (still percent-encoded), in order.
    static QList<std::pair<QString, QString>> fields(const QString& address)
    {
        QList<std::pair<QString, QString>> result;
        const qsizetype query = address.indexOf(QLatin1Char('?'));
        if (query < 0) {
            return result;
        }
        for (const QString& field : address.mid(query + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const qsizetype equals = field.indexOf(QLatin1Char('='));
            result.append({ field.left(equals), equals < 0 ? QString() : field.mid(equals + 1) });
        }
        return result;
    }

    // The values of one field (percent-decoded).
    static QStringList values(const QString& address, const QString& key)
    {
        QStringList result;
        for (const auto& [name, value] : fields(address)) {
            if (name == key) {
                result.append(QUrl::fromPercentEncoding(value.toUtf8()));
            }
        }
        return result;
    }

private:
    QString recordPath() const { return folder_.filePath(QStringLiteral("addresses")); }

    QTemporaryDir folder_;
    std::optional<QByteArray> previous_;
};
