#include "Platform/Widgets/DesktopLauncher.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace ui {

namespace {

// How long the desktop may take to name the program of a scheme (xdg-mime is a shell script
// that reads a few small files).
constexpr int kQueryTimeoutMs = 5000;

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

QString DesktopLauncher::findMimeTool()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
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

void DesktopLauncher::askForHandlers(const QString& mimeTool, const QStringList& schemes)
{
    if (mimeTool.isEmpty()) {
        return;
    }
    mimeTool_ = mimeTool;
    for (const QString& scheme : schemes) {
        if (!pendingSchemes_.contains(scheme.toLower())) {
            pendingSchemes_.append(scheme.toLower());
        }
    }
    askNext();
}

bool DesktopLauncher::knowsHandlers() const
{
    return !query_ && pendingSchemes_.isEmpty();
}

void DesktopLauncher::askNext()
{
    if (query_ || pendingSchemes_.isEmpty()) {
        return;
    }
    const QString scheme = pendingSchemes_.takeFirst();
    query_ = new QProcess(this);
    QProcess* query = query_;
    query->setProgram(mimeTool_);
    query->setArguments(
        { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme });
    query->setStandardInputFile(QProcess::nullDevice());
    query->setStandardErrorFile(QProcess::nullDevice());
    connect(query, &QProcess::finished, this, [this, scheme, query] { hear(scheme, query); });
    connect(query, &QProcess::errorOccurred, this, [this, scheme, query](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            hear(scheme, query);
        }
    });
    QTimer::singleShot(kQueryTimeoutMs, query, [query] { query->kill(); });
    query->start();
}

void DesktopLauncher::hear(const QString& scheme, QProcess* query)
{
    // Only a clear answer counts: the name of the program's desktop file, or nothing at all.
    if (query->error() != QProcess::FailedToStart && query->exitStatus() == QProcess::NormalExit
        && query->exitCode() == 0) {
        namesProgram_.insert(scheme, !query->readAllStandardOutput().trimmed().isEmpty());
    } else {
        namesProgram_.remove(scheme);
    }
    query->disconnect(this);
    query->deleteLater();
    query_ = nullptr;
    if (pendingSchemes_.isEmpty()) {
        emit handlersKnown();
    } else {
        askNext();
    }
}

bool DesktopLauncher::knownToHaveNoProgram(const QString& scheme) const
{
    const auto answer = namesProgram_.constFind(scheme);
    if (answer == namesProgram_.constEnd() || *answer) {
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
        // Asked again for the next address; this one is answered on the next pass of the event loop.
        askForHandlers(mimeTool_, { scheme });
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
