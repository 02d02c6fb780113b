#pragma once

// Tells a waiting parent process when the first frame is on screen, for the start-up benchmark
// and the tests that start the application binary. When the environment variable
// PBM_REPORT_FIRST_FRAME is "1", one line goes to standard output once the first frame has been
// flushed: "first-frame <CLOCK_MONOTONIC in nanoseconds>", and another once the first row of a
// list (a cell of a table or a collection) has been flushed: "first-rows <nanoseconds>".
// Otherwise installing it does nothing.
class FirstFrameReport
{
public:
    static constexpr const char* kEnvironmentVariable = "PBM_REPORT_FIRST_FRAME";

    FirstFrameReport() = delete;

    // Call with the Qt application object running, before any other work waits for the first
    // frame, so that the report comes first.
    static void installIfRequested();
};
