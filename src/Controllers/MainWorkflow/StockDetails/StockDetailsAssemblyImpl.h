#pragma once

#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacade.h"

// Builds one complete detail page per call: its services, interactor (with a facade of its own on
// the price feed), presenter, wireframe with the three pages, and view controller. Nothing loads
// before the view is set up. Shares, funds and indices hand their identifier to the warrants and
// mini-futures pages; the other kinds do not.
class StockDetailsAssemblyImpl : public BaseAssembly, public StockDetailsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const std::optional<K::StockDetails::ModuleType>& moduleType,
                                    K::Stats::SourceType sourceType) override;

    // A new facade: a new subscriber with a product and a candle combiner of 10 s each.
    static std::unique_ptr<SocketsFacade> makeSocketsFacade();
};
