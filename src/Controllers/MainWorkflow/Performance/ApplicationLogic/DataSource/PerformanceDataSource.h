#pragma once

#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Constants/Performance.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

#include <memory>
#include <optional>

class ChartCellViewModel;
class PerformanceDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The rows of the performance page, in five sections: the price row (0), the chart (1), a share's
// top-warrants row (2), the valor of shares and funds (3) and the key figures (4). A product
// hand-over rebuilds them all; a live update rewrites the price row and the opening, closing and
// high/low figures in place and asks the delegate for a table reload, which binds them again.
// The chart row's view model lives as long as the data source and keeps its series across
// rebuilds. Main thread only.
class PerformanceDataSource
{
public:
    static constexpr int kPriceSection = 0;
    static constexpr int kChartSection = 1;
    static constexpr int kTopWarrantsSection = 2;
    static constexpr int kValorSection = 3;
    static constexpr int kKeyFiguresSection = 4;

    explicit PerformanceDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }
    const std::shared_ptr<ChartCellViewModel>& chartViewModel() const { return chartViewModel_; }
    const std::optional<K::Performance::ModuleType>& moduleType() const { return moduleType_; }
    // Held weakly; also the chart row's delegate from the next rebuild on.
    void setDelegate(std::weak_ptr<PerformanceDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }

    void setModuleType(const K::Performance::ModuleType& type);
    // The chart row shows the series (its cell, when one shows it, is bound again).
    void updateChart(const ChartDataDomainModel& series);
    // Binds the chart row's cell again with the series it shows, which ends its loading animation.
    void refreshChart();
    void update(const ProductUpdateModel& update);
    // Rewrites the opening, closing and high/low figures from the update: `precision` decimals (2
    // without), and " " plus the currency after each number when a currency is given.
    void updateParameters(const ProductUpdateModel& update, const std::optional<QString>& currency,
                          std::optional<int> precision);

private:
    ui::ViewModelPtr priceViewModel(const K::Performance::ModuleType& type) const;

    std::weak_ptr<PerformanceDataSourceDelegate> delegate_;
    std::shared_ptr<ui::MemoryStorage> storage_;
    std::shared_ptr<ChartCellViewModel> chartViewModel_;
    std::optional<K::Performance::ModuleType> moduleType_;
};
