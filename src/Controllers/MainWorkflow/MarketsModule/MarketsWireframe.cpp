/*
 * Creates the tab's pages through the assembly factory and keeps them until the controller adopts
 * them. The three pages are watched through QPointer, whereas the cryptocurrency list is owned
 * outright. A choice in that list comes back through openCryptoDetails, which pushes onto the
 * navigation stack of the tab's controller.
 */
#include "Controllers/MainWorkflow/MarketsModule/MarketsWireframe.h"

#include "Controllers/MainWorkflow/Cryptos/ApplicationLogic/CryptosListViewModel.h"
#include "Controllers/MainWorkflow/Cryptos/CryptosAssembly.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/View/CryptosListController.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/InternationalMarketsAssembly.h"
#include "Controllers/MainWorkflow/PairsModule/PairsAssembly.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Platform/Widgets/NavigationController.h"

MarketsWireframe::MarketsWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController)
    : BaseWireframe(assemblyFactory, viewController)
{
}

MarketsWireframe::~MarketsWireframe()
{
    for (const QPointer<ui::ViewController>& page : { indicesVC_, fxVC_, preciousMetalsVC_ }) {
        // A parent controller marks a page as adopted, and deleting it here too would destroy it
        // twice. A page destroyed earlier reads as null and is skipped.
        if (page && !page->parentViewController()) {
            delete page.data();
        }
    }
}

void MarketsWireframe::buildPages()
{
    AssemblyFactory* factory = assemblyFactory();
    indicesVC_ = factory->makeInternationalMarketsAssembly()->buildModule();
    fxVC_ = factory->makePairsAssembly()->buildModule(K::Pairs::ContentType::currency);
    preciousMetalsVC_ = factory->makePairsAssembly()->buildModule(K::Pairs::ContentType::preciousMetal);
    const std::unique_ptr<CryptosAssembly> cryptos = factory->makeCryptosAssembly();
    cryptosViewController_ = std::make_unique<CryptosListController>(makeCryptosViewModel(*cryptos->serviceFactory()));
}

std::shared_ptr<CryptosListViewModel> MarketsWireframe::makeCryptosViewModel(ServiceFactory& serviceFactory)
{
    // weak_from_this() is empty unless a shared_ptr already holds the wireframe, and the list
    // would then have no delegate to open details with.
    return std::make_shared<CryptosListViewModel>(serviceFactory, weak_from_this());
}

void MarketsWireframe::openCryptoDetails(qint64 id)
{
    ui::ViewController* vc = viewController();
    ui::NavigationController* navigation = vc ? vc->navigationController() : nullptr;
    // Checked before the details are built, so that no controller is created without an owner to
    // take it.
    if (!navigation) {
        return;
    }
    ui::ViewController* details = assemblyFactory()->makeStockDetailsAssembly()->buildModule(
        K::StockDetails::ModuleType::cryptoInfo(QString::number(id)), K::Stats::SourceType::nonSpecified);
    navigation->pushViewController(details, true);
}
