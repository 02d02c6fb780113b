#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <cstddef>
#include <cstdint>
#include <optional>

// What every fuzz target sets up once per process: a Qt core application (unless the target made
// one of its own first), private folders for the user defaults and the log (under the temporary
// folder), and the log writing its file there with the system log discarded. The log stays
// switched on, so that the failure paths that log the offending input run as they do in the
// application.
class FuzzEnvironment
{
public:
    FuzzEnvironment() = delete;

    static void setUp(int* argc, char*** argv);

    // The input as the decoders get it from their reader: a copy of the bytes.
    static QByteArray bytes(const uint8_t* data, size_t size);

    // Whether the bytes are well-formed UTF-8.
    static bool isUtf8(const QByteArray& bytes);

    // To be called at the end of every input: waits until the log has written what the input
    // logged. The writes happen on the log's own thread; left pending, their memory would be
    // freed during a later input, and libFuzzer would take every input for a leak suspect and
    // scan the heap after it.
    static void endInput();

    // Ends the run with the finding on standard error when the condition does not hold.
    static void check(bool condition, const char* finding);
};
