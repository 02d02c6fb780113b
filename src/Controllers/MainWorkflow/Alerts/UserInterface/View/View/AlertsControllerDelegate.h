#pragma once

#include "Library/BusinessLogic/Models/Alerts/ProductAlertDomainModel.h"

// What the alerts list's table tells its view controller.
class AlertsControllerDelegate
{
public:
    virtual ~AlertsControllerDelegate() = default;

    // A row was tapped: its product.
    virtual void didSelectProduct(qint64 productId, ProductAlertDomainModel::ProductType productType) = 0;
};
