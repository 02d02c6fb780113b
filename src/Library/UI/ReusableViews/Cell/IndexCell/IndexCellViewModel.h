#pragma once

#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/UI/ReusableViews/Cell/ColorManagedItem.h"
#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QColor>
#include <QDateTime>

#include <functional>

// One index row of the markets lists: the index record with the list's colour manager, the texts
// and colours derived from them, and the live price updates applied to the record. Main thread
// only. Two view models are equal when their records' ids are.
class IndexCellViewModel : public ui::BaseViewModel<ColorManagedItem<IndexDomainModel>>
{
public:
    using Clock = std::function<QDateTime()>;

    explicit IndexCellViewModel(ColorManagedItem<IndexDomainModel> value);

    // What the action button of a list header that shows the row runs.
    std::function<void()> action;
    // Show the record's markets title (when it has one) instead of its title; also keeps live
    // updates from replacing the title.
    bool useMarketsTitle = true;
    // Whether the last live update changed anything the row shows.
    bool isUpdated = false;

    // "Now" for an update that carries no price time (the current time by default).
    void setClock(Clock clock) { clock_ = std::move(clock); }

    QString title() const;
    // #EFEEE5 without a colour manager, the manager's colour of the change with one.
    QColor changeColor() const;
    // "dd/MM/yyyy " in extra light 12 at 60 % opacity, then "HH:mm" in light 12, both in the
    // device's zone; white on a change, #4c4c4c without one (zero or not a number).
    ui::AttributedString priceDateText() const;
    // White when the record shows a change, #4c4c4c when the change is zero or not a number.
    QColor textColor() const;

    // Sets isUpdated from the record as it was, then takes the update's change, last price and
    // price time (now when it has none) and, when the row shows the plain title, its title. An
    // update stamped earlier than the price shown (PriceTimeMerge) leaves the price and its time
    // as they are; a time the row took from its clock counts as no time.
    void update(const ProductUpdateModel& update);

    friend bool operator==(const IndexCellViewModel& lhs, const IndexCellViewModel& rhs)
    {
        return lhs.item.model.id == rhs.item.model.id;
    }

private:
    bool computeIsUpdated(const ProductUpdateModel& update) const;
    bool showsChange() const;

    Clock clock_;
    // Whether the record's price time is the clock's, not one the service sent.
    bool priceTimeFromClock_ = false;
};
