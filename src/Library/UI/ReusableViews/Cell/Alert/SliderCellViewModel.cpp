/*
 * Holds one criterion's value and switch state and tells the slider how to show them. The expiry
 * is treated apart: it keeps a count of days, while the other criteria keep the number itself.
 * sliderCellDidChange() takes the switch's change from the cell and passes it on to the delegate.
 */
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellViewModel.h"

#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellViewModelDelegate.h"
#include "Platform/Core/StringTable.h"

#include <algorithm>

// An expiry from 1 to 30 starts at 30 - 1 + 1 = 30 days, which the cell shows as slider position
// 1; the other criteria start at their max.
SliderCellViewModel::SliderCellViewModel(Item value)
    : item(value)
    , selectedValue(isExpiry() ? value.max - value.min + 1 : value.max)
{
}

double SliderCellViewModel::shownValue() const
{
    if (isExpiry()) {
        return selectedValue;
    }
    return shownDecimal(selectedValue, fieldPrecision());
}

bool SliderCellViewModel::valueLiesBeyondRange() const
{
    if (isExpiry()) {
        return false;
    }
    // std::clamp() needs a lower bound that is not above the upper one, so with min 5 and max 3
    // both bounds become 3.
    const double bounded = std::clamp(selectedValue, std::min(item.min, item.max), item.max);
    return shownDecimal(bounded, fieldPrecision()) != shownDecimal(selectedValue, fieldPrecision());
}

BaseSliderFormatter SliderCellViewModel::formatter() const
{
    BaseSliderFormatter result;
    if (customValueFormatter) {
        result.valueFormatter = *customValueFormatter;
    } else if (isExpiry()) {
        result.valueFormatter = K::ValueFormatter::descendingDays(item.min, item.max);
    } else {
        result.valueFormatter = K::ValueFormatter::none();
    }
    result.tipsEnabled = isExpiry();
    result.thumbsType = RangeSlider::ThumbsType::onlyUpper;
    result.labelsPostfix = [](double) { return QString(); };
    // A weak reference lets the formatter outlive the model without keeping it alive; the postfix
    // is then empty.
    result.tipsPostfix = [self = weak_from_this()](double value) {
        const auto model = self.lock();
        return model ? model->daysPostfix(value) : QString();
    };
    return result;
}

QString SliderCellViewModel::daysPostfix(double value) const
{
    if (!isExpiry()) {
        return {};
    }
    const StringTable& table = StringTable::localizable();
    // The value is a slider position: at max the count is max - max + 1 = 1, hence the singular.
    if (item.max - value == 0) {
        return table.localized(QStringLiteral("filter.day.text"), QStringLiteral("day"));
    }
    return table.localized(QStringLiteral("filter.days.text"), QStringLiteral("days"));
}

QString SliderCellViewModel::currentPriceTitle()
{
    return StringTable::localizable().localized(QStringLiteral("setAlert.current.price.title"),
                                                QStringLiteral("Current price:"));
}

void SliderCellViewModel::sliderCellDidChange(bool on)
{
    selected = on;
    if (const auto receiver = delegate.lock()) {
        receiver->sliderCellViewModelDidChange(*this);
    }
}
