#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QDateTime>
#include <QString>

#include <functional>

// The four values the price row of a currency pair, precious metal or cryptocurrency shows.
struct PairsPriceItem {
    double lastTraded = 0;
    // Fraction digits of the last price.
    int precision = 0;
    // A fraction: 0.0123 is 1.23 %.
    double priceChangePct = 0;
    QDateTime priceDateTime;

    friend bool operator==(const PairsPriceItem&, const PairsPriceItem&) = default;
};

// The price row of a pair's (or cryptocurrency's) performance page and the live updates applied
// to it. Main thread only. Two view models are equal when their `uuid`s are: every new view model
// differs from every other.
class PairsPriceCellViewModel : public ui::BaseViewModel<PairsPriceItem>
{
public:
    using Clock = std::function<QDateTime()>;

    explicit PairsPriceCellViewModel(PairsPriceItem value);

    // A new random UUID's text, upper case, without braces; never changes.
    const QString& uuid() const { return uuid_; }
    // "Now" for an update that carries no price time (the current time by default).
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // The change in the regular brand font, 12 points (priceChangeText).
    ui::AttributedString priceChangeText() const;
    // The last price with the item's precision (formatDecimal).
    QString lastTradedText() const;

    // The last price, change and price time (now without one) from the update (identifiers are
    // not compared); the precision stays.
    void update(const ProductUpdateModel& update);

    friend bool operator==(const PairsPriceCellViewModel& lhs, const PairsPriceCellViewModel& rhs)
    {
        return lhs.uuid_ == rhs.uuid_;
    }

private:
    QString uuid_;
    Clock clock_;
};
