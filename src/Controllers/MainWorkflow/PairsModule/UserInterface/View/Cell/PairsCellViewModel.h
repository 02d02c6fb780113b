#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Constants/Pairs.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QDateTime>

// A row of a page of pairs: the pair's record as loaded and changed by live updates, and the scale
// of the change bars (the largest absolute change of the list).
class PairsCellViewModel : public ui::BaseViewModel<K::Pairs::PairType>
{
public:
    using BaseViewModel::BaseViewModel;

    // Whether the batch being applied changed the row's change, price or price time.
    bool isUpdated = false;
    double maxPriceChange = 1.0;

    const PairQuoteFields& fields() const { return K::Pairs::fields(item); }
    bool isPreciousMetal() const { return std::holds_alternative<PreciousMetalDomainModel>(item); }

    // Sets isUpdated from the record as it was, then takes the update's change, last price and
    // price time (`now` when it carries none).
    void update(const ProductUpdateModel& update, const QDateTime& now);

    friend bool operator==(const PairsCellViewModel& lhs, const PairsCellViewModel& rhs)
    {
        return lhs.item.index() == rhs.item.index() && lhs.fields().id == rhs.fields().id;
    }
};
