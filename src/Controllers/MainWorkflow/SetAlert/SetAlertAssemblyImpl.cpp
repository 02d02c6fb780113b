/*
 * Creates the objects of one alert editor and connects them. The interactor, wireframe and data
 * source come first because the presenter's constructor takes them; the links back to the
 * presenter follow. The opener's `configure` runs last, on a module that is fully connected.
 */
#include "Controllers/MainWorkflow/SetAlert/SetAlertAssemblyImpl.h"

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/DataSource/SetAlertDataSource.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/Interactor/SetAlertInteractor.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertPresenter.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertWireframe.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertController.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Alert/AlertContentService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* SetAlertAssemblyImpl::buildModule(const Configure& configure)
{
    auto interactor = std::make_shared<SetAlertInteractor>(serviceFactory()->makeAlertContentService());
    // A plain pointer that passes to the caller with the return; the objects made here do not
    // delete it.
    auto* vc = new SetAlertVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<SetAlertWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<SetAlertDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<SetAlertPresenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    // The checkmark saves as the save row does.
    vc->setSaveAction([weakDataSource = std::weak_ptr<SetAlertDataSource>(dataSource)] {
        if (const auto source = weakDataSource.lock()) {
            source->buttonCellDidTap();
        }
    });
    // The table gets its cell types and the storage now, before the loaded alerts put rows into
    // it.
    vc->controller()->setup(dataSource->storage());
    // An empty `configure` is allowed, but then the module has no product and its load does
    // nothing.
    if (configure) {
        configure(presenter);
    }
    return vc;
}
