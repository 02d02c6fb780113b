#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleType.h"
#include "Controllers/ModuleBase/BaseWireframe.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"

#include <QtGlobal>

#include <memory>
#include <optional>

class MiniFuturesFilterModuleDelegate;
class RequiredAuthorizationWireframe;

// Leaving the mini-futures list: the filter opens as the root of a new navigation controller
// presented full screen (the presenter lets only a subscriber reach it, through the login gate
// this wireframe keeps); a mini-future's details page is pushed, animated, on the list's
// navigation controller. Nothing happens once the list's controller is gone.
class MiniFuturesWireframe : public BaseWireframe
{
public:
    MiniFuturesWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                         std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~MiniFuturesWireframe() override;

    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const
    {
        return requiredAuthorizationWireframe_.get();
    }

    // `delegate` (held weakly) hears the filter the user applies.
    void openFilter(const MiniFuturesFilterDomainModel& filter, std::optional<K::MiniFutures::ModuleType> moduleType,
                    std::weak_ptr<MiniFuturesFilterModuleDelegate> delegate);
    void openMiniFutureDetails(qint64 miniFutureId);

private:
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe_;
};
