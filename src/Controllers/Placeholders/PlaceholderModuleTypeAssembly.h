#pragma once

#include "Controllers/ModuleBase/BaseAssembly.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

#include <QString>

#include <memory>
#include <utility>

// The assembly of a list that is not built yet and whose opener sets the list up through the
// module's input: the placeholder screen shows the module's name and what the input was given.
// `Module` is the pair the build returns (`viewController`, `input`); `PlaceholderInput` the
// input that keeps and shows it, made on the placeholder screen (a PlaceholderListInput).
template<typename Interface, typename Module, typename PlaceholderInput>
class PlaceholderModuleTypeAssembly : public BaseAssembly, public Interface
{
public:
    PlaceholderModuleTypeAssembly(AssemblyFactory* assemblyFactory, ServiceFactory* serviceFactory, QString moduleName)
        : BaseAssembly(assemblyFactory, serviceFactory)
        , moduleName_(std::move(moduleName))
    {
    }

    Module buildModule() override
    {
        auto* controller = new PlaceholderVC(moduleName_, serviceFactory()->makeErrorHandler());
        Module module;
        module.viewController = controller;
        module.input = std::make_shared<PlaceholderInput>(controller);
        return module;
    }

private:
    QString moduleName_;
};
