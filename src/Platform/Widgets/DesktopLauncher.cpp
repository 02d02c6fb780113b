#include "Platform/Widgets/DesktopLauncher.h"

#include <QProcess>
#include <QStandardPaths>

namespace ui {

QString DesktopLauncher::findOpener()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

DesktopLauncher::DesktopLauncher(QString program, QObject* parent)
    : QObject(parent)
    , program_(std::move(program))
{
}

DesktopLauncher::~DesktopLauncher()
{
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
}

void DesktopLauncher::open(const QUrl& url)
{
    auto* process = new QProcess(this);
    process->setProgram(program_);
    process->setArguments({ url.toString(QUrl::FullyEncoded) });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, [this, process, url](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || exitCode != 0) {
            // Only the scheme: the rest of an address may carry personal data.
            qInfo("ui: no program on this computer opened an address with the scheme \"%s\" (opener status %d)",
                  qUtf8Printable(url.scheme()), exitCode);
            emit refused(url);
        }
    });
    connect(process, &QProcess::errorOccurred, this, [this, process, url](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) {
            return; // a crash or a failed read ends in finished() as well
        }
        process->deleteLater();
        qInfo("ui: the desktop's opener did not start for an address with the scheme \"%s\"",
              qUtf8Printable(url.scheme()));
        emit refused(url);
    });
    process->start();
}

} // namespace ui
