/*
 * Gives the pair screens one view of both quote families and describes the currency filter. The
 * quote fields are reached by visiting the variant, so callers need not know which family it
 * holds.
 */
#include "Library/Constants/Pairs.h"

#include "Platform/Core/StringTable.h"

namespace K::Pairs {

const PairQuoteFields& fields(const PairType& pair)
{
    // The written return type gives both alternatives one common type, as std::visit requires, and
    // yields a reference into the pair, valid only while the pair keeps its current quote.
    return std::visit([](const auto& quote) -> const PairQuoteFields& { return quote; }, pair);
}

PairQuoteFields& fields(PairType& pair)
{
    return std::visit([](auto& quote) -> PairQuoteFields& { return quote; }, pair);
}

QJsonObject listParameters(Currency currency)
{
    // The flags are texts, not JSON booleans: usd gives "false", "true", "false" in the order
    // below.
    auto flag = [currency](Currency selected) {
        return currency == selected ? QStringLiteral("true") : QStringLiteral("false");
    };
    return QJsonObject {
        { QStringLiteral("filter.selectCHF"), flag(Currency::chf) },
        { QStringLiteral("filter.selectUSD"), flag(Currency::usd) },
        { QStringLiteral("filter.selectEUR"), flag(Currency::eur) },
    };
}

QString title(Currency currency)
{
    const StringTable& table = StringTable::localizable();
    switch (currency) {
    case Currency::chf: return table.localized(QStringLiteral("currency.CHF"), QStringLiteral("CHF"));
    case Currency::usd: return table.localized(QStringLiteral("currency.USD"), QStringLiteral("USD ($)"));
    // Euro shares the return after the switch, which also serves a value outside the enumeration.
    case Currency::eur: break;
    }
    return table.localized(QStringLiteral("currency.EUR"), QStringLiteral("EUR (\u20AC)"));
}

} // namespace K::Pairs
