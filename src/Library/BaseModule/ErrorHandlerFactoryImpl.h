#pragma once

#include "Library/BaseModule/ErrorHandlerFactory.h"

// Makes the screens' error handlers with the application's error policy. The interface is a
// virtual base, so that the application's aggregate factory takes this operation as its own.
class ErrorHandlerFactoryImpl : public virtual ErrorHandlerFactory
{
public:
    std::unique_ptr<VyxErrorsHandler> makeErrorHandler() override;
};
