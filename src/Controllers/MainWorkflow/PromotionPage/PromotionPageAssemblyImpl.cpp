/*
 * Creates the parts of the promotion page and links them in an order set by their constructors:
 * the controller before the wireframe, and both wireframe and interactor before the presenter.
 */
#include "Controllers/MainWorkflow/PromotionPage/PromotionPageAssemblyImpl.h"

#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/Interactor/PromotionPageInteractor.h"
#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/PromotionPagePresenter.h"
#include "Controllers/MainWorkflow/PromotionPage/PromotionPageWireframe.h"
#include "Controllers/MainWorkflow/PromotionPage/UserInterface/View/View/PromotionPageVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* PromotionPageAssemblyImpl::buildModule(const Configure& configure)
{
    auto interactor = std::make_shared<PromotionPageInteractor>();
    auto* vc = new PromotionPageVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<PromotionPageWireframe>(assemblyFactory(), vc);
    auto presenter = std::make_shared<PromotionPagePresenter>(interactor, wireframe);

    interactor->setOutput(presenter);
    // The interactor keeps only a weak reference, so this one has to keep the presenter alive
    // after the function returns.
    vc->eventHandler = presenter;
    presenter->setUserInterface(vc);
    // An empty closure is allowed; the page then has no promotion and closes itself after loading.
    if (configure) {
        configure(*presenter);
    }
    return vc;
}
