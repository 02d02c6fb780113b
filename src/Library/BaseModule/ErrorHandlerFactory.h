#pragma once

#include <memory>

class VyxErrorsHandler;

// Makes the screens' error handlers: every call gives a new handler over its own new
// life-cycle service; the factory keeps nothing.
class ErrorHandlerFactory
{
public:
    virtual ~ErrorHandlerFactory() = default;

    // A new error handler for one view controller, listening for the application becoming active.
    virtual std::unique_ptr<VyxErrorsHandler> makeErrorHandler() = 0;
};
