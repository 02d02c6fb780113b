/*
 * Turns the view's actions into interactor requests and brings the data sources and the view up to
 * date when the answers arrive through the didLoad, didRemove and didFail methods. A deletion
 * takes several steps: confirmDeletion asks through the view, deleteItem sends the request, and
 * didRemoveItem takes the row out once the interactor reports success. Navigation leaves through
 * the wireframe. The view pointer can be null, so it is tested before each use, while data source
 * updates in the answers run with or without a view.
 */
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/WatchlistPresenter.h"

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/Interactor/WatchlistInteractorInput.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistViewInterface.h"
#include "Controllers/MainWorkflow/Watchlist/WatchlistWireframe.h"
#include "Library/BaseModule/ShowErrorArgument.h"

namespace {

// True as soon as one of the nine lists holds a product: a watchlist of a single ETF gives true,
// nine empty lists give false.
bool hasProducts(const WatchlistItems& items)
{
    return !items.warrants.empty() || !items.underlyings.empty() || !items.etf.empty() || !items.mf.empty()
        || !items.indices.empty() || !items.currencyPairs.empty() || !items.preciousMetals.empty()
        || !items.miniFutures.empty() || !items.cryptos.empty();
}

} // namespace

WatchlistPresenter::WatchlistPresenter(std::shared_ptr<WatchlistInteractorInput> interactor,
                                       std::shared_ptr<WatchlistWireframe> wireframe,
                                       std::shared_ptr<WatchlistDataSource> dataSource,
                                       std::shared_ptr<SearchItemsDataSource> searchDataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
    , searchDataSource_(std::move(searchDataSource))
{
}

WatchlistPresenter::~WatchlistPresenter() = default;

void WatchlistPresenter::setUserInterface(WatchlistViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

// Const because it changes the view and no member of the presenter; without a view the call has no
// effect.
void WatchlistPresenter::showLoading(bool show) const
{
    if (WatchlistViewInterface* view = userInterface_.get()) {
        view->showLoading(show);
    }
}

// The indicator stays up after this returns; didLoadWatchlist or didFailWithError takes it down.
void WatchlistPresenter::viewDidSetup()
{
    showLoading(true);
    interactor_->loadWatchlist();
}

void WatchlistPresenter::reloadWatchlist()
{
    interactor_->loadWatchlist();
}

// The table switches to the search data source first, with whatever rows that already holds;
// didLoadSearchItems fills it when the product list arrives.
void WatchlistPresenter::searchDidBegin()
{
    showLoading(true);
    if (WatchlistViewInterface* view = userInterface_.get()) {
        view->displaySearchResults(*searchDataSource_);
    }
    interactor_->loadSearchItems();
    // The list's answer is not waited for.
    showLoading(false);
}

// The text is passed on unchanged: matching is the interactor's work, not the presenter's.
void WatchlistPresenter::searchTextDidChange(const QString& text)
{
    interactor_->filterSearchItems(text);
}

// The table gets its data source back before the reload, so the reload reads watchlist rows and
// not search results. Updates are started even when no view is attached.
void WatchlistPresenter::closeSearch()
{
    if (WatchlistViewInterface* view = userInterface_.get()) {
        view->displayWatchlist(*dataSource_);
        view->reloadData();
    }
    interactor_->startUpdates();
}

// Deletes without asking, so callers must have the user's consent already; confirmDeletion is the
// path that gets it. The row stays until didRemoveItem, and a failure ends in didFailWithError,
// which leaves the rows alone.
void WatchlistPresenter::deleteItem(const QString& id)
{
    showLoading(true);
    interactor_->removeItem(id);
}

// Both fund kinds, etf and mf, share one page type. Warrants and mini futures have wireframe calls
// of their own and take the bare identifier; the other kinds wrap it in a ModuleType first.
void WatchlistPresenter::openDetails(WatchlistSection section, const QString& id)
{
    using ModuleType = K::StockDetails::ModuleType;
    switch (section) {
    case WatchlistSection::underlying: wireframe_->showProductDetails(ModuleType::underlyingInfo(id)); break;
    case WatchlistSection::etf:
    case WatchlistSection::mf: wireframe_->showProductDetails(ModuleType::fundInfo(id)); break;
    case WatchlistSection::warrant: wireframe_->showWarrantDetails(id); break;
    case WatchlistSection::miniFuture: wireframe_->showMiniFutureDetails(id); break;
    case WatchlistSection::index: wireframe_->showProductDetails(ModuleType::indexInfo(id)); break;
    case WatchlistSection::currencyPair: wireframe_->showProductDetails(ModuleType::currencyPairInfo(id)); break;
    case WatchlistSection::preciousMetal: wireframe_->showProductDetails(ModuleType::preciousMetalInfo(id)); break;
    case WatchlistSection::crypto: wireframe_->showProductDetails(ModuleType::cryptoInfo(id)); break;
    }
}

// Whether the empty view shows is decided from the items passed in, because the data source still
// holds its earlier rows until the last statement.
void WatchlistPresenter::didLoadWatchlist(const WatchlistItems& items)
{
    WatchlistViewInterface* view = userInterface_.get();
    if (view) {
        view->setDataLoadedOnce(true);
        view->showLoading(false);
        view->setEmptyViewHidden(hasProducts(items));
    }
    dataSource_->update(items);
}

void WatchlistPresenter::didFailWithError(const ErrorBuilder& error)
{
    if (WatchlistViewInterface* view = userInterface_.get()) {
        view->showLoading(false);
        view->showError(error);
    }
}

// The row goes first, so that isEmpty describes what is left: after the last product is removed it
// is true, the hidden flag becomes false and the empty view appears.
void WatchlistPresenter::didRemoveItem(const QString& id)
{
    showLoading(false);
    dataSource_->removeRow(id);
    if (WatchlistViewInterface* view = userInterface_.get()) {
        view->setEmptyViewHidden(!dataSource_->isEmpty());
    }
}

void WatchlistPresenter::didLoadSearchItems(const WatchlistSearchItems& items, const QString& text)
{
    WatchlistViewInterface* view = userInterface_.get();
    if (view) {
        view->showLoading(false);
        view->setDataLoadedOnce(true);
    }
    searchDataSource_->update(items, text);
    // The view is fetched again instead of reusing the pointer from before the update, since the
    // update can call back into other code and the view may be gone by then.
    if ((view = userInterface_.get())) {
        view->setEmptyViewHidden(!searchDataSource_->isEmpty());
    }
}

// Without a view the answer is false, the same as for a view covered by another one.
bool WatchlistPresenter::isViewOnTop() const
{
    WatchlistViewInterface* view = userInterface_.get();
    return view && view->isTopViewController();
}

void WatchlistPresenter::receiveProductUpdates(const std::vector<ProductUpdateModel>& updates)
{
    dataSource_->applyUpdates(updates);
}

void WatchlistPresenter::receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>&)
{
}

void WatchlistPresenter::receiveCandlesticks(const std::vector<CandlestickUpdateModel>&, double, double)
{
}

void WatchlistPresenter::reloadData()
{
    if (WatchlistViewInterface* view = userInterface_.get()) {
        view->reloadData();
    }
}

// The callback may run long after this returns, so it keeps its own copy of the identifier and
// only a weak reference to the presenter: an open dialog does not keep the presenter alive, and a
// confirmation after its end does nothing. weak_from_this needs the presenter to be owned by a
// shared_ptr; otherwise the reference is empty and confirming has no effect.
void WatchlistPresenter::confirmDeletion(const QString& id)
{
    WatchlistViewInterface* view = userInterface_.get();
    if (!view) {
        return;
    }
    view->showDeleteConfirmation([weakSelf = weak_from_this(), id] {
        if (auto self = weakSelf.lock()) {
            self->deleteItem(id);
        }
    });
}

// The interactor may have no alert type for the product; then no editor opens and no error is
// shown.
void WatchlistPresenter::openSetAlert(const QString& id)
{
    if (const std::optional<K::AlertModuleType> type = interactor_->alertModuleType(id)) {
        wireframe_->showSetAlert(*type);
    }
}

void WatchlistPresenter::displaySearchResults(SearchItemsDataSource& dataSource)
{
    if (WatchlistViewInterface* view = userInterface_.get()) {
        view->displaySearchResults(dataSource);
    }
}
