#include "Controllers/EntranceFlow/Auth/AuthAssemblyImpl.h"

#include "Controllers/EntranceFlow/Auth/AuthVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* AuthAssemblyImpl::buildModule(std::function<void()> onAuthorized,
                                                  RequiredAuthorizationWireframe* requiredAuthorizationWireframe)
{
    std::function<void()> onClose = requiredAuthorizationWireframe ? requiredAuthorizationWireframe->onClose()
                                                                   : std::function<void()>();
    return new AuthVC(serviceFactory()->makeErrorHandler(), std::move(onAuthorized), std::move(onClose));
}
