/*
 * Stands between the product page, its interactor and the wireframe: page events become loads,
 * watchlist requests or navigation, and the interactor's answers become calls on the view and on
 * the performance page. A loaded product sets the title and the watchlist button, then configures
 * the performance page, which later gets the live updates as well. The view may be absent at any
 * callback, so it is looked up and checked each time, while the work on the interactor and the
 * performance page goes on without it.
 */
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/StockDetailsPresenter.h"

#include "Controllers/MainWorkflow/Performance/ApplicationLogic/PerformanceModuleInterface.h"
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/Interactor/StockDetailsInteractorInput.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsWireframe.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoCurrency.h"

StockDetailsPresenter::StockDetailsPresenter(std::shared_ptr<StockDetailsInteractorInput> interactor,
                                             std::shared_ptr<StockDetailsWireframe> wireframe)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
{
}

// The screen's events

void StockDetailsPresenter::viewDidSetup()
{
    // A page without a product loads nothing, so it shows no indicator either.
    if (interactor_->moduleType()) {
        // Turned on before the load is requested, so that the answer, which turns it off, cannot
        // come first.
        if (auto* view = userInterface_.get()) {
            view->showLoading(true);
        }
    }
    interactor_->loadData();
}

void StockDetailsPresenter::backSelected()
{
    wireframe_->close(true);
}

QList<ui::ViewController*> StockDetailsPresenter::pages() const
{
    const std::optional<K::StockDetails::ModuleType>& moduleType = interactor_->moduleType();
    return moduleType ? wireframe_->pages(*moduleType) : QList<ui::ViewController*>();
}

void StockDetailsPresenter::viewStateChanged(bool isDisappearing)
{
    if (isDisappearing) {
        interactor_->stopUpdates();
    } else {
        interactor_->startUpdates();
    }
}

void StockDetailsPresenter::watchlistSelected()
{
    // The action may run after a login, when the page might be gone. It holds the presenter weakly
    // and then does nothing.
    std::weak_ptr<StockDetailsPresenter> weakSelf = weak_from_this();
    wireframe_->performAuthorized([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->toggleWatchlist();
        }
    });
}

void StockDetailsPresenter::toggleWatchlist()
{
    // Read when the authorised action runs, not at the tap, so the direction of the toggle follows
    // the flag as it stands then.
    const std::optional<QString> productId = interactor_->productId();
    const std::optional<bool> inWatchList = interactor_->isInWatchList();
    // The indicator shows only for a request that goes out: without a product or a flag none does.
    if (!productId || !inWatchList) {
        return;
    }
    if (auto* view = userInterface_.get()) {
        view->showLoading(true);
    }
    // The button is not changed here. It follows in didUpdateWatchlistState() once the request
    // succeeds; after a failure it keeps its state, and either answer hides the indicator.
    if (*inWatchList) {
        interactor_->removeFromWatchlist(*productId);
    } else {
        interactor_->addToWatchlist(*productId);
    }
}

void StockDetailsPresenter::setAlertSelected()
{
    const std::optional<K::AlertModuleType> type = interactor_->alertModuleType();
    if (!type) {
        return;
    }
    // The presenter goes along as a weak delegate, so the editor does not keep it alive; a save
    // comes back through didSaveAlerts().
    wireframe_->openSetAlert(*type, weak_from_this());
}

void StockDetailsPresenter::didSaveAlerts()
{
    // The service put the product on the watchlist with the alerts.
    interactor_->setInWatchList(true);
    if (auto* view = userInterface_.get()) {
        view->setWatchlistSelected(true);
    }
}

// The loaded product

void StockDetailsPresenter::showLoaded(const QString& title)
{
    if (auto* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
        view->showLoading(false);
        view->setProductTitle(title);
    }
}

void StockDetailsPresenter::showWatchlistState()
{
    if (auto* view = userInterface_.get()) {
        // An unknown flag is drawn as not selected, although toggleWatchlist() sends nothing for
        // it.
        view->setWatchlistSelected(interactor_->isInWatchList().value_or(false));
    }
}

void StockDetailsPresenter::configurePerformance(const K::Performance::ModuleType& type)
{
    wireframe_->performanceModule().input->configure(type);
}

void StockDetailsPresenter::didLoadFund(const FundDomainModel& fund)
{
    // The name wins whenever it is present, even if empty; the title is used only when there is no
    // name.
    showLoaded(fund.name.value_or(fund.title));
    showWatchlistState();
    configurePerformance(K::Performance::ModuleType::fund(fund));
}

void StockDetailsPresenter::didLoadUnderlying(const UnderlyingDomainModel& underlying)
{
    showLoaded(underlying.name.value_or(underlying.title));
    showWatchlistState();
    configurePerformance(K::Performance::ModuleType::underlying(underlying));
}

void StockDetailsPresenter::didLoadIndex(const IndexDomainModel& index)
{
    showLoaded(index.title);
    showWatchlistState();
    configurePerformance(K::Performance::ModuleType::index(index));
}

void StockDetailsPresenter::didLoadCurrencyPair(const CurrencyPairDomainModel& pair)
{
    showLoaded(pair.title);
    showWatchlistState();
    configurePerformance(K::Performance::ModuleType::currencyPair(pair));
}

void StockDetailsPresenter::didLoadPreciousMetal(const PreciousMetalDomainModel& metal)
{
    showLoaded(metal.title);
    // The metal is derived from the pair's title. If none is recognised, the metal type is left
    // out and the rest of the page is still filled.
    if (const std::optional<MetalType> type = metalTypeFromPairName(metal.title)) {
        if (auto* view = userInterface_.get()) {
            view->showMetalType(*type);
        }
    }
    showWatchlistState();
    configurePerformance(K::Performance::ModuleType::preciousMetal(metal));
}

void StockDetailsPresenter::didLoadCrypto(const CryptoDetailsDTO& crypto)
{
    // Without a title the method ends here, so neither the watchlist button nor the performance
    // page is touched.
    if (!crypto.title) {
        // Nothing to show: the page stays empty, but it stops turning.
        if (auto* view = userInterface_.get()) {
            view->showLoading(false);
        }
        return;
    }
    showLoaded(*crypto.title);
    showWatchlistState();
    if (crypto.name) {
        // The lookup uses the first three characters of the name: "BTCUSD" is looked up as "BTC".
        // A shorter name is used whole, and a code without a match leaves the details bar as it
        // was.
        if (const std::optional<CryptoCurrency> currency = cryptoCurrencyFromRawValue(crypto.name->left(3))) {
            if (auto* view = userInterface_.get()) {
                // A currency without an icon still gets its name in the bar, with an empty icon.
                view->showDetailsBar(localizedName(*currency).toUpper(), icon(*currency).value_or(QIcon()));
            }
        }
    }
    configurePerformance(K::Performance::ModuleType::crypto(crypto));
}

// Watchlist requests

void StockDetailsPresenter::didUpdateWatchlistState()
{
    auto* view = userInterface_.get();
    if (view) {
        view->showLoading(false);
    }
    // The interactor has already stored the new flag by now. Unlike showWatchlistState(), an
    // unknown flag leaves the button alone instead of clearing it.
    const std::optional<bool> inWatchList = interactor_->isInWatchList();
    if (view && interactor_->productId() && inWatchList) {
        view->setWatchlistSelected(*inWatchList);
    }
}

void StockDetailsPresenter::didFail(const ErrorBuilder& error)
{
    if (auto* view = userInterface_.get()) {
        // The indicator may come from a load or a watchlist request; both report failures here, so
        // it is hidden before the error is shown.
        view->showLoading(false);
        view->showError(error);
    }
}

bool StockDetailsPresenter::isViewOnTop() const
{
    auto* view = userInterface_.get();
    // The interactor asks this on returning to the foreground. Without a view the answer is false,
    // so the live prices are not started again.
    return view && view->isTopViewController();
}

// Replaces the title set at loading. For an index update this comes before the batch that
// contained it reaches receiveProductUpdates().
void StockDetailsPresenter::didUpdateTitle(const QString& title)
{
    if (auto* view = userInterface_.get()) {
        view->setProductTitle(title);
    }
}

void StockDetailsPresenter::receiveProductUpdates(const std::vector<ProductUpdateModel>& updates)
{
    // Every update in arrival order; the page reloads its table once for the whole batch.
    const std::shared_ptr<PerformanceModuleInterface>& performance = wireframe_->performanceModule().input;
    for (const ProductUpdateModel& update : updates) {
        performance->update(update);
    }
}
