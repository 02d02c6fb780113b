#pragma once

#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/CryptoDetailsDTO.h"
#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace K {

// The product an alert editor is opened for: its kind and a copy of its whole record, as the
// opener holds it. Every product-dependent choice of the editor is answered here: the identifier
// of the alert routes, the criteria offered, each criterion's slider bounds, the current price,
// the number of fraction digits and the title. A plain value; nothing here changes the record.
// Its criteria name what an alert watches; a criterion's raw value is the text of the alert
// records' "Criterion" field.
class AlertModuleType
{
public:
    enum class Criteria { volume, price, strike, expiry, distance, news };

    // The cases, in the order of the alternatives of Record.
    enum class Kind { fund, underlying, warrant, miniFuture, index, currencyPair, preciousMetal, crypto };
    using Record = std::variant<FundDomainModel, UnderlyingDomainModel, WarrantDomainModel, MiniFutureDomainModel,
                                IndexDomainModel, CurrencyPairDomainModel, PreciousMetalDomainModel, CryptoDetailsDTO>;

    // The bounds of a criterion's slider.
    struct Range {
        double min = 0;
        double max = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    explicit AlertModuleType(Record record)
        : record_(std::move(record))
    {
    }

    static AlertModuleType fund(FundDomainModel record) { return AlertModuleType(std::move(record)); }
    static AlertModuleType underlying(UnderlyingDomainModel record) { return AlertModuleType(std::move(record)); }
    static AlertModuleType warrant(WarrantDomainModel record) { return AlertModuleType(std::move(record)); }
    static AlertModuleType miniFuture(MiniFutureDomainModel record) { return AlertModuleType(std::move(record)); }
    static AlertModuleType index(IndexDomainModel record) { return AlertModuleType(std::move(record)); }
    static AlertModuleType currencyPair(CurrencyPairDomainModel record) { return AlertModuleType(std::move(record)); }
    static AlertModuleType preciousMetal(PreciousMetalDomainModel record) { return AlertModuleType(std::move(record)); }
    static AlertModuleType crypto(CryptoDetailsDTO record) { return AlertModuleType(std::move(record)); }

    Kind kind() const { return static_cast<Kind>(record_.index()); }
    const Record& record() const { return record_; }

    // The identifier as the alert routes take it: the record's text for funds, shares, warrants
    // and indices; the decimal text of the integer for the others ("1234", "-5").
    QString productId() const;
    // The criteria the editor offers, in row order: warrants, and mini-futures that are not
    // open-ended (the flag false), the expiry then the price; every other product the price.
    std::vector<Criteria> criteria() const;
    // The slider bounds of any criterion, also one the product is not offered: prices from 0 to
    // three times the last price ((0, 0) without one); a warrant's volume and strike likewise
    // from its traded volume and strike; a warrant's distance symmetric about 0, 100 times the
    // fraction either way; the expiry from 1 to the whole days left until the exercise date,
    // seen from `now` in its time zone (1 when the date is today or past; 365 without a date);
    // every other criterion of a product from 0 to 1400.
    Range sliderRange(Criteria criteria, const QDateTime& now = QDateTime::currentDateTime()) const;
    // The last price; 0 without one.
    double currentPrice() const;
    // Fraction digits of the product's values: the record's own for currency pairs, precious
    // metals and cryptocurrencies, 2 for the others.
    int precision() const;
    // The title after the editor's prefix: an index's markets title when it has one, the empty
    // text for a cryptocurrency without a title, else the title.
    QString productTitle() const;
    // The value with `precision()` decimals (formatDecimal).
    QString formattedValue(double value) const;

    // Whole elapsed days from `from` to `to` in the time zone of `from`: a day passes when the
    // same wall-clock time comes round again (negative when `to` lies before `from`).
    static qint64 wholeDaysBetween(const QDateTime& from, const QDateTime& to);

    friend bool operator==(const AlertModuleType&, const AlertModuleType&) = default;

private:
    Record record_;
};

// "Volume", "Price", "StrikePrice", "Expiry", "StrikeDistance", "News".
QString rawValue(AlertModuleType::Criteria criteria);
// Exact, case-sensitive match of a raw value; any other text gives no criterion.
std::optional<AlertModuleType::Criteria> criteriaFromRawValue(const QString& raw);
// The criterion's localized title for the editor's rows.
QString title(AlertModuleType::Criteria criteria);

} // namespace K
