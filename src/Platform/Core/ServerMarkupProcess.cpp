#include "Platform/Core/ServerMarkupProcess.h"

#include "Platform/Core/MarkupTree.h"
#include "Platform/Core/ServerMarkup.h"

#include "MarkupParserPath.h" // generated: where the build puts the program

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

#include <algorithm>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace ui {

namespace {

constexpr const char* kProgramName = "markup-parser";

struct Configured {
    QMutex mutex;
    QString program;
    QStringList arguments;
};

Configured& configured()
{
    static Configured instance;
    return instance;
}

bool isExecutable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

QString foundProgram()
{
    static const QString found = [] {
        if (QCoreApplication::instance()) {
            QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kProgramName);
            if (isExecutable(beside)) {
                return beside;
            }
        }
        QString built = QString::fromUtf8(kMarkupParserPath);
        if (isExecutable(built)) {
            return built;
        }
        qWarning("The markup parser (%s) is neither beside the application nor at %s: server markup is shown as "
                 "plain text",
                 kProgramName, kMarkupParserPath);
        return QString();
    }();
    return found;
}

// Marks every descriptor from 3 up close-on-exec, so that the parser holds only its standard
// input, output and error, none of the application's (sockets, the database, files). Marking
// rather than closing keeps the descriptor through which QProcess learns of a failed exec. Runs
// in the child between fork and exec: system calls only, nothing allocated.
void closeOnExecFromThree()
{
    constexpr unsigned int kFirst = 3;
    if (::close_range(kFirst, ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
        return;
    }
    // A kernel without the call (before 5.11): every number below the limit of open descriptors.
    rlimit open {};
    if (::getrlimit(RLIMIT_NOFILE, &open) == 0) {
        const rlim_t end = std::min<rlim_t>(open.rlim_cur, rlim_t(1) << 20);
        for (rlim_t descriptor = kFirst; descriptor < end; ++descriptor) {
            ::fcntl(int(descriptor), F_SETFD, FD_CLOEXEC);
        }
    }
}

// Runs in the child between fork and exec: only calls that are safe there.
void limitChild()
{
    closeOnExecFromThree();
    const rlimit addressSpace { ServerMarkupProcess::kMaxAddressSpace, ServerMarkupProcess::kMaxAddressSpace };
    setrlimit(RLIMIT_AS, &addressSpace);
    // The soft limit sends SIGXCPU, the hard one a second later SIGKILL.
    const rlimit cpu { ServerMarkupProcess::kCpuSeconds, ServerMarkupProcess::kCpuSeconds + 1 };
    setrlimit(RLIMIT_CPU, &cpu);
    // An abort of the parser is expected now and then: no core file for it.
    const rlimit core { 0, 0 };
    setrlimit(RLIMIT_CORE, &core);
}

} // namespace

QString ServerMarkupProcess::program()
{
    {
        QMutexLocker lock(&configured().mutex);
        if (!configured().program.isEmpty()) {
            return configured().program;
        }
    }
    return foundProgram();
}

void ServerMarkupProcess::setProgram(const QString& program, const QStringList& arguments)
{
    QMutexLocker lock(&configured().mutex);
    configured().program = program;
    configured().arguments = arguments;
}

std::optional<QString> ServerMarkupProcess::sanitized(const QString& html, const QUrl& base)
{
    // What the parser would refuse at once needs no process.
    if (html.size() > ServerMarkup::kMaxCharacters) {
        return std::nullopt;
    }
    QStringList arguments;
    {
        QMutexLocker lock(&configured().mutex);
        arguments = configured().arguments;
    }
    const QString path = program();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(kDeadline);
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    // The parser's own messages (an assertion's) go where the application's go.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setChildProcessModifier(limitChild);
    process.start();
    const auto failed = [&process](const char* why) -> std::optional<QString> {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(-1);
        }
        qWarning("The markup parser failed (%s); the document is shown as plain text", why);
        return std::nullopt;
    };
    if (!process.waitForStarted(int(deadline.remainingTime()))) {
        return failed("it did not start");
    }
    process.write(html.toUtf8());
    process.closeWriteChannel();
    QByteArray output;
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            return failed("past its deadline");
        }
        if (!process.waitForReadyRead(int(deadline.remainingTime()))) {
            // No more output: the process ended, closed its output, or the deadline passed.
            process.waitForFinished(int(deadline.remainingTime()));
        }
        output += process.readAllStandardOutput();
        if (output.size() > kMaxOutputBytes) {
            return failed("too much output");
        }
    }
    output += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit) {
        return failed(qPrintable(QStringLiteral("ended by signal %1").arg(process.exitCode())));
    }
    if (process.exitCode() == markuptree::kExitPastTheBudget) {
        return std::nullopt;
    }
    if (process.exitCode() != 0 || output.size() > kMaxOutputBytes) {
        return failed(qPrintable(QStringLiteral("exit status %1").arg(process.exitCode())));
    }
    // The tree is read as any outside input: one that is no tree gives no markup.
    return ServerMarkup::sanitizedTree(output, base);
}

} // namespace ui
