#pragma once

class ErrorBuilder;

// The owner of an error handler: it shows its own no-connection state when a load failed for
// want of a connection before it ever had data.
class ErrorHandlingTarget
{
public:
    virtual ~ErrorHandlingTarget() = default;

    virtual void showNoConnectionState(const ErrorBuilder& error) = 0;
};
