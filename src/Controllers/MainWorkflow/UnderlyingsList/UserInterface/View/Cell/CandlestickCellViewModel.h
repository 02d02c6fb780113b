#pragma once

#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/CandlestickUpdateModel.h"
#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <utility>

// One candlestick row of a share or fund list (or the index row of its header): the product's
// candlestick with the list's axis bounds, shared by every row. Main thread only. Two view models
// are equal when their candlesticks' ids are.
class CandlestickCellViewModel : public ui::BaseViewModelInterface
{
public:
    struct Item {
        CandlestickDomainModel model;
        std::pair<double, double> limits; // min, max of the list's axis
        int position = 0;                 // the row's index as the list built it
    };

    explicit CandlestickCellViewModel(Item value);

    Item item;
    // Whether the update last handed to markUpdated() changes what the row shows.
    bool isUpdated = false;

    // Size of the row's texts: 10 on the 1136-pixel screen class, 11 on every other.
    static double textSize();

    // The change rounded to two decimals (halves away from zero), "+" before a rise: "+1.23%",
    // "-0.50%", "0.00%"; #008675 for a rise, #971B30 for a fall, black when it rounds to 0.
    ui::AttributedString attributedPriceChange() const;

    // Sets isUpdated: whether the update's title, last price, low, high, open, last, direction
    // or change differ from the row's; the currency does not count. Changes nothing else.
    void markUpdated(const CandlestickUpdateModel& update);

    friend bool operator==(const CandlestickCellViewModel& lhs, const CandlestickCellViewModel& rhs)
    {
        return lhs.item.model.id == rhs.item.model.id;
    }
};
