#include "Application/TerminationSignals.h"

#include "Library/Logger/Logger.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The pipe's write end, for the handler; -1 until installed.
volatile sig_atomic_t writeEnd = -1;

void onSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    errno = savedErrno;
}

const char* signalName(int signal)
{
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
    }
}

} // namespace

void TerminationSignals::install()
{
    if (writeEnd != -1 || !QCoreApplication::instance()) {
        return;
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        qWarning("Termination signals: no pipe for the handler (errno %d); the signals keep their default action",
                 errno);
        return;
    }
    // A full pipe drops the byte rather than block the handler; one byte is enough to quit.
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    writeEnd = ends[0];
    new TerminationSignals(ends[1]);

    struct sigaction action {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : { SIGTERM, SIGINT, SIGHUP }) {
        ::sigaction(signal, &action, nullptr);
    }
}

TerminationSignals::TerminationSignals(int readEnd)
    : QObject(QCoreApplication::instance())
    , readEnd_(readEnd)
    , notifier_(new QSocketNotifier(readEnd, QSocketNotifier::Read, this))
{
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
}

void TerminationSignals::readSignal()
{
    unsigned char number = 0;
    if (::read(readEnd_, &number, 1) != 1) {
        return;
    }
    const char* name = signalName(number);
    Logger::log([name] { return QStringLiteral("Terminating on ") + QString::fromLatin1(name); },
                Logger::LogType::default_, Logger::Level::info);
    QCoreApplication::quit();
}
