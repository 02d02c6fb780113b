#pragma once

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/Interactor/SetAlertChoice.h"
#include "Library/BusinessLogic/Models/Alerts/SetAlertDomainModel.h"

#include <optional>
#include <vector>

// The alert editor's requests to the service. Without an alert type none of them does anything.
class SetAlertInteractorInput
{
public:
    virtual ~SetAlertInteractorInput() = default;

    virtual void setAlertType(const K::AlertModuleType& alertType) = 0;
    virtual const std::optional<K::AlertModuleType>& alertType() const = 0;

    // Loads the product's stored alerts.
    virtual void loadAlerts() = 0;
    // Saves the chosen rows as the product's alerts; with none chosen, asks to delete them.
    virtual void saveSelection(const std::vector<SetAlertChoice>& selection) = 0;
    // Deletes every alert of the product (nothing when its id is not a decimal integer).
    virtual void deleteAlerts(const K::AlertModuleType& alertType) = 0;
    // Sends the records as the product's alert set.
    virtual void saveAlerts(const std::vector<SetAlertDomainModel>& alerts, const K::AlertModuleType& alertType) = 0;
};
