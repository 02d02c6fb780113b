#pragma once

#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"
#include "Library/Constants/Chart.h"
#include "Library/Constants/Performance.h"

#include <QString>

#include <optional>

// The performance page's product, its chart period and the loading of its series.
class PerformanceInteractorInput
{
public:
    virtual ~PerformanceInteractorInput() = default;

    virtual const std::optional<K::Performance::ModuleType>& currentType() const = 0;
    // Stores the product and reads its kind's stored default period (an absent key or a value
    // outside 0 to 5 gives intraday).
    virtual void setModuleType(const K::Performance::ModuleType& type) = 0;

    // Absent until a product is set, then never absent again.
    virtual std::optional<K::Chart::Period> period() const = 0;
    virtual void setPeriod(K::Chart::Period period) = 0;

    // The series of the current product for the current period; nothing without a product.
    virtual void loadPerformance() = 0;
    // The series of the given product for the current period; nothing without a period. A reply
    // reaches the output only while it answers the product and period last asked for.
    virtual void loadPerformance(const QString& productId) = 0;

    // For the full-screen chart: none without a product and for a cryptocurrency.
    virtual std::optional<QString> productId() const = 0;
    virtual std::optional<QString> productTitle() const = 0;
    // The share's or fund's top warrants (product id and title, top only); none otherwise.
    virtual std::optional<FilterDomainModel> topWarrantsFilter() const = 0;
};
