#pragma once

#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/ProductCellViewModelDelegate.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistItems.h"

#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

namespace ui {
class MemoryStorage;
}
class WatchlistCellViewModel;
class WatchlistDataSourceDelegate;
class WatchlistHeaderViewModel;

// The watchlist's rows, one section per product kind at the fixed section indexes. A refill
// replaces the whole storage; a kind without products has no rows and no header. Live prices are
// applied in place: the rows of a batch's products are found through an index by identifier (a
// product may have several rows; each gets every update of its product in batch order), every
// touched row is bound again once, then the view reloads. Made with std::make_shared (its rows
// hold it weakly). Main thread only.
class WatchlistDataSource : public ProductCellViewModelDelegate,
                            public std::enable_shared_from_this<WatchlistDataSource>
{
public:
    explicit WatchlistDataSource(std::shared_ptr<ui::MemoryStorage> storage);
    ~WatchlistDataSource() override;

    void setDelegate(std::weak_ptr<WatchlistDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    // The nine sorted sections; then the delegate reloads the view.
    void update(const WatchlistItems& items);
    void applyUpdates(const std::vector<ProductUpdateModel>& updates);
    // Removes every row of the product from the table, without a full reload. A row the storage
    // fails to remove is reported on the standard output and the others still go.
    void removeRow(const QString& id);
    // The header of a section whose kind had products at the last refill; none otherwise.
    std::shared_ptr<WatchlistHeaderViewModel> headerViewModel(int section) const;
    bool isEmpty() const;

    // ProductCellViewModelDelegate
    void deleteSelected(const QString& id) override;
    void alertSelected(const QString& id) override;

private:
    void rebuildIndex();

    std::shared_ptr<ui::MemoryStorage> storage_;
    std::weak_ptr<WatchlistDataSourceDelegate> delegate_;
    std::vector<bool> filledSections_;
    // The rows by the integer whose decimal text is their identifier; a row whose identifier is
    // no such text matches no update.
    std::unordered_map<qint64, std::vector<std::shared_ptr<WatchlistCellViewModel>>> rowsById_;
};
