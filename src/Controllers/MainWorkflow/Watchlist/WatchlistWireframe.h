#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"
#include "Library/Constants/StockDetails.h"

#include <QString>

#include <memory>

class RequiredAuthorizationWireframe;

namespace K {
class AlertModuleType;
}

// Leaving the watchlist: a product's page is pushed, animated, onto the watchlist's navigation
// controller (each page from a fresh assembly); the alert editor opens at once for a subscriber,
// otherwise after a login through the gate, as the root of a new navigation controller presented
// full screen. Nothing happens once the watchlist's controller is gone.
class WatchlistWireframe : public BaseWireframe
{
public:
    WatchlistWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                       std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~WatchlistWireframe() override;

    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const
    {
        return requiredAuthorizationWireframe_.get();
    }

    void showProductDetails(const K::StockDetails::ModuleType& moduleType);
    void showWarrantDetails(const QString& id);
    void showMiniFutureDetails(const QString& id);
    void showSetAlert(const K::AlertModuleType& alertType);

private:
    void push(ui::ViewController* page);

    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe_;
};
