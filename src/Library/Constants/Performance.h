#pragma once

#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"
#include "Library/Constants/Chart.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The performance page and the full-screen chart of one product.
namespace K::Performance {

// The product a performance page or full-screen chart shows: its kind and a copy of its whole
// record, as the detail page loaded it. A plain value.
class ModuleType
{
public:
    // The cases, in the order of the alternatives of Record.
    enum class Kind { fund, underlying, index, currencyPair, preciousMetal, crypto };
    using Record = std::variant<FundDomainModel, UnderlyingDomainModel, IndexDomainModel, CurrencyPairDomainModel,
                                PreciousMetalDomainModel, CryptoDetailsDTO>;

    explicit ModuleType(Record record)
        : record_(std::move(record))
    {
    }

    static ModuleType fund(FundDomainModel record) { return ModuleType(std::move(record)); }
    static ModuleType underlying(UnderlyingDomainModel record) { return ModuleType(std::move(record)); }
    static ModuleType index(IndexDomainModel record) { return ModuleType(std::move(record)); }
    static ModuleType currencyPair(CurrencyPairDomainModel record) { return ModuleType(std::move(record)); }
    static ModuleType preciousMetal(PreciousMetalDomainModel record) { return ModuleType(std::move(record)); }
    static ModuleType crypto(CryptoDetailsDTO record) { return ModuleType(std::move(record)); }

    Kind kind() const { return static_cast<Kind>(record_.index()); }
    const Record& record() const { return record_; }

    // The identifier the chart series is requested with: the record's text for funds, shares and
    // indices, the decimal text of the integer for the others.
    QString seriesProductId() const;
    // The full-screen chart's title: the ticker of funds, shares and indices (the empty text for
    // an index without one), the title of pairs and metals; none for a cryptocurrency.
    std::optional<QString> chartTitle() const;
    // The user-defaults key of the kind's default period: "kChartPeriod" for funds, shares and
    // indices, "kPairsChartPeriod" for the others.
    QString periodKey() const;
    // The period tabs of the kind: exchangeTabs() for funds, shares and indices, pairsTabs()
    // otherwise.
    std::vector<K::Chart::Period> tabs() const;
    // Whether the kind's tabs are the exchange set.
    bool hasExchangeTabs() const;

    friend bool operator==(const ModuleType&, const ModuleType&) = default;

private:
    Record record_;
};

// Intraday, 3 months, 6 months, 1 year.
std::vector<K::Chart::Period> exchangeTabs();
// Intraday, 1 month, 3 months, 6 months.
std::vector<K::Chart::Period> pairsTabs();

// The stored default periods ("kChartPeriod", "kPairsChartPeriod").
inline constexpr const char* kChartPeriodKey = "kChartPeriod";
inline constexpr const char* kPairsChartPeriodKey = "kPairsChartPeriod";

// The period stored under a key: an absent key reads as 0, a value outside 0 to 5 as intraday.
K::Chart::Period storedPeriod(const QString& key);

} // namespace K::Performance
