#pragma once

#include "Library/BusinessLogic/Models/Alerts/SetAlertDomainModel.h"
#include "Library/Constants/AlertModuleType.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <functional>
#include <vector>

// What the alert editor's interactor tells its presenter.
class SetAlertInteractorOutput
{
public:
    virtual ~SetAlertInteractorOutput() = default;

    virtual void alertsLoaded(const std::vector<SetAlertDomainModel>& alerts, const K::AlertModuleType& alertType) = 0;
    // A save or a delete was sent.
    virtual void alertsRequestStarted() = 0;
    virtual void alertsSaved() = 0;
    virtual void alertsDeleted() = 0;
    virtual void alertsRequestFailed(const ErrorBuilder& error) = 0;
    // Nothing was chosen: the user confirms the deletion of the product's alerts first.
    virtual void confirmEmptySelection(const K::AlertModuleType& alertType, std::function<void()> onConfirm) = 0;
};
