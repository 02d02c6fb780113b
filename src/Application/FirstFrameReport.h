#pragma once

#include <QObject>

// Tells a waiting parent process when the first frame is on screen, for the start-up benchmark.
// When the environment variable PBM_REPORT_FIRST_FRAME is "1", the first paint of any widget is
// followed, once that frame has been flushed, by one line on standard output:
// "first-frame <CLOCK_MONOTONIC in nanoseconds>". Otherwise installing it does nothing.
class FirstFrameReport : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kEnvironmentVariable = "PBM_REPORT_FIRST_FRAME";

    // Watches the application's events when the variable asks for it; the report deletes itself
    // once it has written its line. Call with the Qt application object running.
    static void installIfRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstFrameReport();

    void report();

    bool painted_ = false;
};
