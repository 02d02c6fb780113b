#include "Library/Constants/Pairs.h"

namespace K::Pairs {

QJsonObject listParameters(Currency currency)
{
    auto flag = [currency](Currency selected) {
        return currency == selected ? QStringLiteral("true") : QStringLiteral("false");
    };
    return QJsonObject {
        { QStringLiteral("filter.selectCHF"), flag(Currency::chf) },
        { QStringLiteral("filter.selectUSD"), flag(Currency::usd) },
        { QStringLiteral("filter.selectEUR"), flag(Currency::eur) },
    };
}

} // namespace K::Pairs
