#pragma once

#include "Controllers/ModuleBase/BaseAssembly.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/Label.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

// The assembly of a list that is not built yet and whose opener sets the list's kind through the
// module's input: the placeholder screen shows the module's name and, once set, the kind's name.
// `Module` is the pair the build returns (`viewController`, `input`); the kind's type has a
// `name(kind)` beside it.
template<typename Interface, typename Module, typename Input>
class PlaceholderModuleTypeAssembly : public BaseAssembly, public Interface
{
public:
    using ModuleType = typename decltype(std::declval<const Input&>().moduleType())::value_type;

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
    class PlaceholderInput : public Input
    {
    public:
        // The controller is held weakly: its opener owns it.
        explicit PlaceholderInput(PlaceholderVC* controller)
            : controller_(controller)
        {
        }

        std::optional<ModuleType> moduleType() const override { return moduleType_; }
        void setModuleType(ModuleType type) override
        {
            moduleType_ = type;
            if (!controller_)
                return;
            controller_->view();
            controller_->nameLabel()->setText(controller_->moduleName() + QStringLiteral("\n") + name(type));
        }

    private:
        QPointer<PlaceholderVC> controller_;
        std::optional<ModuleType> moduleType_;
    };

    QString moduleName_;
};
