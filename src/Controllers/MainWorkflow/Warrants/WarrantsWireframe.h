#pragma once

#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"
#include "Controllers/ModuleBase/BaseWireframe.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"

#include <QString>

#include <memory>
#include <optional>

class FilterModuleDelegate;
class RequiredAuthorizationWireframe;

// Leaving the warrants list: the filter opens behind the login gate (at once for a subscriber,
// otherwise after a login) as the root of a new navigation controller presented full screen; a
// warrant's details page is pushed, animated, on the list's navigation controller. Nothing happens
// once the list's controller is gone.
class WarrantsWireframe : public BaseWireframe
{
public:
    WarrantsWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                      std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~WarrantsWireframe() override;

    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const
    {
        return requiredAuthorizationWireframe_.get();
    }

    // `delegate` (held weakly) hears the filter the user applies.
    void openFilter(const FilterDomainModel& filter, std::optional<K::Warrants::ModuleType> moduleType,
                    std::weak_ptr<FilterModuleDelegate> delegate);
    void openWarrantDetails(const QString& warrantId);

private:
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe_;
};
