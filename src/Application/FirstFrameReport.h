#pragma once

// Tells a waiting parent process when the first frame is on screen, for the start-up benchmark
// and the tests that start the application binary. When the environment variable
// PBM_REPORT_FIRST_FRAME is "1", one line goes to standard output once the first frame has been
// flushed: "first-frame <CLOCK_MONOTONIC in nanoseconds>", and another once the first row of a
// list (a cell of a table or a collection) has been flushed: "first-rows <nanoseconds>".
// Otherwise installing it does nothing.
//
// When PBM_REPORT_LATENESS is "<warm-up seconds>:<seconds>" as well, the main thread's lateness is
// measured, for the benchmarks that compare the running application with an empty window: the
// warm-up seconds after the first frame, a precise 10 ms timer runs for the given seconds, and one
// line tells how much later than 10 ms after the previous one its timeouts came, in milliseconds:
// "lateness p50 <ms> p99 <ms> worst <ms> ticks <count>".
class FirstFrameReport
{
public:
    static constexpr const char* kEnvironmentVariable = "PBM_REPORT_FIRST_FRAME";
    static constexpr const char* kLatenessVariable = "PBM_REPORT_LATENESS";

    FirstFrameReport() = delete;

    // Call with the Qt application object running, before any other work waits for the first
    // frame, so that the report comes first.
    static void installIfRequested();
};
