#pragma once

#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Platform/Core/AttributedString.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <variant>

class ProductCellViewModelDelegate;

// One row of the watchlist: the record of one watched product of any of the nine kinds, every text
// the row shows (read afresh from the record each time) and the live updates applied to it. Two
// view models are equal when their identifiers' texts are, whatever their kinds. Main thread only.
class WatchlistCellViewModel : public ui::BaseViewModelInterface
{
public:
    // The watched product, by kind. The kinds from `index` on show no type column.
    struct ProductCellViewModelType {
        enum class Kind { warrant, miniFuture, underlying, etf, mf, index, currencyPair, preciousMetal, crypto };
        using Record
            = std::variant<WarrantDomainModel, MiniFutureDomainModel, UnderlyingDomainModel, FundDomainModel,
                           IndexDomainModel, CurrencyPairDomainModel, PreciousMetalDomainModel, CryptoDetailsDTO>;

        Kind kind = Kind::warrant;
        Record record;

        static ProductCellViewModelType warrant(WarrantDomainModel r) { return { Kind::warrant, std::move(r) }; }
        static ProductCellViewModelType miniFuture(MiniFutureDomainModel r)
        {
            return { Kind::miniFuture, std::move(r) };
        }
        static ProductCellViewModelType underlying(UnderlyingDomainModel r)
        {
            return { Kind::underlying, std::move(r) };
        }
        static ProductCellViewModelType etf(FundDomainModel r) { return { Kind::etf, std::move(r) }; }
        static ProductCellViewModelType mf(FundDomainModel r) { return { Kind::mf, std::move(r) }; }
        static ProductCellViewModelType index(IndexDomainModel r) { return { Kind::index, std::move(r) }; }
        static ProductCellViewModelType currencyPair(CurrencyPairDomainModel r)
        {
            return { Kind::currencyPair, std::move(r) };
        }
        static ProductCellViewModelType preciousMetal(PreciousMetalDomainModel r)
        {
            return { Kind::preciousMetal, std::move(r) };
        }
        static ProductCellViewModelType crypto(CryptoDetailsDTO r) { return { Kind::crypto, std::move(r) }; }

        friend bool operator==(const ProductCellViewModelType&, const ProductCellViewModelType&) = default;
    };
    using Clock = std::function<QDateTime()>;

    explicit WatchlistCellViewModel(ProductCellViewModelType value);

    // The data source that owns the row; set by it after building the view model.
    std::weak_ptr<ProductCellViewModelDelegate> delegate;
    // The product; replaced as a whole by update().
    ProductCellViewModelType item;

    // "Now" for an update of an index, pair or cryptocurrency that carries no price time.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // The identifier as text (an integer in decimal): live updates and equality go by it.
    QString id() const;
    // The name column: an index's markets title when it has one; empty for a cryptocurrency
    // without a title.
    QString title() const;
    // The type column: a warrant's or mini-future's direction, a share's or fund's currency; empty
    // for the other kinds and when absent.
    QString typeText() const;
    // Bid and ask with two decimals; for pairs and cryptocurrencies the highest and lowest price
    // at the record's precision (empty when a pair has none); empty for indices.
    QString firstAttributeText() const;
    QString secondAttributeText() const;
    // The last price, two decimals (pairs and cryptocurrencies: the record's precision); 0.00 when
    // a record has none.
    QString priceText() const;
    // Whether the notification dot shows.
    bool hasNotification() const;
    // The change in percent in the light brand font, 10 points on the 1136-pixel class and 11
    // otherwise (priceChangeText).
    ui::AttributedString changeText() const;

    // Applies one live update (its identifier is not compared) to a copy of the record and keeps
    // the copy; the fields the row does not show stay.
    void update(const ProductUpdateModel& update);

    friend bool operator==(const WatchlistCellViewModel& lhs, const WatchlistCellViewModel& rhs)
    {
        return lhs.id() == rhs.id();
    }

private:
    QDateTime now() const;
    // Bid or ask; high or low for pairs and cryptocurrencies.
    QString attributeText(bool first) const;

    Clock clock_;
};
