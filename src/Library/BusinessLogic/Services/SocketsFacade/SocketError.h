#pragma once

#include "Library/Constants/Errors/ErrorBuilder.h"

// Failures of ZeroMQ calls on the price feed. Such an error carries the ZeroMQ error number and,
// as its description, the text ZeroMQ gives for it, which is also how it prints.
class SocketError
{
public:
    static constexpr const char* kDomain = "SocketError";

    static ErrorBuilder make(int errorNumber);
    // The error of the last failed ZeroMQ call on this thread.
    static ErrorBuilder last();
    static bool isSocketError(const ErrorBuilder& error);

    SocketError() = delete;
};
