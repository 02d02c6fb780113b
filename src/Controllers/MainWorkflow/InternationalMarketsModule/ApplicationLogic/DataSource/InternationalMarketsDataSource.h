#pragma once

#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Extensions/PriceChangeColorManagerDelegate.h"

#include <QDateTime>
#include <QMultiHash>

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class MemoryStorage;
}

class IndexCellViewModel;
class InternationalMarketsDataSourceDelegate;
class PriceChangeColorManager;

// The indices page's rows and header in one storage section. A list replaces the rows (one full
// reload) with a new colour manager over the list's range of changes. A batch of live prices
// changes the matching rows in place and binds again only the rows whose shown values changed;
// when the batch widens the colour range, the whole table is bound again instead, once. The
// header's date changes in place. The rows' index by id is kept with the list (built when the
// list is set), so a batch costs its updates, not the list's length. Main thread only.
class InternationalMarketsDataSource : public PriceChangeColorManagerDelegate,
                                       public std::enable_shared_from_this<InternationalMarketsDataSource>
{
public:
    using Clock = std::function<QDateTime()>;

    explicit InternationalMarketsDataSource(std::shared_ptr<ui::MemoryStorage> storage);
    ~InternationalMarketsDataSource() override;

    void setDelegate(std::weak_ptr<InternationalMarketsDataSourceDelegate> delegate)
    {
        delegate_ = std::move(delegate);
    }
    // "Now" for an update that carries no price time (the rows' own clock by default); the
    // current rows take it too.
    void setClock(Clock clock);
    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }
    const std::shared_ptr<PriceChangeColorManager>& colorManager() const { return colorManager_; }

    // Rows in the list's order, each showing its markets title.
    void setIndices(const std::vector<IndexDomainModel>& indices);
    // Updates for no row of the list are ignored.
    void applyUpdates(const std::vector<ProductUpdateModel>& updates);
    void updateHeader(const QDateTime& date);

    std::vector<std::shared_ptr<IndexCellViewModel>> rows() const;

    // PriceChangeColorManagerDelegate
    void priceChangeRangeDidChange() override;

private:
    std::shared_ptr<ui::MemoryStorage> storage_;
    std::weak_ptr<InternationalMarketsDataSourceDelegate> delegate_;
    std::shared_ptr<PriceChangeColorManager> colorManager_;
    Clock clock_;
    // Set by the colour manager while a batch widens its range.
    bool rangeWidened_ = false;
    // A row with its position in the section.
    struct IndexedRow {
        std::shared_ptr<IndexCellViewModel> row;
        int position = 0;
    };
    // Every row whose id is a number written in decimal, by that number (ids may repeat).
    QMultiHash<qint64, IndexedRow> rowsOfId_;
    // The rows the last batch reached: their "updated" marks are cleared by the next one.
    std::vector<std::shared_ptr<IndexCellViewModel>> marked_;
};
