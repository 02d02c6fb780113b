/*
 * Formats doubles with std::to_chars, which disregards the locale. fixed() rounds the value itself
 * before writing a set number of decimals, while shortest() picks plain or exponent form by
 * magnitude and lets to_chars find the fewest digits that read back the same.
 */
#include "Platform/Core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

QString fromChars(const char* first, const char* last)
{
    return QString::fromLatin1(first, static_cast<qsizetype>(last - first));
}

} // namespace

QString NumberText::fixed(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const double scale = std::pow(10.0, decimals);
    // Scaling first makes halves round away from zero: 0.125 with 2 decimals becomes 12.5, then
    // 13, then 0.13, where to_chars alone would give 0.12.
    const double scaled = value * scale;
    // Past the precision of a double (or for a value that is not finite) there is nothing to round.
    const double rounded = std::isfinite(scaled) ? std::round(scaled) / scale : value;
    // Wide enough for the largest double written in full with every decimal allowed.
    std::array<char, 400> buffer {};
    // The longest text is a sign, 309 integer digits, the point and 17 decimals, 328 characters in
    // all.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        return QString::number(rounded, 'f', decimals);
    }
    return fromChars(buffer.data(), end);
}

QString NumberText::shortest(double value)
{
    std::array<char, 64> buffer {};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("nan") : (value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf"));
    }
    const double magnitude = std::fabs(value);
    // Zero is kept out because it lies below 1e-4 and would otherwise be written "0e+00". Both
    // bounds are themselves written in plain form.
    const bool exponentForm = magnitude != 0.0 && (magnitude < 1e-4 || magnitude > 0x1.0p54);
    const auto [end, error] = std::to_chars(first, last, value,
                                            exponentForm ? std::chars_format::scientific : std::chars_format::fixed);
    if (error != std::errc()) {
        return QString::number(value, 'g', 17);
    }
    QString text = fromChars(first, end);
    // Plain form leaves whole numbers without a point, so 100 comes out as "100" and gets ".0"
    // added, while "12.5" stays as it is.
    if (!exponentForm
        && std::string_view(first, static_cast<std::size_t>(end - first)).find('.') == std::string_view::npos) {
        text += QStringLiteral(".0");
    }
    return text;
}
