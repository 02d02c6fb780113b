#pragma once

#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"
#include "Controllers/ModuleBase/FilteredList/FilteredListWireframe.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"

#include <QString>

#include <memory>
#include <optional>

class FilterModuleDelegate;

// Leaving the warrants list: the filter opens behind the login gate (at once for a subscriber,
// otherwise after a login); a warrant's details page is pushed. Nothing happens once the list's
// controller is gone.
class WarrantsWireframe : public FilteredListWireframe
{
public:
    using FilteredListWireframe::FilteredListWireframe;

    // `delegate` (held weakly) hears the filter the user applies.
    void openFilter(const FilterDomainModel& filter, std::optional<K::Warrants::ModuleType> moduleType,
                    std::weak_ptr<FilterModuleDelegate> delegate);
    void openWarrantDetails(const QString& warrantId);
};
