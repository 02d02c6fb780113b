/*
 * Answers what a performance page or full-screen chart needs to know about its product: series
 * identifier, title, period tabs and stored period. The product's kind comes from the position of
 * the record in its variant, and each switch uses it to pick the matching alternative. One test,
 * whether the kind has the exchange tabs, selects both the tab set and the user-defaults key, so
 * the two stay in step.
 */
#include "Library/Constants/Performance.h"

#include "Platform/Core/UserDefaults.h"

namespace K::Performance {

QString ModuleType::seriesProductId() const
{
    // Each std::get relies on Kind and Record listing their cases in the same order; if they
    // diverged, it would throw std::bad_variant_access or fetch another kind's record.
    switch (kind()) {
    case Kind::fund: return std::get<FundDomainModel>(record_).id;
    case Kind::underlying: return std::get<UnderlyingDomainModel>(record_).id;
    case Kind::index: return std::get<IndexDomainModel>(record_).id;
    case Kind::currencyPair: return QString::number(std::get<CurrencyPairDomainModel>(record_).id);
    case Kind::preciousMetal: return QString::number(std::get<PreciousMetalDomainModel>(record_).id);
    case Kind::crypto: return QString::number(std::get<CryptoDetailsDTO>(record_).id);
    }
    return {};
}

std::optional<QString> ModuleType::chartTitle() const
{
    switch (kind()) {
    case Kind::fund: return std::get<FundDomainModel>(record_).ticker;
    case Kind::underlying: return std::get<UnderlyingDomainModel>(record_).ticker;
    // The empty text keeps an index without a ticker distinct from a cryptocurrency, which has no
    // title value at all.
    case Kind::index: return std::get<IndexDomainModel>(record_).ticker.value_or(QString());
    case Kind::currencyPair: return std::get<CurrencyPairDomainModel>(record_).title;
    case Kind::preciousMetal: return std::get<PreciousMetalDomainModel>(record_).title;
    case Kind::crypto: return std::nullopt;
    }
    return std::nullopt;
}

bool ModuleType::hasExchangeTabs() const
{
    return kind() == Kind::fund || kind() == Kind::underlying || kind() == Kind::index;
}

QString ModuleType::periodKey() const
{
    return QString::fromLatin1(hasExchangeTabs() ? kChartPeriodKey : kPairsChartPeriodKey);
}

std::vector<K::Chart::Period> ModuleType::tabs() const
{
    return hasExchangeTabs() ? exchangeTabs() : pairsTabs();
}

std::vector<K::Chart::Period> exchangeTabs()
{
    using K::Chart::Period;
    return { Period::intraday, Period::threeMonths, Period::sixMonths, Period::year };
}

std::vector<K::Chart::Period> pairsTabs()
{
    using K::Chart::Period;
    return { Period::intraday, Period::oneMonth, Period::threeMonths, Period::sixMonths };
}

K::Chart::Period storedPeriod(const QString& key)
{
    const qint64 raw = UserDefaults::standard().integerForKey(key).value_or(0);
    // The range is tested on the 64-bit value, before the cast to int: 4294967296 cut to 32 bits
    // would otherwise pass as 0.
    const bool inRange = raw >= 0 && raw <= K::Chart::rawValue(K::Chart::Period::year);
    // Intraday covers both a number out of range and one that periodFromRawValue gives no period
    // for.
    return (inRange ? K::Chart::periodFromRawValue(int(raw)) : std::nullopt).value_or(K::Chart::Period::intraday);
}

} // namespace K::Performance
