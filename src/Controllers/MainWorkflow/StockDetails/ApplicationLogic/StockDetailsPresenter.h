#pragma once

#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/Interactor/StockDetailsInteractorOutput.h"
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/StockDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsViewInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"
#include "Library/Constants/Performance.h"

#include <memory>

class StockDetailsInteractorInput;
class StockDetailsModuleDelegate;
class StockDetailsWireframe;

// The hub of the product detail page: puts the loaded product on screen (title, metal badge or
// cryptocurrency bar, watchlist button), hands it and its live prices to the performance page,
// starts and stops the feed with the page's appearance, and runs the watchlist and set-alert
// buttons behind the login gate. It keeps no product of its own: the interactor has it.
class StockDetailsPresenter : public StockDetailsModuleInterface,
                              public StockDetailsInteractorOutput,
                              public std::enable_shared_from_this<StockDetailsPresenter>
{
public:
    StockDetailsPresenter(std::shared_ptr<StockDetailsInteractorInput> interactor,
                          std::shared_ptr<StockDetailsWireframe> wireframe);

    void setUserInterface(StockDetailsViewInterface* userInterface) { userInterface_.reset(userInterface); }
    // Held weakly; nothing reads it yet.
    void setModuleDelegate(std::weak_ptr<StockDetailsModuleDelegate> delegate)
    {
        moduleDelegate_ = std::move(delegate);
    }

    const std::shared_ptr<StockDetailsInteractorInput>& interactor() const { return interactor_; }
    const std::shared_ptr<StockDetailsWireframe>& wireframe() const { return wireframe_; }

    // StockDetailsModuleInterface
    void viewDidSetup() override;
    void backSelected() override;
    QList<ui::ViewController*> pages() const override;
    void watchlistSelected() override;
    void setAlertSelected() override;
    void viewStateChanged(bool isDisappearing) override;

    // SetAlertModuleDelegate
    void didSaveAlerts() override;
    void didDeleteAlerts() override { }

    // StockDetailsInteractorOutput
    void didLoadFund(const FundDomainModel& fund) override;
    void didLoadUnderlying(const UnderlyingDomainModel& underlying) override;
    void didLoadIndex(const IndexDomainModel& index) override;
    void didLoadCurrencyPair(const CurrencyPairDomainModel& pair) override;
    void didLoadPreciousMetal(const PreciousMetalDomainModel& metal) override;
    void didLoadCrypto(const CryptoDetailsDTO& crypto) override;
    void didUpdateWatchlistState() override;
    void didFail(const ErrorBuilder& error) override;
    bool isViewOnTop() const override;
    void didUpdateTitle(const QString& title) override;
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) override;
    void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>&) override { }
    void receiveCandlesticks(const std::vector<CandlestickUpdateModel>&, double, double) override { }

private:
    // The steps every load shares: indicator off, the title, the watchlist button, then the
    // performance page with the record (the badge and bar steps sit between, in their loads).
    void showLoaded(const QString& title);
    void showWatchlistState();
    void configurePerformance(const K::Performance::ModuleType& type);
    // Runs after a login when the user is no subscriber yet.
    void toggleWatchlist();

    std::shared_ptr<StockDetailsInteractorInput> interactor_;
    std::shared_ptr<StockDetailsWireframe> wireframe_;
    WeakUserInterface<StockDetailsViewInterface> userInterface_;
    std::weak_ptr<StockDetailsModuleDelegate> moduleDelegate_;
};
