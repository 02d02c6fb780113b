/*
 * Builds one login module and returns its controller, which from then on keeps the rest alive. The
 * controller holds the presenter, and the presenter holds the interactor and the wireframe. The
 * links back, from interactor to presenter and from presenter to view, are weak, so they add no
 * ownership cycle.
 */
#include "Controllers/EntranceFlow/Auth/AuthAssemblyImpl.h"

#include "Controllers/EntranceFlow/Auth/ApplicationLogic/AuthPresenter.h"
#include "Controllers/EntranceFlow/Auth/ApplicationLogic/Interactor/AuthInteractor.h"
#include "Controllers/EntranceFlow/Auth/AuthWireframe.h"
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"

ui::ViewController* AuthAssemblyImpl::buildModule(std::function<void()> onAuthorized,
                                                  RequiredAuthorizationWireframe* requiredAuthorizationWireframe)
{
    auto interactor = std::make_shared<AuthInteractor>(serviceFactory()->makeUserContentService(), EmailValidator());

    auto* viewController = new AuthVC(serviceFactory()->makeAppActivityService(), serviceFactory()->makeErrorHandler());

    auto presenter = std::make_shared<AuthPresenter>(
        interactor, std::make_unique<AuthWireframe>(assemblyFactory(), viewController));
    // This link is weak. The strong reference that eventHandler takes next is what keeps the
    // presenter alive once this function's local pointers are gone; without it the replies would
    // reach nobody.
    interactor->setOutput(presenter);
    viewController->eventHandler = presenter;
    presenter->setUserInterface(viewController);

    interactor->setOnAuthorizedBlock(std::move(onAuthorized));
    // A copy of the gate's close action as it is now, not a link to the gate.
    if (requiredAuthorizationWireframe)
        presenter->setOnBackSelectedBlock(requiredAuthorizationWireframe->onClose());
    return viewController;
}
