#pragma once

#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/Interactor/WarrantDetailsInteractorOutput.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/WarrantDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsViewInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class WarrantDetailsDataSource;
class WarrantDetailsInteractorInput;
class WarrantDetailsWireframe;

// The hub of the warrant details page: puts the loaded warrant on screen (header band, badges,
// watchlist button, the table's rows through the data source), hands every live batch to the data
// source, starts and stops the feed with the page's appearance, and runs the watchlist and
// set-alert buttons behind the login gate. It keeps no warrant of its own: the interactor has it.
class WarrantDetailsPresenter : public WarrantDetailsModuleInterface,
                                public WarrantDetailsInteractorOutput,
                                public std::enable_shared_from_this<WarrantDetailsPresenter>
{
public:
    WarrantDetailsPresenter(std::shared_ptr<WarrantDetailsInteractorInput> interactor,
                            std::shared_ptr<WarrantDetailsWireframe> wireframe,
                            std::shared_ptr<WarrantDetailsDataSource> dataSource);

    void setUserInterface(WarrantDetailsViewInterface* userInterface) { userInterface_.reset(userInterface); }

    const std::shared_ptr<WarrantDetailsInteractorInput>& interactor() const { return interactor_; }
    const std::shared_ptr<WarrantDetailsWireframe>& wireframe() const { return wireframe_; }
    const std::shared_ptr<WarrantDetailsDataSource>& dataSource() const { return dataSource_; }

    // WarrantDetailsModuleInterface
    void viewDidSetup() override;
    void backSelected() override;
    void viewStateChanged(bool isDisappearing) override;
    void watchlistSelected() override;
    void setAlertSelected() override;

    // SetAlertModuleDelegate
    void didSaveAlerts() override;
    void didDeleteAlerts() override { }

    // WarrantDetailsInteractorOutput
    void didLoadWarrant(const WarrantDomainModel& warrant) override;
    void didLoadNoWarrant() override;
    void didChangeWatchlistState(bool isInWatchList) override;
    void didFail(const ErrorBuilder& error) override;
    bool isViewOnTop() const override;
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) override;
    void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>&) override { }
    void receiveCandlesticks(const std::vector<CandlestickUpdateModel>&, double, double) override { }

private:
    // Runs at once for a subscriber, after a successful login otherwise.
    void toggleWatchlist();

    std::shared_ptr<WarrantDetailsInteractorInput> interactor_;
    std::shared_ptr<WarrantDetailsWireframe> wireframe_;
    WeakUserInterface<WarrantDetailsViewInterface> userInterface_;
    std::shared_ptr<WarrantDetailsDataSource> dataSource_;
};
