/*
 * Creates the pages of a product detail page up front and selects the ones a product shows. The
 * constructor does not know the product: setProductId later passes one identifier to both list
 * modules, and pages() picks by product kind. The module members give access to the pages, while a
 * parallel list of guarded pointers lets the destructor find those still alive without a parent.
 */
#include "Controllers/MainWorkflow/StockDetails/StockDetailsWireframe.h"

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssembly.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleInput.h"
#include "Controllers/MainWorkflow/Performance/PerformanceAssembly.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsAssembly.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleInput.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"

namespace {

using Kind = K::StockDetails::ModuleType::Kind;

} // namespace

StockDetailsWireframe::StockDetailsWireframe(
    AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : DetailsPageWireframe(assemblyFactory, viewController, std::move(requiredAuthorizationWireframe))
{
    performanceModule_ = assemblyFactory->makePerformanceAssembly()->buildModule();

    warrantsModule_ = assemblyFactory->makeWarrantsAssembly()->buildModule();
    warrantsModule_.input->setModuleType(K::Warrants::ModuleType::productWarrants);

    miniFutureModule_ = assemblyFactory->makeMiniFuturesAssembly()->buildModule();
    miniFutureModule_.input->setModuleType(K::MiniFutures::ModuleType::underlying);

    pageControllers_ = { performanceModule_.viewController, warrantsModule_.viewController,
                         miniFutureModule_.viewController };
}

StockDetailsWireframe::~StockDetailsWireframe()
{
    // A page in a container belongs to it; the others are still ours.
    for (const QPointer<ui::ViewController>& page : pageControllers_) {
        // The guarded pointer turns null when its page has been deleted elsewhere, which prevents
        // a second delete. For a fund the pager takes only the performance page, so the warrants
        // and mini-futures pages have no parent and are deleted here.
        if (page && !page->parentViewController()) {
            delete page.data();
        }
    }
}

QList<ui::ViewController*> StockDetailsWireframe::pages(const K::StockDetails::ModuleType& moduleType) const
{
    // The order matters: setupPager in StockDetailsVC assigns tab titles by index, so performance
    // must stay first, warrants second and mini-futures third.
    if (moduleType.kind == Kind::underlyingInfo || moduleType.kind == Kind::indexInfo) {
        return { performanceModule_.viewController, warrantsModule_.viewController, miniFutureModule_.viewController };
    }
    return { performanceModule_.viewController };
}

void StockDetailsWireframe::setProductId(const QString& productId)
{
    warrantsModule_.input->setProductId(productId);
    miniFutureModule_.input->setProductId(productId);
}
