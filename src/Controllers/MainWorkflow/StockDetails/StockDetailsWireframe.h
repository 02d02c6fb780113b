#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModule.h"
#include "Controllers/MainWorkflow/Performance/PerformanceModule.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModule.h"
#include "Controllers/ModuleBase/DetailsPage/DetailsPageWireframe.h"
#include "Library/Constants/StockDetails.h"

#include <QList>
#include <QPointer>

#include <memory>

// The product detail page's pages and ways out. It builds the three pages at construction, for
// every product kind: performance, the product's warrants list and its mini-futures list; the
// pager shows those pages(for:) names. Pages the pager never took go with the wireframe. Opens the
// alert editor behind the login gate and closes the page.
class StockDetailsWireframe : public DetailsPageWireframe
{
public:
    StockDetailsWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                          std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~StockDetailsWireframe() override;

    const PerformanceModule& performanceModule() const { return performanceModule_; }
    const WarrantsModule& warrantsModule() const { return warrantsModule_; }
    const MiniFuturesModule& miniFutureModule() const { return miniFutureModule_; }

    // Shares and indices: performance, warrants, mini-futures; every other kind: performance.
    virtual QList<ui::ViewController*> pages(const K::StockDetails::ModuleType& moduleType) const;
    // The product whose warrants and mini-futures the two list pages show.
    virtual void setProductId(const QString& productId);

private:
    PerformanceModule performanceModule_;
    WarrantsModule warrantsModule_;
    MiniFuturesModule miniFutureModule_;
    // The three pages' controllers, to delete those no container took.
    QList<QPointer<ui::ViewController>> pageControllers_;
};
