/*
 * Turns doubles into text by three routes: NumberText for a fixed count of decimals, std::to_chars
 * for the shortest digits, and ICU for grouped volumes. Percentages and shownDecimal() go through
 * formatDecimal(), so they round as it does. The ICU formatter is made at the first volume and
 * shared by later calls.
 */
#include "Library/Extensions/NumberFormatting.h"

#include "Platform/Core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

QString formatDecimal(double value, int precision)
{
    return NumberText::fixed(value, precision);
}

double shownDecimal(double value, int precision)
{
    bool ok = false;
    const double shown = formatDecimal(value, precision).toDouble(&ok);
    return ok ? shown : value;
}

QString formatNumber(std::optional<double> value)
{
    if (!value || !std::isfinite(*value)) {
        return QStringLiteral("0");
    }
    // Shortest round-trip digits in plain positional form, as many fraction digits as needed.
    std::array<char, 400> buffer {};
    // The buffer holds any finite double in positional form: the largest has 309 digits before the
    // point, and 5e-324 takes 326 characters with its leading "0.".
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value,
                                            std::chars_format::fixed);
    if (error != std::errc()) {
        return QStringLiteral("0");
    }
    return QString::fromLatin1(buffer.data(), qsizetype(end - buffer.data()));
}

QString formatPercent(std::optional<double> fraction)
{
    if (!fraction) {
        return NumberText::shortest(0.0) + QLatin1Char('%');
    }
    return formatDecimal(*fraction * 100.0, 2) + QLatin1Char('%');
}

// Volumes (ICU's number formatter).
#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>

#include <memory>

namespace {

// Built once for the process; an ICU number formatter is immutable and safe from any thread.
const icu::number::LocalizedNumberFormatter* makeVolumeFormatter()
{
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu::Locale::getRoot(), status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, icu::UnicodeString(u"'"));
    // ON_ALIGNED groups four-digit numbers too, whatever minimum the locale sets: 1234 reads
    // "1'234". The caller owns the returned object.
    return new icu::number::LocalizedNumberFormatter(icu::number::NumberFormatter::withLocale(icu::Locale::getRoot())
                                                         .symbols(symbols)
                                                         .grouping(UNUM_GROUPING_ON_ALIGNED)
                                                         .precision(icu::number::Precision::integer())
                                                         .roundingMode(UNUM_ROUND_HALFEVEN));
}

} // namespace

std::optional<QString> volumeNumberFormatter(double value)
{
    // A null result is kept as well: when the setup fails it is not tried again, and each later
    // call returns nothing.
    static const std::unique_ptr<const icu::number::LocalizedNumberFormatter> formatter(makeVolumeFormatter());
    if (!formatter) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter->formatDouble(value, status).toString(status);
    // One check covers both calls, since ICU functions do no work once the status they are given
    // holds a failure.
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
