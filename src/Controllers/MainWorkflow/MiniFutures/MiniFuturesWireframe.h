#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleType.h"
#include "Controllers/ModuleBase/FilteredList/FilteredListWireframe.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"

#include <QtGlobal>

#include <memory>
#include <optional>

class MiniFuturesFilterModuleDelegate;

// Leaving the mini-futures list: the filter opens at once (the presenter lets only a subscriber
// reach it, through the login gate this wireframe keeps); a mini-future's details page is pushed.
// Nothing happens once the list's controller is gone.
class MiniFuturesWireframe : public FilteredListWireframe
{
public:
    using FilteredListWireframe::FilteredListWireframe;

    // `delegate` (held weakly) hears the filter the user applies.
    void openFilter(const MiniFuturesFilterDomainModel& filter, std::optional<K::MiniFutures::ModuleType> moduleType,
                    std::weak_ptr<MiniFuturesFilterModuleDelegate> delegate);
    void openMiniFutureDetails(qint64 miniFutureId);
};
