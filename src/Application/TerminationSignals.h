#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the application on SIGTERM, SIGINT and SIGHUP the way the platform ends it: the event loop
// quits, so the life cycle's will-terminate runs (the statistics session is closed and stored)
// and the process leaves main normally, with status 0. The signal handler only writes the
// signal's number to a pipe; the main thread reads it, logs it and quits. A main thread that does
// not read it within 1.5 s (busy with a long piece of work), or a second signal, ends the process
// by the signal itself. Main thread only.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers once for the process; the object is owned by the application object.
    static void install();

private:
    explicit TerminationSignals(int readEnd);

    void readSignal();

    int readEnd_;
    QSocketNotifier* notifier_;
};
