#pragma once

// What the alert editor tells whoever opened it, just before it closes itself.
class SetAlertModuleDelegate
{
public:
    virtual ~SetAlertModuleDelegate() = default;

    // The product's alerts were saved (the service also put the product on the watchlist).
    virtual void didSaveAlerts() = 0;
    // The product's alerts were deleted.
    virtual void didDeleteAlerts() = 0;
};
