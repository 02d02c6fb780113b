/*
 * Creates the settings screen's objects and joins them before returning the view controller. The
 * controller is made before the wireframe, which takes it, and the presenter last, since it takes
 * the interactor, the wireframe and the data source.
 */
#include "Controllers/MainWorkflow/SettingsModule/SettingsAssemblyImpl.h"

#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/DataSource/SettingsDataSource.h"
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/Interactor/SettingsInteractor.h"
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/SettingsPresenter.h"
#include "Controllers/MainWorkflow/SettingsModule/SettingsWireframe.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsController.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* SettingsAssemblyImpl::buildModule(const Configure& configure)
{
    auto interactor = std::make_shared<SettingsInteractor>(serviceFactory()->makeUserContentService());
    auto* vc = new SettingsVC(serviceFactory()->makeErrorHandler(), serviceFactory()->makeAppActivityService());
    auto wireframe = std::make_shared<SettingsWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<SettingsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<SettingsPresenter>(interactor, wireframe, dataSource);

    // The interactor keeps only a weak link back, so it and the presenter do not own each other.
    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    // The table is set up with the same storage the data source holds.
    vc->controller()->setup(dataSource->storage());
    // Runs after the wiring, so the callback gets a connected presenter; an empty function is
    // skipped because calling it would throw.
    if (configure) {
        configure(presenter);
    }
    return vc;
}
