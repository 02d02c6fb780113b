#pragma once

struct ProductAlertDomainModel;

// What the alerts list's rows and header tell the presenter.
class AlertsDataSourceDelegate
{
public:
    virtual ~AlertsDataSourceDelegate() = default;

    // A row's trash button: the product's alerts are to be deleted, after a confirmation.
    virtual void confirmAlertDeletion(const ProductAlertDomainModel& product) = 0;
    // The header's "Delete all": every alert is to be deleted, after a confirmation.
    virtual void confirmUnsetAllAlerts() = 0;
};
