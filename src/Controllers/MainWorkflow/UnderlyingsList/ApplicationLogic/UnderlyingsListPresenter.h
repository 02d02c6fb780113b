/*
 * Declares the presenter in its three roles: it answers the view's events, receives the
 * interactor's output and serves as the data source's delegate. It shares ownership of the
 * interactor, wireframe and data source, but reaches the view through a weak holder. The view is
 * therefore attached separately, after construction.
 */
#pragma once

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSourceDelegate.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/Interactor/UnderlyingsListInteractorOutput.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

// Forward declarations are enough here, as the header uses these types only through pointers and
// template arguments.
class UnderlyingsListDataSource;
class UnderlyingsListInteractorInput;
class UnderlyingsListViewInterface;
class UnderlyingsListWireframe;

// Connects the share list's interactor, view controller and data source: loads on every
// appearance, stops on every disappearance, and hands results and batches to the data source in
// the order the stored setting asks for.
class UnderlyingsListPresenter : public UnderlyingsListModuleInterface,
                                 public UnderlyingsListInteractorOutput,
                                 public UnderlyingsListDataSourceDelegate
{
public:
    UnderlyingsListPresenter(std::shared_ptr<UnderlyingsListInteractorInput> interactor,
                             std::shared_ptr<UnderlyingsListWireframe> wireframe,
                             std::shared_ptr<UnderlyingsListDataSource> dataSource);
    ~UnderlyingsListPresenter() override;

    // Call this before the first view event; until then loading, error and reload calls have no
    // view to go to and are dropped.
    void setUserInterface(UnderlyingsListViewInterface* userInterface);
    // Returns a reference to the member, valid only while the presenter lives; copy the pointer to
    // keep the data source longer.
    const std::shared_ptr<UnderlyingsListDataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<UnderlyingsListInteractorInput>& interactor() const { return interactor_; }

    // UnderlyingsListModuleInterface
    void viewDidSetup() override;
    void viewStateChanged(bool isDisappearing) override;
    void didSelectProduct(const QString& id) override;

    // UnderlyingsListInteractorOutput
    void didLoadUnderlyings(const std::vector<UnderlyingDomainModel>& underlyings,
                            const IndexDomainModel& index) override;
    // The index candlestick may be missing, in which case the table header shows its axis without
    // a candle.
    void didLoadCandlesticks(const std::vector<CandlestickDomainModel>& candlesticks,
                             const std::optional<CandlestickDomainModel>& indexCandlestick, double min,
                             double max) override;
    void didFailLoading(const ErrorBuilder& error) override;
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) override;
    void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates) override;
    // The bounds belong to the whole list's axis, not to a single candlestick.
    void receiveCandlesticks(const std::vector<CandlestickUpdateModel>& candlesticks, double min, double max) override;
    void receiveIndexUpdate(const ProductUpdateModel& update) override;
    bool isParentOnTop() const override;

    // UnderlyingsListDataSourceDelegate
    void reloadCollectionView() override;
    void reloadTableView() override;
    void openDetails(const K::StockDetails::ModuleType& moduleType) override;

private:
    // Common first step of both didLoad methods: marks the view as loaded and hides the indicator.
    void didLoadSomething();

    std::shared_ptr<UnderlyingsListInteractorInput> interactor_;
    std::shared_ptr<UnderlyingsListWireframe> wireframe_;
    // Refers back to the presenter through a weak delegate, so this strong pointer makes no cycle.
    std::shared_ptr<UnderlyingsListDataSource> dataSource_;
    // Can yield null, so get() is tested at each use.
    WeakUserInterface<UnderlyingsListViewInterface> userInterface_;
};
