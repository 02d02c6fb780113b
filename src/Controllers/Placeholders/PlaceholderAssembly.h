#pragma once

#include "Controllers/ModuleBase/BaseAssembly.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

#include <QString>

// The assembly of a module that is not built yet: its one build operation gives a placeholder
// screen with the module's name.
template<typename Interface>
class PlaceholderAssembly : public BaseAssembly, public Interface
{
public:
    PlaceholderAssembly(AssemblyFactory* assemblyFactory, ServiceFactory* serviceFactory, QString moduleName)
        : BaseAssembly(assemblyFactory, serviceFactory)
        , moduleName_(std::move(moduleName))
    {
    }

    QString moduleName() const { return moduleName_; }

    ui::ViewController* buildModule() override
    {
        return new PlaceholderVC(moduleName_, serviceFactory()->makeErrorHandler());
    }

private:
    QString moduleName_;
};
