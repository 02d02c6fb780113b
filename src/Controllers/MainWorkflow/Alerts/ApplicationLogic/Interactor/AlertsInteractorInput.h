#pragma once

#include "Library/BusinessLogic/Models/Alerts/ProductAlertDomainModel.h"
#include "Library/Constants/AlertModuleType.h"

#include <optional>

// The alerts list's requests to the services.
class AlertsInteractorInput
{
public:
    virtual ~AlertsInteractorInput() = default;

    // The products on which the subscriber has alerts, in the service's order.
    virtual void loadAlertedProducts() = 0;
    // The product's whole record from the service of its kind; when the reply is one the editor
    // can open, it becomes the selected alert type.
    virtual void loadProduct(qint64 id, ProductAlertDomainModel::ProductType type) = 0;
    // Deletes the alerts of one product; a failure reloads the list.
    virtual void deleteAlerts(qint64 productId) = 0;
    // Deletes every alert; success reloads the list.
    virtual void deleteAllAlerts() = 0;

    // The product the editor opens for, the last one loaded. Setting a present value tells the
    // output to open the editor (once per value set).
    virtual const std::optional<K::AlertModuleType>& selectedAlertType() const = 0;
    virtual void setSelectedAlertType(std::optional<K::AlertModuleType> alertType) = 0;
};
