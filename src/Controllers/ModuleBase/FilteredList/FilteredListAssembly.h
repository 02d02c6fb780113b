#pragma once

#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Controllers/ModuleBase/BaseAssembly.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <memory>
#include <utility>

// Builds a filtered list of products (warrants, mini-futures) from its roles: the interactor on
// `contentService`, the view controller with an error handler, the wireframe with the login gate,
// the data source on a new storage and the presenter over them; connects them and sets the table
// up on the data source's storage. The result is the list's `Module`: the view controller (the
// caller's until it shows it) and the presenter as the module's input.
template<typename Module, typename VC, typename Presenter, typename Interactor, typename Wireframe, typename DataSource,
         typename ContentService>
Module buildFilteredList(const BaseAssembly& assembly, ContentService contentService)
{
    auto interactor = std::make_shared<Interactor>(std::move(contentService));
    auto* vc = new VC(assembly.serviceFactory()->makeErrorHandler());
    auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assembly.assemblyFactory()->makeAuthAssembly());
    auto wireframe = std::make_shared<Wireframe>(assembly.assemblyFactory(), vc, std::move(gate));
    auto dataSource = std::make_shared<DataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<Presenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    vc->controller()->setup(dataSource->storage());
    return { vc, presenter };
}
