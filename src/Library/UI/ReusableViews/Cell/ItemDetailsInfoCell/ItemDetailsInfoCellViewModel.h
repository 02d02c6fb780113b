#pragma once

#include "ItemDetailsInfoCellViewModelType.h"

#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>

// The price summary at the top of a detail page: every text the summary cell shows, derived from
// the product record at each read (nothing is cached), and the live price updates applied to that
// record. Shared by the page's list storage and the cell; main thread only.
// Two view models are equal when their `uuid`s are: a row rebuilt from the same record is a new row.
class ItemDetailsInfoCellViewModel : public ui::BaseViewModel<ItemDetailsInfoCellViewModelType>
{
public:
    explicit ItemDetailsInfoCellViewModel(ItemDetailsInfoCellViewModelType value);

    // A new random UUID's text, upper case, without braces; never changes.
    const QString& uuid() const { return uuid_; }

    // " " and the currency; " " alone without one.
    QString currencySuffix() const;
    // The last price with two decimals and the currency suffix; the suffix alone without a price.
    QString lastTradedText() const;
    // "+1.23% ( +0.45 CHF )": the change in percent (rounded half away from zero to two decimals)
    // and in currency (two decimals for funds and shares, three for warrants and mini-futures),
    // each signed "+" when above zero, in one colour chosen by the rounded percentage: green for
    // a rise, red for a fall, black for none.
    ui::AttributedString priceChangesText() const;
    QString bidPriceText() const;
    QString askPriceText() const;
    // "Size " and the volume grouped with "'" (an absent volume counts as 0).
    QString bidVolumeText() const;
    QString askVolumeText() const;
    // "dd/MM/yyyy, HH:mm" in the device's zone; empty without a price time.
    QString priceDateText() const;

    // Applies a live price update of the shown product to the record (identifiers are not
    // compared): its prices, changes, volumes, price time and key figures take the update's values;
    // an optional field the update lacks is cleared, except a warrant's delta, which stays.
    void update(const ProductUpdateModel& update);

    friend bool operator==(const ItemDetailsInfoCellViewModel& lhs, const ItemDetailsInfoCellViewModel& rhs)
    {
        return lhs.uuid_ == rhs.uuid_;
    }

private:
    QString volumeText(std::optional<double> volume) const;

    QString uuid_;
};
