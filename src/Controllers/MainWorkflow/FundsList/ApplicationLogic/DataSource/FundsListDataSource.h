#pragma once

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/PriceListIndex.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickRangeCalculationService.h"
#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/TitleDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/CandlestickUpdateModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Extensions/PriceChangeColorManager.h"
#include "Library/Extensions/PriceChangeColorManagerDelegate.h"

#include <memory>
#include <utility>
#include <vector>

namespace ui {
class MemoryStorage;
}
class CandlestickCellViewModel;
class FundCollectionCellViewModel;
class FundsListDataSourceDelegate;

// The rows of both presentations of a fund list: the tiles under the title banner and the
// candlestick table under its axis header. Full loads replace a presentation; the refresh and the
// feed change the rows already there in place, bind again only the rows whose view model says it
// changed and move rows when the order is by price change. The banner changes with the refreshed
// title alone. Main thread only.
class FundsListDataSource : public PriceChangeColorManagerDelegate,
                            public std::enable_shared_from_this<FundsListDataSource>
{
public:
    FundsListDataSource(std::shared_ptr<ui::MemoryStorage> collectionStorage,
                        std::shared_ptr<ui::MemoryStorage> tableStorage);
    ~FundsListDataSource() override;

    void setDelegate(std::weak_ptr<FundsListDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }

    const std::shared_ptr<ui::MemoryStorage>& collectionStorage() const { return collectionStorage_; }
    const std::shared_ptr<ui::MemoryStorage>& tableStorage() const { return tableStorage_; }
    const std::shared_ptr<PriceChangeColorManager>& colorManager() const { return colorManager_; }

    // Full loads, in the order given (already sorted).
    void setFunds(const std::vector<FundDomainModel>& funds, const TitleDomainModel& title);
    void setCandlesticks(const std::vector<CandlestickDomainModel>& candlesticks, double min, double max);

    // Prices of the tiles; the tiles move when sorting by price change.
    void applyProductUpdates(const std::vector<ProductUpdateModel>& updates, bool sortByPriceChange);
    // A refreshed title: the banner is bound again when its date or its text changed.
    void applyTitleUpdate(const ProductUpdateModel& update);
    // Refreshed candles with the axis bounds they were computed with: equal bounds go the way of
    // live candles; new ones give every matched row and the header the new limits and reload the
    // table.
    void applyCandlesticks(const std::vector<CandlestickUpdateModel>& updates, bool sortByPriceChange, double min,
                           double max);
    // Live candles of the rows.
    void applyCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates, bool sortByPriceChange);

    // PriceChangeColorManagerDelegate: every tile is coloured again.
    void priceChangeRangeDidChange() override;

private:
    void widenColorRange(double lowest, double highest);
    void resortRows();
    void reloadCollectionView();
    void reloadTableView();

    std::weak_ptr<FundsListDataSourceDelegate> delegate_;
    std::shared_ptr<PriceChangeColorManager> colorManager_;
    CandlestickRangeCalculationService rangesService_;
    std::shared_ptr<ui::MemoryStorage> collectionStorage_;
    std::shared_ptr<ui::MemoryStorage> tableStorage_;
    // The tiles and the rows by id, kept with their storages.
    PriceListIndex<FundCollectionCellViewModel> tilesById_;
    PriceListIndex<CandlestickCellViewModel> rowsById_;
    // While a batch widens the colour range: the range changed (one reload at the end).
    bool widening_ = false;
    bool rangeChanged_ = false;
};
