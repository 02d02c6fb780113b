/*
 * Runs the watchlist screen: a single table that shows either the watchlist or the search results,
 * and a search field in the navigation item. Taps, search events and repeated appearances are
 * passed to `eventHandler`, which may be unset and is checked before each use. The display methods
 * switch the table's storage through the controller, and reloadData() redraws it and restores the
 * scroll position after a return to the screen.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistVC.h"

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/WatchlistModuleInterface.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistController.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistView.h"
#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/TraderCallButton.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/SearchField.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TextField.h"

#include <L10n.h>

// The view is built here and not in loadView(), because the controller and the empty state need
// its table at once. contentView_ must therefore be declared before controller_, as members are
// initialized in declaration order.
WatchlistVC::WatchlistVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : ModuleVC(std::move(errorHandler))
    , contentView_(new WatchlistView())
    , controller_(std::make_unique<WatchlistController>(contentView_->tableView()))
    , searchField_(new ui::SearchField())
    // An owner of its own that dies with this controller; the pointer is this controller.
    , emptyViewDelegate_(std::make_shared<char>(), static_cast<EmptyViewDelegate*>(this))
{
    controller_->setDelegate(this, this);
    setEmptyDelegate(*contentView_->tableView(), emptyViewDelegate_);
}

WatchlistVC::~WatchlistVC()
{
    // The table goes with the view; its manager goes first.
    controller_.reset();
    // The field may already be gone. If it lives on, clearing its delegate keeps it from calling
    // into a destroyed controller.
    if (searchField_) {
        searchField_->setDelegate(nullptr);
        // A field that was handed to the navigation item is left to it; before viewDidLoad() it
        // has not been handed over and is deleted here.
        if (navigationItem()->searchField() != searchField_) {
            delete searchField_.data();
        }
    }
    // Likewise the view is handed over only in loadView(), so an unloaded one is still this
    // object's to delete.
    if (!wasViewLoaded()) {
        delete contentView_;
    }
}

ui::SearchField* WatchlistVC::searchField() const
{
    return searchField_;
}

void WatchlistVC::loadView()
{
    setView(contentView_);
}

void WatchlistVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // The handler is told before the search field gets its delegate, so nothing it does at once
    // can come back as a search event.
    if (eventHandler) {
        eventHandler->viewDidSetup();
    }
    setTitle(L10n::watchlistNavigationTitle());
    appendTraderCallButton(this);
    navigationItem()->setSearchField(searchField_);
    setupSearchController();
}

void WatchlistVC::setupSearchController()
{
    ui::SearchField* search = searchField_;
    search->setDelegate(this);
    search->setBarColor(colorFromHex(QStringLiteral("#141e55")));
    search->setTintColor(Qt::white);
    search->setPlaceholder(L10n::watchlistSearchBarPlaceholder());
    search->setTextColor(Qt::white);
    QFont font = brandFont(16, BrandFontWeight::regular);
    search->textField()->setFont(font);
    search->setCancelButtonFont(brandFont(17, BrandFontWeight::regular));
    search->setSearchIcon(QStringLiteral("searchIcon"));
    search->setClearIcon(QStringLiteral("clearIcon"));
    // An alpha of 128 out of 255 is about half, so the bar's colour shows through the field.
    search->setFieldColor(QColor(40, 47, 95, 128));
}

void WatchlistVC::viewWillAppear(bool animated)
{
    BaseVC::viewWillAppear(animated);
    // On the first appearance viewDidSetup() has already reached the handler, so the reload
    // request starts with the second.
    if (isFirstLoad_) {
        isFirstLoad_ = false;
        return;
    }
    if (eventHandler) {
        eventHandler->reloadWatchlist();
    }
}

void WatchlistVC::viewWillDisappear(bool animated)
{
    BaseVC::viewWillDisappear(animated);
    // Leaving at an offset of 240 stores 240 and marks it pending; the next reloadData() that gets
    // past its empty-view check applies it.
    currentTopOffset_ = contentView_->tableView()->contentOffset().y();
    shouldRestoreOffset_ = true;
}

void WatchlistVC::viewWillLayoutSubviews()
{
    BaseVC::viewWillLayoutSubviews();
    contentView_->makeConstraintsIfNeeded(int(safeAreaInsets().bottom()));
}

void WatchlistVC::displayWatchlist(WatchlistDataSource& dataSource)
{
    // Undoes the search title set by searchTextDidChange().
    setTitle(L10n::watchlistNavigationTitle());
    controller_->configureWatchlistTable(dataSource.storage());
}

void WatchlistVC::displaySearchResults(SearchItemsDataSource& dataSource)
{
    controller_->configureSearchTable(dataSource.storage());
}

void WatchlistVC::reloadData()
{
    ui::TableView* table = contentView_->tableView();
    // While emptyView() finds a view on the table nothing is reloaded, and a saved offset stays
    // pending for a later call.
    if (emptyView(*table)) {
        return;
    }
    table->reloadData();
    // Restored after the reload, so that it applies to the new rows, and only once: later live
    // reloads must not pull the user back to the old position.
    if (currentTopOffset_ && shouldRestoreOffset_) {
        table->setContentOffset(QPointF(table->contentOffset().x(), *currentTopOffset_));
        shouldRestoreOffset_ = false;
    }
}

void WatchlistVC::showDeleteConfirmation(std::function<void()> completion)
{
    using Style = ui::AlertAction::Style;
    AlertManager::confirm(L10n::watchlistDeletingConfirmAlertTitle(),
                          { AlertManager::AlertButton::delete_, Style::Destructive, true },
                          { AlertManager::AlertButton::cancel, Style::Cancel, false }, std::move(completion));
}

// The `::` in the body reaches the free function; without it the name would resolve to this
// one-argument member and the call would not compile.
void WatchlistVC::setEmptyViewHidden(bool hidden)
{
    ::setEmptyViewHidden(*contentView_->tableView(), hidden);
}

std::optional<QString> WatchlistVC::emptyViewText() const
{
    // The empty-watchlist text needs an idle search, with no text and the field inactive. An
    // active field without text already gets the no-results message, as does a field that no
    // longer exists.
    if (searchField_ && searchField_->text().isEmpty() && !searchField_->isActive()) {
        return L10n::placeholderEmptyWatchlistTitle();
    }
    return L10n::watchlistSearchNoResults();
}

void WatchlistVC::openDetails(WatchlistSection section, const QString& productId)
{
    if (eventHandler) {
        eventHandler->openDetails(section, productId);
    }
}

void WatchlistVC::searchDidBeginEditing(ui::SearchField& field)
{
    // Dims only when there is no text yet, so results of an earlier search stay readable when
    // editing resumes.
    if (field.text().isEmpty()) {
        setDimmingViewVisible(*contentView_->tableView(), true);
    }
    if (eventHandler) {
        eventHandler->searchDidBegin();
    }
}

// Hides the empty view on every change, so a message about the previous text does not linger.
void WatchlistVC::searchTextDidChange(ui::SearchField&, const QString& text)
{
    ::setEmptyViewHidden(*contentView_->tableView(), true);
    setTitle(L10n::search());
    if (eventHandler) {
        eventHandler->searchTextDidChange(text);
    }
}

void WatchlistVC::searchCancelButtonClicked(ui::SearchField& field)
{
    ::setEmptyViewHidden(*contentView_->tableView(), true);
    // Cleared before the handler is called, so the search text is already empty when it closes the
    // search and reloads. If editing ends after this, searchDidEndEditing() calls closeSearch()
    // again, so the handler must tolerate a second call.
    field.setText(QString());
    if (eventHandler) {
        eventHandler->closeSearch();
        eventHandler->reloadWatchlist();
    }
}

void WatchlistVC::searchDidEndEditing(ui::SearchField& field)
{
    // A Qt text is never absent: only the empty text and any other text remain.
    if (field.text().isEmpty() && eventHandler) {
        // Text left in the field keeps the search open after the keyboard goes.
        eventHandler->closeSearch();
    }
}
