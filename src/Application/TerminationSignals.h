#pragma once

#include <QObject>

#include <chrono>

class QSocketNotifier;

// Ends the application on SIGTERM, SIGINT and SIGHUP the way the platform ends it: the event loop
// quits, so the life cycle's will-terminate runs (the statistics session is closed and stored)
// and the process leaves main normally, with status 0. The signal handler only writes the
// signal's number to a pipe; the main thread reads it, logs it and quits. A main thread that does
// not read it within 1.5 s (busy with a long piece of work), or a second signal, ends the process
// by the signal itself. After the event loop the log is written out within the grace of the
// signal (kGrace); an entry that would keep the process longer is not waited for. Main thread
// only.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // How long the process may take to end after a termination signal (or after its event loop
    // ends without one) before it stops waiting for its log.
    static constexpr std::chrono::milliseconds kGrace { 3000 };

    // Installs the handlers once for the process; the object is owned by the application object.
    static void install();

    // After the event loop: waits until everything logged so far is written, but only until
    // shortly before the grace is up (counted from the signal, or from now without one); whether
    // it was written.
    static bool logWrittenInTime();
    // Ends the process at once with the status, without the exit handlers and destructors of
    // objects with static storage, which would wait for the log's thread.
    [[noreturn]] static void leaveNow(int status);

private:
    explicit TerminationSignals(int readEnd);

    void readSignal();

    int readEnd_;
    QSocketNotifier* notifier_;
};
