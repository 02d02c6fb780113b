/*
 * Derives what an alert editor needs from the one product record held in a variant. The methods
 * take one of two routes to the record: std::visit with a lambda per record type, or a switch on
 * kind() followed by std::get. sliderRange leans on the two range helpers above it, and on
 * wholeDaysBetween for expiries; formattedValue leans on precision. The free functions at the end
 * translate a criterion to its stored text, back again, and to its localized title. Nothing is
 * cached, so results follow from the record and the arguments, plus the string table for titles.
 */
#include "Library/Constants/AlertModuleType.h"

#include "Library/Extensions/NumberFormatting.h"
#include "Platform/Core/Overloaded.h"
#include "Platform/Core/StringTable.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace K {

namespace {

using Criteria = AlertModuleType::Criteria;

// criteriaFromRawValue searches this list, so a new criterion left out here would still have a raw
// value but could not be read back from it.
constexpr Criteria kAllCriteria[] = { Criteria::volume, Criteria::price,    Criteria::strike,
                                      Criteria::expiry, Criteria::distance, Criteria::news };

// The upper bound for criteria that have no bound derived from the record, such as a fund's
// volume.
constexpr double kDefaultSliderMax = 1400;
constexpr double kDefaultExpiryDays = 365;

// A value of 12.5 gives 0 to 37.5. An absent value gives 0 to 0, the same as a value of 0, so the
// caller cannot tell the two apart.
AlertModuleType::Range upToThreeTimes(std::optional<double> value)
{
    return { 0, value ? 3 * *value : 0 };
}

// With `now` on 1 March at 15:00 and an exercise date of 11 March at 10:00 in the same zone, nine
// whole days have passed by then, so the range is 1 to 9.
AlertModuleType::Range expiryRange(const std::optional<QDateTime>& exerciseDate, const QDateTime& now)
{
    // An invalid date on either side is handled like an absent one, because no day count can be
    // taken from it.
    if (!exerciseDate || !exerciseDate->isValid() || !now.isValid()) {
        return { 1, kDefaultExpiryDays };
    }
    // A date today or already past still leaves the one-day minimum.
    const qint64 days = AlertModuleType::wholeDaysBetween(now, *exerciseDate);
    // The clamp keeps max from falling below min: a count of 0 or -4 gives the range 1 to 1.
    return { 1, double(std::max<qint64>(days, 1)) };
}

} // namespace

// There is no generic lambda here, so a record type added to the variant has to be given its own
// way of forming the identifier. The visitor's branches must all return QString, hence the
// conversion of the integer identifiers.
QString AlertModuleType::productId() const
{
    return std::visit(Overloaded {
                          [](const FundDomainModel& r) { return r.id; },
                          [](const UnderlyingDomainModel& r) { return r.id; },
                          [](const WarrantDomainModel& r) { return r.id; },
                          [](const IndexDomainModel& r) { return r.id; },
                          [](const MiniFutureDomainModel& r) { return QString::number(r.id); },
                          [](const CurrencyPairDomainModel& r) { return QString::number(r.id); },
                          [](const PreciousMetalDomainModel& r) { return QString::number(r.id); },
                          [](const CryptoDetailsDTO& r) { return QString::number(r.id); },
                      },
                      record_);
}

// The mini-future's flag is compared with false instead of being negated: negation would also hold
// for an absent flag and would offer an expiry for it. The std::get is sound because kind() is the
// variant's index cast to Kind, which requires both to keep the same order.
std::vector<AlertModuleType::Criteria> AlertModuleType::criteria() const
{
    switch (kind()) {
    case Kind::warrant: return { Criteria::expiry, Criteria::price };
    case Kind::miniFuture:
        // An absent open-end flag counts as open-ended: no expiry to watch.
        if (std::get<MiniFutureDomainModel>(record_).isOpenEnd == false) {
            return { Criteria::expiry, Criteria::price };
        }
        return { Criteria::price };
    default: return { Criteria::price };
    }
}

// The record type picks the lambda and the criterion picks the bound within it. Where lastTraded
// is a plain number it converts to an optional that holds a value, so a price of 0 gives 0 to 0
// there, just as a missing price does for the others.
AlertModuleType::Range AlertModuleType::sliderRange(Criteria criteria, const QDateTime& now) const
{
    const Range fallback { 0, kDefaultSliderMax };
    return std::visit(Overloaded {
                          [&](const WarrantDomainModel& r) -> Range {
                              // The return type is spelled out on this lambda because the braced
                              // pair in the distance case cannot be deduced as a Range.
                              switch (criteria) {
                              case Criteria::volume: return upToThreeTimes(r.tradedVolume);
                              case Criteria::price: return upToThreeTimes(r.lastTraded);
                              case Criteria::strike: return upToThreeTimes(r.strikeLevel);
                              case Criteria::expiry: return expiryRange(r.exerciseDate, now);
                              // A fraction of -0.12 gives a reach of 12 and the range -12 to 12;
                              // an absent one gives a reach of 0.
                              case Criteria::distance: {
                                  // Symmetric about 0 whatever the sign of the distance, so that min <= max.
                                  const double reach = 100 * std::abs(r.distanceToStrikePct.value_or(0));
                                  return { -reach, reach };
                              }
                              case Criteria::news: return fallback;
                              }
                              // Reached only by a value outside the enumeration, since the switch
                              // returns for all six criteria.
                              return fallback;
                          },
                          [&](const MiniFutureDomainModel& r) -> Range {
                              // The expiry is answered even for an open-ended mini-future,
                              // although criteria() does not offer it there.
                              if (criteria == Criteria::expiry) {
                                  return expiryRange(r.exerciseDate, now);
                              }
                              return criteria == Criteria::price ? upToThreeTimes(r.lastTraded) : fallback;
                          },
                          [&](const FundDomainModel& r) {
                              return criteria == Criteria::price ? upToThreeTimes(r.lastTraded) : fallback;
                          },
                          [&](const UnderlyingDomainModel& r) {
                              return criteria == Criteria::price ? upToThreeTimes(r.lastTraded) : fallback;
                          },
                          [&](const IndexDomainModel& r) {
                              return criteria == Criteria::price ? upToThreeTimes(r.lastTraded) : fallback;
                          },
                          [&](const CurrencyPairDomainModel& r) {
                              return criteria == Criteria::price ? upToThreeTimes(r.lastTraded) : fallback;
                          },
                          [&](const PreciousMetalDomainModel& r) {
                              return criteria == Criteria::price ? upToThreeTimes(r.lastTraded) : fallback;
                          },
                          [&](const CryptoDetailsDTO& r) {
                              return criteria == Criteria::price ? upToThreeTimes(r.lastTraded) : fallback;
                          },
                      },
                      record_);
}

// The first four record types may lack a last price, so they fall back to 0; the other four hold
// it as a plain number. A returned 0 can therefore mean either no price or a price of 0.
double AlertModuleType::currentPrice() const
{
    return std::visit(Overloaded {
                          [](const FundDomainModel& r) { return r.lastTraded.value_or(0); },
                          [](const UnderlyingDomainModel& r) { return r.lastTraded.value_or(0); },
                          [](const WarrantDomainModel& r) { return r.lastTraded.value_or(0); },
                          [](const MiniFutureDomainModel& r) { return r.lastTraded.value_or(0); },
                          [](const IndexDomainModel& r) { return r.lastTraded; },
                          [](const CurrencyPairDomainModel& r) { return r.lastTraded; },
                          [](const PreciousMetalDomainModel& r) { return r.lastTraded; },
                          [](const CryptoDetailsDTO& r) { return r.lastTraded; },
                      },
                      record_);
}

// A std::get for a type other than the one held would throw; the switch on kind() rules that out
// as long as Kind and Record list their cases in the same order.
int AlertModuleType::precision() const
{
    switch (kind()) {
    case Kind::currencyPair: return int(std::get<CurrencyPairDomainModel>(record_).precision);
    case Kind::preciousMetal: return int(std::get<PreciousMetalDomainModel>(record_).precision);
    case Kind::crypto: return int(std::get<CryptoDetailsDTO>(record_).precision);
    default: return 2;
    }
}

// Overload resolution prefers the two exact lambdas to the generic one, which serves the remaining
// types. A new record type with a QString title would therefore compile without a change here.
QString AlertModuleType::productTitle() const
{
    return std::visit(Overloaded {
                          [](const IndexDomainModel& r) { return r.marketsTitle.value_or(r.title); },
                          [](const CryptoDetailsDTO& r) { return r.title.value_or(QString()); },
                          [](const auto& r) { return r.title; },
                      },
                      record_);
}

QString AlertModuleType::formattedValue(double value) const
{
    return formatDecimal(value, precision());
}

// The difference in calendar dates is corrected by one towards zero when the last day is
// incomplete. From 1 March 15:00 to 3 March 10:00 the dates differ by 2, but 10:00 is before
// 15:00, so the result is 1. In the opposite direction, -2 becomes -1.
qint64 AlertModuleType::wholeDaysBetween(const QDateTime& from, const QDateTime& to)
{
    // Both moments must be read in one time zone before their dates and times are compared, or the
    // same instant could appear to fall on different days.
    const QDateTime target = to.toTimeZone(from.timeZone());
    qint64 days = from.date().daysTo(target.date());
    // The last day counts only once its wall-clock time has come round.
    if (days > 0 && target.time() < from.time()) {
        --days;
    } else if (days < 0 && target.time() > from.time()) {
        ++days;
    }
    return days;
}

// These texts are matched against alert records, so changing one would stop records with the old
// text from being recognised.
QString rawValue(AlertModuleType::Criteria criteria)
{
    switch (criteria) {
    case Criteria::volume: return QStringLiteral("Volume");
    case Criteria::price: return QStringLiteral("Price");
    case Criteria::strike: return QStringLiteral("StrikePrice");
    case Criteria::expiry: return QStringLiteral("Expiry");
    case Criteria::distance: return QStringLiteral("StrikeDistance");
    case Criteria::news: return QStringLiteral("News");
    }
    return {};
}

// Comparing through rawValue keeps the two directions in step without a second list of texts.
std::optional<AlertModuleType::Criteria> criteriaFromRawValue(const QString& raw)
{
    for (Criteria criteria : kAllCriteria) {
        if (rawValue(criteria) == raw) {
            return criteria;
        }
    }
    return std::nullopt;
}

// The table keys are separate from the raw values: distance is looked up under
// "setAlert.criteria.distance" but stored as "StrikeDistance", so wording can change without
// touching records.
QString title(AlertModuleType::Criteria criteria)
{
    const StringTable& table = StringTable::localizable();
    switch (criteria) {
    case Criteria::volume: return table.localized(QStringLiteral("setAlert.criteria.volume"), QStringLiteral("Volume"));
    case Criteria::price: return table.localized(QStringLiteral("setAlert.criteria.price"), QStringLiteral("Price"));
    case Criteria::strike:
        return table.localized(QStringLiteral("setAlert.criteria.strikePrice"), QStringLiteral("Strike price (CHF)"));
    case Criteria::expiry:
        return table.localized(QStringLiteral("setAlert.criteria.expiry"), QStringLiteral("Time to expiry (in days)"));
    case Criteria::distance:
        return table.localized(QStringLiteral("setAlert.criteria.distance"), QStringLiteral("Distance to strike (%)"));
    case Criteria::news:
        return table.localized(QStringLiteral("setAlert.criteria.news"), QStringLiteral("Receive news?"));
    }
    return {};
}

} // namespace K
