#pragma once

#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/FilterRangesDomainModel.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModelDelegate.h"
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCellViewModelDelegate.h"
#include "Library/UI/ReusableViews/Cell/Filter/WarrantsFilterButtonCellViewModelDelegate.h"

#include <memory>
#include <optional>
#include <vector>

class FilterDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The warrants filter's rows, one per section: 0 all warrants (the filter of one underlying's
// warrants only), 1 underlying search (every other filter), 2 categories, 3 call or put, 4
// strike price (when its range is not (0, 0)), 5 maturity, 6 minimum traded volume, 7 show
// results. Every arrival of ranges rebuilds them; the categories, the call-or-put choice and the
// traded-volume minimum carry over, strike price and maturity start again from the filter and
// the new ranges. The rows read back give the filter to apply.
class FilterDataSource : public UnderlyingSearchCellViewModelDelegate,
                         public WarrantsFilterButtonCellViewModelDelegate,
                         public ButtonCellViewModelDelegate,
                         public std::enable_shared_from_this<FilterDataSource>
{
public:
    enum Section {
        allWarrantsSection = 0,
        searchSection = 1,
        categorySection = 2,
        typeSection = 3,
        strikePriceSection = 4,
        maturitySection = 5,
        tradedVolumeSection = 6,
        buttonSection = 7,
    };

    // `topOnly` is the incoming filter's flag until the first setup.
    explicit FilterDataSource(std::shared_ptr<ui::MemoryStorage> storage, bool topOnly = false);

    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }
    void setDelegate(std::weak_ptr<FilterDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }
    bool topOnly() const { return topOnly_; }

    // Rebuilds every row from the filter being edited, the searchable underlyings and the ranges.
    void setup(const std::optional<FilterDomainModel>& filter, const std::vector<ProductFilterModel>& products,
               const FilterRangesDomainModel& ranges, bool isUnderlyingModule);
    // The filter the rows show: the slider values of the rows present, the traded volume (0
    // without its row) and the top-only flag always, the chosen categories (possibly none).
    FilterDomainModel currentFilter() const;
    // The chosen underlying's price on the strike price row (none removes it); nothing without
    // that row.
    void setCurrentPrice(std::optional<double> price);

    // UnderlyingSearchCellViewModelDelegate: none first removes the strike price row's price.
    void productSelected(const std::optional<ProductFilterModel>& product) override;
    // WarrantsFilterButtonCellViewModelDelegate
    void allWarrantsTapped() override;
    // ButtonCellViewModelDelegate: the show-results row.
    void buttonCellDidTap() override;

private:
    template<typename Model>
    std::shared_ptr<Model> first(int section) const;

    std::weak_ptr<FilterDataSourceDelegate> delegate_;
    std::shared_ptr<ui::MemoryStorage> storage_;
    bool topOnly_ = false;
};
