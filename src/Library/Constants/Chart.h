#pragma once

#include <QString>

#include <optional>

// The charts' constants.
namespace K::Chart {

// The period a chart shows; owners store a chosen period by its raw value.
enum class Period : int {
    intraday = 0,
    oneMonth = 1,
    twoMonths = 2,
    threeMonths = 3,
    sixMonths = 4,
    year = 5,
};

// Every period, in raw-value order.
inline constexpr Period allPeriods[] = {
    Period::intraday, Period::oneMonth, Period::twoMonths, Period::threeMonths, Period::sixMonths, Period::year,
};

constexpr int rawValue(Period period)
{
    return static_cast<int>(period);
}

// 0 to 5 give their period; anything else gives no value.
constexpr std::optional<Period> periodFromRawValue(int raw)
{
    if (raw < 0 || raw > 5) {
        return std::nullopt;
    }
    return static_cast<Period>(raw);
}

// The tab title of a period: a fixed English text ("Intraday", "1 Month", ..., "1 Year"), the same in
// every language.
QString tabTitle(Period period);

} // namespace K::Chart
