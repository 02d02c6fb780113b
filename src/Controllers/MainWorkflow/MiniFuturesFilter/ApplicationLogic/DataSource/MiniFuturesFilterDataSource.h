#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterRangesDomainModel.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModelDelegate.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterButtonCellViewModelDelegate.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesUnderlyingSearchCellViewModelDelegate.h"

#include <memory>
#include <optional>
#include <vector>

class MiniFuturesFilterDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The mini-futures filter's rows, one per section: 0 all mini futures (the filter of one
// underlying's mini-futures only), 1 underlying search (every other filter), 2 direction, 3
// financing level (when its value is not (0, 0)), 4 maturity (only when the ranges say the
// mini-futures are not open-ended), 5 minimum traded volume, 6 show results. Every arrival of
// ranges rebuilds them; the direction and the traded-volume minimum carry over, financing level
// and maturity start again from the filter and the new ranges. The rows read back give the
// filter to apply.
class MiniFuturesFilterDataSource : public MiniFuturesUnderlyingSearchCellViewModelDelegate,
                                    public MiniFuturesFilterButtonCellViewModelDelegate,
                                    public ButtonCellViewModelDelegate,
                                    public std::enable_shared_from_this<MiniFuturesFilterDataSource>
{
public:
    enum Section {
        allMiniFuturesSection = 0,
        searchSection = 1,
        typeSection = 2,
        financingLevelSection = 3,
        maturitySection = 4,
        tradedVolumeSection = 5,
        buttonSection = 6,
    };

    explicit MiniFuturesFilterDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }
    void setDelegate(std::weak_ptr<MiniFuturesFilterDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }
    bool topOnly() const { return topOnly_; }

    // Rebuilds every row from the filter being edited, the searchable underlyings and the ranges.
    void setup(const std::optional<MiniFuturesFilterDomainModel>& filter,
               const std::vector<ProductFilterModel>& products, const MiniFuturesFilterRangesDomainModel& ranges,
               bool isUnderlyingModule);
    // The filter the rows show: the slider values of the rows present, the traded volume (0
    // without its row) and the top-only flag always.
    MiniFuturesFilterDomainModel currentFilter() const;
    // The chosen underlying's price on the financing-level row (none removes it); nothing without
    // that row.
    void setCurrentPrice(std::optional<double> price);

    // MiniFuturesUnderlyingSearchCellViewModelDelegate: none first removes the financing-level
    // row's price.
    void productSelected(const std::optional<ProductFilterModel>& product) override;
    // MiniFuturesFilterButtonCellViewModelDelegate
    void allMiniFuturesTapped() override;
    // ButtonCellViewModelDelegate: the show-results row.
    void buttonCellDidTap() override;

private:
    std::weak_ptr<MiniFuturesFilterDataSourceDelegate> delegate_;
    std::shared_ptr<ui::MemoryStorage> storage_;
    bool topOnly_ = false;
};
