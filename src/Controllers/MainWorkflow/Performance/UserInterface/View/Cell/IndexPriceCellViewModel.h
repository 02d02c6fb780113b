#pragma once

#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QDateTime>
#include <QString>

#include <functional>

// The price row of an index's performance page: the index as last loaded or updated, and the
// live updates applied to it. Main thread only. Two view models are equal when their `uuid`s are:
// every new view model differs from every other.
class IndexPriceCellViewModel : public ui::BaseViewModel<IndexDomainModel>
{
public:
    using Clock = std::function<QDateTime()>;

    explicit IndexPriceCellViewModel(IndexDomainModel value);

    // A new random UUID's text, upper case, without braces; never changes.
    const QString& uuid() const { return uuid_; }
    // "Now" for an update that carries no price time (the current time by default).
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // The change in the regular brand font, 12 points (priceChangeText).
    ui::AttributedString priceChangeText() const;

    // Replaces the record by one built from the update (identifiers are not compared): the
    // change, last price, price time (now without one), closing (the settled price), opening,
    // implied volatility, day extremes and absolute change from the update; identity, texts,
    // traded volume, currency and flags kept; the year's extremes, their dates and the year's
    // performance cleared.
    void update(const ProductUpdateModel& update);

    friend bool operator==(const IndexPriceCellViewModel& lhs, const IndexPriceCellViewModel& rhs)
    {
        return lhs.uuid_ == rhs.uuid_;
    }

private:
    QString uuid_;
    Clock clock_;
};
