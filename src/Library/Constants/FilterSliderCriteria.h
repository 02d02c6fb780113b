#pragma once

#include <QString>

#include <optional>

namespace K::FilterUI::Cell::Slider {

// What one slider row of the warrants filter chooses: the maturity (a range of seconds since
// 1970), the strike price (its range and, when the service gives both bounds, the distance to
// strike in percent) or the minimum traded volume (fixed steps, no range).
struct Criteria {
    enum class Kind { maturity, price, tradedVolume };
    struct Range {
        double min = 0;
        double max = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    static Criteria maturity(Range range) { return { Kind::maturity, range, std::nullopt }; }
    static Criteria price(Range range, std::optional<Range> distanceToStrike)
    {
        return { Kind::price, range, distanceToStrike };
    }
    static Criteria tradedVolume() { return { Kind::tradedVolume, {}, std::nullopt }; }

    // The localized title in upper case.
    QString title() const;

    Kind kind = Kind::maturity;
    Range range;                           // maturity and price only
    std::optional<Range> distanceToStrike; // price only

    friend bool operator==(const Criteria&, const Criteria&) = default;
};

} // namespace K::FilterUI::Cell::Slider
