#pragma once

#include <functional>

// Lets the thread that reads a long list stop early: while an interruption is installed on a
// thread, the record readers of that thread ask it every few hundred records and fail the record
// (and so its list) when it says stop. A thread without one is never interrupted.
class DecodeInterruption
{
public:
    // Installs the check for the calling thread until the object is destroyed.
    explicit DecodeInterruption(std::function<bool()> stop);
    ~DecodeInterruption();

    DecodeInterruption(const DecodeInterruption&) = delete;
    DecodeInterruption& operator=(const DecodeInterruption&) = delete;

    // Counts one record read on this thread and, every kStride records, asks the installed check
    // whether to stop.
    static bool requestedAtRecord();

    // How many records are read between two questions.
    static constexpr long long kStride = 256;

private:
    std::function<bool()> stop_;
    long long records_ = 0;
    DecodeInterruption* previous_;
};
