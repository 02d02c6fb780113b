#include "Application/TerminationSignals.h"

#include "Library/Logger/Logger.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The pipe's write end, for the handler; -1 until installed.
volatile sig_atomic_t writeEnd = -1;
// The first termination signal received; 0 before.
volatile sig_atomic_t pendingSignal = 0;
// Armed by the first signal, disarmed once the main thread takes the signal up: a main thread busy
// with something long (a big reply, a long layout) cannot keep the process alive past it.
timer_t watchdog {};
bool watchdogCreated = false;
// Whole seconds and nanoseconds of the time the main thread has to take a signal up.
constexpr time_t kGraceSeconds = 1;
constexpr long kGraceNanoseconds = 500'000'000;
// When the first signal came (CLOCK_MONOTONIC, the steady clock's); zero before.
timespec signalTime {};
// What the way out keeps of the grace for leaving after the log.
constexpr std::chrono::milliseconds kLeavingMargin { 500 };

// Ends the process by the signal itself, with its default action: the way out when the event loop
// cannot be reached, or when the signal comes a second time.
void endBySignal(int signal)
{
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void onSignal(int signal)
{
    const int savedErrno = errno;
    if (pendingSignal != 0) {
        endBySignal(signal);
    }
    pendingSignal = signal;
    ::clock_gettime(CLOCK_MONOTONIC, &signalTime);
    if (watchdogCreated) {
        itimerspec grace {};
        grace.it_value.tv_sec = kGraceSeconds;
        grace.it_value.tv_nsec = kGraceNanoseconds;
        ::timer_settime(watchdog, 0, &grace, nullptr);
    }
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    errno = savedErrno;
}

void onWatchdog(int)
{
    if (pendingSignal != 0) {
        endBySignal(pendingSignal);
    }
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

    struct sigaction watchdogAction {
    };
    watchdogAction.sa_handler = onWatchdog;
    sigemptyset(&watchdogAction.sa_mask);
    watchdogAction.sa_flags = SA_RESTART;
    ::sigaction(SIGALRM, &watchdogAction, nullptr);
    sigevent expiry {};
    expiry.sigev_notify = SIGEV_SIGNAL;
    expiry.sigev_signo = SIGALRM;
    watchdogCreated = ::timer_create(CLOCK_MONOTONIC, &expiry, &watchdog) == 0;
    if (!watchdogCreated) {
        qWarning("Termination signals: no watchdog timer (errno %d); a busy main thread delays the end", errno);
    }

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
    // The event loop took the signal up: the orderly way out below ends the run.
    if (watchdogCreated) {
        const itimerspec disarmed {};
        ::timer_settime(watchdog, 0, &disarmed, nullptr);
    }
    const char* name = signalName(number);
    Logger::log([name] { return QStringLiteral("Terminating on ") + QString::fromLatin1(name); },
                Logger::LogType::default_, Logger::Level::info);
    QCoreApplication::quit();
}

bool TerminationSignals::logWrittenInTime()
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    if (pendingSignal != 0) {
        start = Clock::time_point(std::chrono::seconds(signalTime.tv_sec)
                                  + std::chrono::nanoseconds(signalTime.tv_nsec));
    }
    return Logger::flush(start + kGrace - kLeavingMargin);
}

void TerminationSignals::leaveNow(int status)
{
    std::fputs("The log's thread did not finish in time: leaving without it\n", stderr);
    std::fflush(nullptr);
    std::_Exit(status);
}
