#pragma once

#include "Library/BusinessLogic/Models/Pairs/CurrencyPairDomainModel.h"
#include "Library/BusinessLogic/Models/Pairs/PreciousMetalDomainModel.h"

#include <QJsonObject>
#include <QString>

#include <variant>

// The pair kinds, quote currencies and pages of the currency-pair and precious-metal screens.
namespace K::Pairs {

// One quote of either family, in the lists and details the pair services return.
using PairType = std::variant<CurrencyPairDomainModel, PreciousMetalDomainModel>;

// The quote fields of either case.
const PairQuoteFields& fields(const PairType& pair);
PairQuoteFields& fields(PairType& pair);

// The quote currency a pair list is filtered by; the order is the tab order.
enum class Currency { chf, usd, eur };

// Which page of pairs a screen shows.
enum class ContentType { currency, preciousMetal };

// The query of a pair list for a currency: "filter.selectCHF", "filter.selectUSD" and
// "filter.selectEUR", each "true" or "false", exactly one "true".
QJsonObject listParameters(Currency currency);

// The tab title of a currency: "CHF", "USD ($)" or "EUR (€)" in English ("currency.CHF",
// "currency.USD", "currency.EUR" of the "Localizable" table).
QString title(Currency currency);

} // namespace K::Pairs
