/*
 * Creates the parts of the full-screen chart and links them. The controller keeps the presenter
 * alive, the presenter keeps the interactor and the wireframe, and the interactor refers back
 * weakly, so these links form no ownership cycle.
 */
#include "Controllers/MainWorkflow/LandscapeChart/LandscapeChartAssemblyImpl.h"

#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/Interactor/LandscapeChartInteractor.h"
#include "Controllers/MainWorkflow/LandscapeChart/ApplicationLogic/LandscapeChartPresenter.h"
#include "Controllers/MainWorkflow/LandscapeChart/LandscapeChartWireframe.h"
#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* LandscapeChartAssemblyImpl::buildModule(const Configure& configure)
{
    auto interactor = std::make_shared<LandscapeChartInteractor>(serviceFactory()->makePerformanceContentService());
    auto* vc = new LandscapeChartVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<LandscapeChartWireframe>(assemblyFactory(), vc);
    auto presenter = std::make_shared<LandscapeChartPresenter>(interactor, wireframe);

    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    presenter->setUserInterface(vc);
    // Runs last because configuring a period already starts a load, which passes through the view,
    // its eventHandler and the interactor.
    if (configure) {
        configure(presenter);
    }
    return vc;
}
