#pragma once

#include <QString>

#include <optional>

namespace K::MiniFuturesFilterUI::Cell::Slider {

// What one slider row of the mini-futures filter chooses: the maturity (a range of seconds since
// 1970), the financing level (its range and, when the service gives both bounds, the distance to
// strike in percent) or the minimum traded volume (fixed steps, no range).
struct Criteria {
    enum class Kind { maturity, financingLevel, tradedVolume };
    struct Range {
        double min = 0;
        double max = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    static Criteria maturity(Range range) { return { Kind::maturity, range, std::nullopt }; }
    static Criteria financingLevel(Range range, std::optional<Range> distanceToStrike)
    {
        return { Kind::financingLevel, range, distanceToStrike };
    }
    static Criteria tradedVolume() { return { Kind::tradedVolume, {}, std::nullopt }; }

    // The localized title in upper case.
    QString title() const;

    Kind kind = Kind::maturity;
    Range range;                           // maturity and financing level only
    std::optional<Range> distanceToStrike; // financing level only

    friend bool operator==(const Criteria&, const Criteria&) = default;
};

} // namespace K::MiniFuturesFilterUI::Cell::Slider
