#pragma once

#include "Library/UI/ReusableViews/Slider/BaseSliderFormatter.h"

#include <QString>

#include <memory>
#include <optional>

// The formatters of the filter screens' slider rows, one set for the warrants and the
// mini-futures filters: the maturity between two dates, the strike price or financing level
// (with tips in percent of the distance to strike when the service gives it), and the minimum
// traded volume on its four steps. Each starts from the kit's defaults (tips shown, both thumbs,
// no postfix, no buttons).
class FilterSliderFormatting
{
public:
    // Dates from `min` to `max` (seconds since 1970), one month apart.
    static BaseSliderFormatter maturity(double min, double max);
    // The edge labels of the maturity: whole months from now, each followed by the month word of
    // that number; the empty word once `owner` is gone.
    static BaseSliderFormatter maturityEdges(double min, double max, std::weak_ptr<const void> owner);
    // Without a distance to strike: no tips, values with two decimals. With its maximum: tips in
    // percent (distanceTip) and labels in the value's plain decimal text.
    static BaseSliderFormatter level(std::optional<double> distanceToStrikeMax, double rangeMax);
    // The starting settings: values with two decimals (the level's edge labels).
    static BaseSliderFormatter plain();
    // The traded volume's steps with the lower thumb alone, each step's button titled with its
    // label; the tip reads "Show all" at 0 and the step's label at the others.
    static BaseSliderFormatter tradedVolume();

    // round(value x distanceMax / rangeMax), halves away from zero, without decimals and followed
    // by "%"; the empty text for a range maximum of 0 or a result that is not finite.
    static QString distanceTip(double value, double distanceMax, double rangeMax);
    // "MONTH" above 0 up to 1, else "MONTHS".
    static QString monthText(double value);
    // The traded volume's tip: "Show all" at 0, the step's label at a step, else empty.
    static QString tradedVolumeTip(double value);
};
