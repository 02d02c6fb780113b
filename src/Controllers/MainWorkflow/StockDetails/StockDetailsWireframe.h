#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModule.h"
#include "Controllers/MainWorkflow/Performance/PerformanceModule.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModule.h"
#include "Controllers/ModuleBase/BaseWireframe.h"
#include "Library/Constants/AlertModuleType.h"
#include "Library/Constants/StockDetails.h"

#include <QList>
#include <QPointer>

#include <memory>

class RequiredAuthorizationWireframe;
class SetAlertModuleDelegate;

// The product detail page's pages and ways out. It builds the three pages at construction, for
// every product kind: performance, the product's warrants list and its mini-futures list; the
// pager shows those pages(for:) names. Pages the pager never took go with the wireframe. Opens the
// alert editor behind the login gate and closes the page.
class StockDetailsWireframe : public BaseWireframe
{
public:
    StockDetailsWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                          std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~StockDetailsWireframe() override;

    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const { return gate_.get(); }
    const PerformanceModule& performanceModule() const { return performanceModule_; }
    const WarrantsModule& warrantsModule() const { return warrantsModule_; }
    const MiniFuturesModule& miniFutureModule() const { return miniFutureModule_; }

    // Shares and indices: performance, warrants, mini-futures; every other kind: performance.
    virtual QList<ui::ViewController*> pages(const K::StockDetails::ModuleType& moduleType) const;
    // The product whose warrants and mini-futures the two list pages show.
    virtual void setProductId(const QString& productId);

    // Behind the login gate: the alert editor for the product, with the delegate, as the root of a
    // new navigation controller presented full screen from the page. Nothing when the page is gone.
    void openSetAlert(const K::AlertModuleType& type, const std::weak_ptr<SetAlertModuleDelegate>& delegate);
    // Behind the login gate: the action, run at once for a subscriber, else after a successful
    // login. Nothing when the page is gone.
    void performAuthorized(std::function<void()> action);

private:
    std::unique_ptr<RequiredAuthorizationWireframe> gate_;
    PerformanceModule performanceModule_;
    WarrantsModule warrantsModule_;
    MiniFuturesModule miniFutureModule_;
    // The three pages' controllers, to delete those no container took.
    QList<QPointer<ui::ViewController>> pageControllers_;
};
