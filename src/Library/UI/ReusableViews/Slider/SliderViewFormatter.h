#pragma once

#include "Library/UI/ReusableViews/Slider/RangeSlider.h"
#include "Library/UI/ReusableViews/Slider/ValueFormatter.h"

#include <QString>

#include <concepts>
#include <functional>

// What a slider view reads from its formatter: the kind of range slider, the value formatter,
// whether tips show, which thumbs exist, the postfixes of labels and tips, whether the dots get
// buttons and the buttons' text, and the text of a value as a label or tip shows it. A formatter is
// a value the view keeps; BaseSliderFormatter is the one that conforms.
template<typename Formatter>
concept SliderViewFormatter = requires(const Formatter& formatter, double value, K::ValueFormatter::ValueType type)
{
    {
        formatter.type
        } -> std::convertible_to<RangeSlider::SliderType>;
    {
        formatter.valueFormatter
        } -> std::convertible_to<K::ValueFormatter>;
    {
        formatter.tipsEnabled
        } -> std::convertible_to<bool>;
    {
        formatter.thumbsType
        } -> std::convertible_to<RangeSlider::ThumbsType>;
    {
        formatter.labelsPostfix
        } -> std::convertible_to<std::function<QString(double)>>;
    {
        formatter.tipsPostfix
        } -> std::convertible_to<std::function<QString(double)>>;
    {
        formatter.drawButtonsForSelectedValues
        } -> std::convertible_to<bool>;
    {
        formatter.selectedValuesTextFormatter
        } -> std::convertible_to<std::function<QString(double)>>;
    {
        formatter.formattedValue(value, type)
        } -> std::same_as<QString>;
};
