#pragma once

struct ProductAlertDomainModel;

// Told when the trash button of an alert row is tapped, with that row's product.
class AlertViewModelDelegate
{
public:
    virtual ~AlertViewModelDelegate() = default;
    virtual void deleteAlertTapped(const ProductAlertDomainModel& model) = 0;
};
