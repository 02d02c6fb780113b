/*
 * Assembles an error handler over a newly made activity service.
 */
#include "Library/BaseModule/ErrorHandlerFactoryImpl.h"

#include "Library/BaseModule/VyxErrorsHandlerImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsServiceFactoryImpl.h"

std::unique_ptr<VyxErrorsHandler> ErrorHandlerFactoryImpl::makeErrorHandler()
{
    auto handler = std::make_unique<VyxErrorsHandlerImpl>(StatisticsServiceFactoryImpl().makeAppActivityService());
    // Subscribed through the concrete type, before the handler is returned as a plain
    // VyxErrorsHandler.
    handler->subscribeToAppActivity();
    return handler;
}
