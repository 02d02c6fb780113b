#pragma once

#include "Library/BusinessLogic/Models/Alerts/ProductAlertDomainModel.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <vector>

// What the alerts list's interactor tells its presenter.
class AlertsInteractorOutput
{
public:
    virtual ~AlertsInteractorOutput() = default;

    virtual void didLoadAlertedProducts(const std::vector<ProductAlertDomainModel>& products) = 0;
    // A present selected alert type was set: the editor opens for it.
    virtual void openSetAlert() = 0;
    // A request failed with an error the user is shown.
    virtual void requestFailed(const ErrorBuilder& error) = 0;
    // A request ended with nothing to show: an error of the HTTP client (no HTTP reply), or a
    // product reply the editor cannot open (no record, or a pair of the other kind).
    virtual void requestEndedWithoutResult() = 0;
};
