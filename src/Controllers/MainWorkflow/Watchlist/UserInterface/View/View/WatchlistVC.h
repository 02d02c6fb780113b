#pragma once

#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistControllerDelegate.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistViewInterface.h"
#include "Controllers/ModuleBase/ModuleVC.h"
#include "Library/UI/Extensions/EmptyViewDelegate.h"
#include "Platform/Widgets/SearchFieldDelegate.h"

#include <QPointer>

#include <memory>
#include <optional>

class WatchlistController;
class WatchlistModuleInterface;
class WatchlistView;

namespace ui {
class SearchField;
}

// The watchlist tab: titled "Watchlist" ("Search" once a search text changed), the phone button
// on the right and the search field under the title. The first appearance loads through
// viewDidSetup; every later one reloads without the indicator, and the first effective reload after
// a disappearance restores the vertical offset once. While the empty text or the dimming view
// shows, reloads do nothing.
class WatchlistVC : public ModuleVC<WatchlistViewInterface>,
                    public EmptyViewDelegate,
                    public WatchlistControllerDelegate,
                    public ui::SearchFieldDelegate
{
    Q_OBJECT

public:
    explicit WatchlistVC(std::unique_ptr<VyxErrorsHandler> errorHandler);
    ~WatchlistVC() override;

    std::shared_ptr<WatchlistModuleInterface> eventHandler;

    WatchlistView* contentView() const { return contentView_; }
    WatchlistController* controller() const { return controller_.get(); }
    ui::SearchField* searchField() const;
    std::optional<double> currentTopOffset() const { return currentTopOffset_; }

    // WatchlistViewInterface
    void displayWatchlist(WatchlistDataSource& dataSource) override;
    void displaySearchResults(SearchItemsDataSource& dataSource) override;
    void reloadData() override;
    void showDeleteConfirmation(std::function<void()> completion) override;
    void setEmptyViewHidden(bool hidden) override;

    // EmptyViewDelegate
    std::optional<QString> emptyViewText() const override;

    // WatchlistControllerDelegate
    void openDetails(WatchlistSection section, const QString& productId) override;

    // ui::SearchFieldDelegate
    void searchDidBeginEditing(ui::SearchField& field) override;
    void searchTextDidChange(ui::SearchField& field, const QString& text) override;
    void searchCancelButtonClicked(ui::SearchField& field) override;
    void searchDidEndEditing(ui::SearchField& field) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    void setupSearchController();

    WatchlistView* contentView_;
    std::unique_ptr<WatchlistController> controller_;
    // Ours until viewDidLoad hands it to the navigation item.
    QPointer<ui::SearchField> searchField_;
    std::optional<double> currentTopOffset_;
    bool shouldRestoreOffset_ = false;
    bool isFirstLoad_ = true;
    // This controller as the table's empty-state delegate, which the table holds weakly: it
    // expires with this controller.
    std::shared_ptr<EmptyViewDelegate> emptyViewDelegate_;
};
