#include "Platform/Widgets/DesktopLauncher.h"

#include <QProcess>
#include <QStandardPaths>

// GLib names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace ui {

namespace {

// The browsers xdg-open tries by name, in its own order, for an address that the desktop has no
// program for (those before "www-browser" only where there is a display).
const char* const kOpenersBrowsers[] = {
    "x-www-browser",    "firefox",       "iceweasel",   "seamonkey", "mozilla", "epiphany", "konqueror", "chromium",
    "chromium-browser", "google-chrome", "www-browser", "links2",    "elinks",  "links",    "lynx",      "w3m",
};

} // namespace

QString DesktopLauncher::findOpener()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

bool DesktopLauncher::desktopNamesProgram(const QString& scheme)
{
    // GIO reads the desktop's lists once and watches them for changes; later answers come from
    // memory.
    GAppInfo* program = g_app_info_get_default_for_uri_scheme(scheme.toLower().toUtf8().constData());
    if (!program) {
        return false;
    }
    g_object_unref(program);
    return true;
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

bool DesktopLauncher::knownToHaveNoProgram(const QString& scheme)
{
    if (desktopNamesProgram(scheme)) {
        return false;
    }
    if (!qEnvironmentVariableIsEmpty("BROWSER")) {
        return false;
    }
    for (const char* browser : kOpenersBrowsers) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(browser)).isEmpty()) {
            return false;
        }
    }
    return true;
}

void DesktopLauncher::open(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (knownToHaveNoProgram(scheme)) {
        qInfo("ui: the desktop has no program for addresses with the scheme \"%s\"", qUtf8Printable(scheme));
        // Answered on the next pass of the event loop, as the opener's answer would be.
        QMetaObject::invokeMethod(
            this, [this, url] { emit refused(url); }, Qt::QueuedConnection);
        return;
    }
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
