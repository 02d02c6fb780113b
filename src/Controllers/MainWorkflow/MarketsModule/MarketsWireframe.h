#pragma once

#include "Controllers/MainWorkflow/Cryptos/CryptosTransitionDelegate.h"
#include "Controllers/ModuleBase/BaseWireframe.h"

#include <QPointer>

#include <memory>

class CryptosListController;
class CryptosListViewModel;
class ServiceFactory;

// Builds and keeps the Markets tab's pages and the cryptocurrency list, and opens a
// cryptocurrency's details for that list. The list is built and loads, but no page shows it.
// Pages not yet handed to the tab's controller go with the wireframe; the others belong to that
// controller.
class MarketsWireframe : public BaseWireframe,
                         public CryptosTransitionDelegate,
                         public std::enable_shared_from_this<MarketsWireframe>
{
public:
    MarketsWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController);
    ~MarketsWireframe() override;

    // Builds, in this order, the indices page, the currency pairs, the precious metals and the
    // cryptocurrency list (which starts loading). Call once, on a wireframe held by a shared
    // pointer: the list holds it weakly as its transition delegate.
    void buildPages();

    ui::ViewController* indicesVC() const { return indicesVC_; }
    ui::ViewController* fxVC() const { return fxVC_; }
    ui::ViewController* preciousMetalsVC() const { return preciousMetalsVC_; }
    CryptosListController* cryptosViewController() const { return cryptosViewController_.get(); }

    // The cryptocurrency list's view model over the factory's services, with this wireframe as
    // its transition delegate; it starts loading at once.
    std::shared_ptr<CryptosListViewModel> makeCryptosViewModel(ServiceFactory& serviceFactory);

    // CryptosTransitionDelegate: pushes the product details of the cryptocurrency.
    void openCryptoDetails(qint64 id) override;

private:
    QPointer<ui::ViewController> indicesVC_;
    QPointer<ui::ViewController> fxVC_;
    QPointer<ui::ViewController> preciousMetalsVC_;
    std::unique_ptr<CryptosListController> cryptosViewController_;
};
