#pragma once

#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Constants/WarrantDetails.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ui {
class MemoryStorage;
}

// The rows of the warrant details table, in three sections: the price summary (0), the traded
// volume (1) and the key figures of the warrant's category (2; none without a category). A load
// rebuilds them all from the record. A batch of live updates is applied in arrival order to the
// rows' view models (the record itself is never changed) and then rebinds each row it changed
// once, so the rows end on the batch's newest values. Main thread only.
class WarrantDetailsDataSource
{
public:
    static constexpr int kPriceSection = 0;
    static constexpr int kTradedVolumeSection = 1;
    static constexpr int kParametersSection = 2;

    explicit WarrantDetailsDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    void setup(const WarrantDomainModel& warrant);
    void update(const std::vector<ProductUpdateModel>& updates);

    // The key figures of a category, in the order the page shows them (none without a category).
    static std::vector<K::WarrantDetails::ParameterType> parameters(std::optional<K::CategoryType> category);
    // A key figure's text from the record; an absent field gives the empty text, 0.00 or "No".
    static QString value(K::WarrantDetails::ParameterType parameter, const WarrantDomainModel& warrant);
    // A key figure's text from a live update; none for the figures updates leave alone, and for
    // the delta of an update without one.
    static std::optional<QString> value(K::WarrantDetails::ParameterType parameter, const ProductUpdateModel& update);

private:
    std::shared_ptr<ui::MemoryStorage> storage_;
};
