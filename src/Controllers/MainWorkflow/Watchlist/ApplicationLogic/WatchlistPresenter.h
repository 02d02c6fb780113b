/*
 * Joins four roles in one object, so that the view, the interactor and both data sources can each
 * talk to it through a narrow interface of their own. The collaborators are shared and set once by
 * the constructor, whereas the view is attached afterwards with setUserInterface and may be
 * missing at any call. The object has to be owned by a std::shared_ptr, because the deletion
 * dialog's callback refers back to it weakly.
 */
#pragma once

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/Interactor/WatchlistInteractorOutput.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/WatchlistModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

// Forward declarations suffice here, as the header holds these types only through pointers and
// references.
class SearchItemsDataSource;
class WatchlistDataSource;
class WatchlistInteractorInput;
class WatchlistViewInterface;
class WatchlistWireframe;

// The watchlist tab's presenter: loads and reloads the watchlist, switches the table between the
// watchlist and the search results, applies live prices, asks before a deletion, and opens a
// product's page or the alert editor through the wireframe.
class WatchlistPresenter : public WatchlistModuleInterface,
                           public WatchlistInteractorOutput,
                           public WatchlistDataSourceDelegate,
                           public SearchItemsDataSourceDelegate,
                           public std::enable_shared_from_this<WatchlistPresenter>
{
public:
    // Takes shared ownership of all four collaborators; none is tested for null, here or at its
    // later uses, so each must be present.
    WatchlistPresenter(std::shared_ptr<WatchlistInteractorInput> interactor,
                       std::shared_ptr<WatchlistWireframe> wireframe, std::shared_ptr<WatchlistDataSource> dataSource,
                       std::shared_ptr<SearchItemsDataSource> searchDataSource);
    // Defined in the source file, where the collaborators are complete types.
    ~WatchlistPresenter() override;

    void setUserInterface(WatchlistViewInterface* userInterface);
    const std::shared_ptr<WatchlistInteractorInput>& interactor() const { return interactor_; }
    const std::shared_ptr<WatchlistWireframe>& wireframe() const { return wireframe_; }
    const std::shared_ptr<WatchlistDataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<SearchItemsDataSource>& searchDataSource() const { return searchDataSource_; }

    // WatchlistModuleInterface
    void viewDidSetup() override;
    void reloadWatchlist() override;
    void searchDidBegin() override;
    void searchTextDidChange(const QString& text) override;
    void closeSearch() override;
    void deleteItem(const QString& id) override;
    void openDetails(WatchlistSection section, const QString& id) override;

    // WatchlistInteractorOutput
    void didLoadWatchlist(const WatchlistItems& items) override;
    // Ends the loading state for any failed request and leaves both data sources as they were.
    void didFailWithError(const ErrorBuilder& error) override;
    void didRemoveItem(const QString& id) override;
    // The text goes to the search data source together with the items, so that rows and search
    // text change in one step.
    void didLoadSearchItems(const WatchlistSearchItems& items, const QString& text) override;
    bool isViewOnTop() const override;
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) override;
    void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates) override;
    void receiveCandlesticks(const std::vector<CandlestickUpdateModel>& candlesticks, double min, double max) override;

    // WatchlistDataSourceDelegate, SearchItemsDataSourceDelegate
    void reloadData() override;
    // Only asks; the removal starts from the dialog's callback, which calls deleteItem.
    void confirmDeletion(const QString& id) override;
    void openSetAlert(const QString& id) override;
    void displaySearchResults(SearchItemsDataSource& dataSource) override;

private:
    void showLoading(bool show) const;

    std::shared_ptr<WatchlistInteractorInput> interactor_;
    std::shared_ptr<WatchlistWireframe> wireframe_;
    // Null until setUserInterface is called, so every use tests the pointer from get() first.
    WeakUserInterface<WatchlistViewInterface> userInterface_;
    // Watchlist rows and search rows live in separate sources, so closing the search brings the
    // watchlist back without loading it again.
    std::shared_ptr<WatchlistDataSource> dataSource_;
    std::shared_ptr<SearchItemsDataSource> searchDataSource_;
};
