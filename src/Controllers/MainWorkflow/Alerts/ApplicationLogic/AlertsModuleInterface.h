#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BusinessLogic/Models/Alerts/ProductAlertDomainModel.h"

// The alerts list's presenter as its view controller sees it. viewDidSetup loads the list;
// backSelected closes it.
class AlertsModuleInterface : public BaseModuleInterface
{
public:
    // A row was tapped: the product is loaded and the alert editor opens for it.
    virtual void didSelectProduct(qint64 productId, ProductAlertDomainModel::ProductType productType) = 0;
};
