#pragma once

#include "Library/UI/ReusableViews/Slider/RangeSlider.h"
#include "Library/UI/ReusableViews/Slider/SliderViewFormatter.h"
#include "Library/UI/ReusableViews/Slider/ValueFormatter.h"

#include <QString>

#include <functional>

// The slider view's formatter (a SliderViewFormatter): everything that shapes one slider view's
// behaviour and texts: the kind of range slider, which thumbs exist, whether tips show, the value
// formatter, the texts appended to labels and tips, and the buttons for the selected values. A
// value; owners set the fields they need. Postfix closures that refer to their owner hold it
// weakly.
struct BaseSliderFormatter {
    using Postfix = std::function<QString(double)>;

    RangeSlider::SliderType type;
    K::ValueFormatter valueFormatter;
    bool tipsEnabled = true;
    RangeSlider::ThumbsType thumbsType = RangeSlider::ThumbsType::both;
    Postfix labelsPostfix;
    Postfix tipsPostfix;
    bool drawButtonsForSelectedValues = false;
    Postfix selectedValuesTextFormatter;

    // The value formatter's text, one blank, then the postfix of labels or tips for the raw value
    // (nothing when there is none).
    QString formattedValue(double value, K::ValueFormatter::ValueType type) const;
};

static_assert(SliderViewFormatter<BaseSliderFormatter>);
