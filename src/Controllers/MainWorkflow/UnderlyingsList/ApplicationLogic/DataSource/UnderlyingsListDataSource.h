#pragma once

#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/CandlestickUpdateModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Constants/StockDetails.h"
#include "Library/Extensions/PriceChangeColorManager.h"
#include "Library/Extensions/PriceChangeColorManagerDelegate.h"

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/PriceListIndex.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickRangeCalculationService.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui {
class MemoryStorage;
}
class CandlestickCellViewModel;
class UnderlyingCollectionCellViewModel;
class UnderlyingsListDataSourceDelegate;

// The rows of both presentations of a share list: the tiles under the index card and the
// candlestick table under the index's candlestick. Full loads replace a presentation; the refresh
// and the feed change the rows already there in place, bind again only the rows whose view model
// says it changed and move rows when the order is by price change. Main thread only.
class UnderlyingsListDataSource : public PriceChangeColorManagerDelegate,
                                  public std::enable_shared_from_this<UnderlyingsListDataSource>
{
public:
    UnderlyingsListDataSource(std::shared_ptr<ui::MemoryStorage> collectionStorage,
                              std::shared_ptr<ui::MemoryStorage> tableStorage);
    ~UnderlyingsListDataSource() override;

    void setDelegate(std::weak_ptr<UnderlyingsListDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }

    const std::shared_ptr<ui::MemoryStorage>& collectionStorage() const { return collectionStorage_; }
    const std::shared_ptr<ui::MemoryStorage>& tableStorage() const { return tableStorage_; }
    const std::shared_ptr<PriceChangeColorManager>& colorManager() const { return colorManager_; }

    // Full loads, in the order given (already sorted).
    void setUnderlyings(const std::vector<UnderlyingDomainModel>& underlyings, const IndexDomainModel& index);
    void setCandlesticks(const std::vector<CandlestickDomainModel>& candlesticks,
                         const std::optional<CandlestickDomainModel>& indexCandlestick, double min, double max);

    // Prices of the tiles; the tiles move when sorting by price change.
    void applyProductUpdates(const std::vector<ProductUpdateModel>& updates, bool sortByPriceChange);
    // The index card.
    void applyIndexUpdate(const ProductUpdateModel& update);
    // Refreshed candles with the axis bounds they were computed with: equal bounds go the way of
    // live candles; new ones give every matched row and the header the new limits and reload
    // the table.
    void applyCandlesticks(const std::vector<CandlestickUpdateModel>& updates, bool sortByPriceChange, double min,
                           double max);
    // Live candles of the rows and of the header's index candlestick.
    void applyCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates, bool sortByPriceChange);

    // PriceChangeColorManagerDelegate: every tile is coloured again.
    void priceChangeRangeDidChange() override;

private:
    using Limits = std::pair<double, double>;

    void updateTableHeader(const std::vector<CandlestickUpdateModel>& updates, const std::optional<Limits>& limits);
    void widenColorRange(double lowest, double highest);
    void resortTiles();
    void resortRows();
    void reloadCollectionView();
    void reloadTableView();
    void openDetails(const K::StockDetails::ModuleType& moduleType);

    std::weak_ptr<UnderlyingsListDataSourceDelegate> delegate_;
    std::shared_ptr<PriceChangeColorManager> colorManager_;
    CandlestickRangeCalculationService rangesService_;
    std::shared_ptr<ui::MemoryStorage> collectionStorage_;
    std::shared_ptr<ui::MemoryStorage> tableStorage_;
    // The tiles and the rows by id, kept with their storages.
    PriceListIndex<UnderlyingCollectionCellViewModel> tilesById_;
    PriceListIndex<CandlestickCellViewModel> rowsById_;
    // While a batch widens the colour range: the range changed (one reload at the end).
    bool widening_ = false;
    bool rangeChanged_ = false;
};
