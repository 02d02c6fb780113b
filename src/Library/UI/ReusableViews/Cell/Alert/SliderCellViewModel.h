#pragma once

#include "Library/Constants/AlertModuleType.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellDelegate.h"
#include "Library/UI/ReusableViews/Slider/BaseSliderFormatter.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <memory>
#include <optional>

class SliderCellViewModelDelegate;

// One numeric criterion of an alert in the alert editor: its bounds, the chosen value, whether it
// is on. For the time to expiry `selectedValue` is a count of days (the slider counts them
// backwards); for every other criterion it is the value itself. Made with std::make_shared (the
// formatter's closures hold it weakly).
class SliderCellViewModel : public ui::BaseViewModelInterface,
                            public SliderCellDelegate,
                            public std::enable_shared_from_this<SliderCellViewModel>
{
public:
    struct Item {
        K::AlertModuleType::Criteria alertType = K::AlertModuleType::Criteria::price;
        double min = 0;
        double max = 0;
        bool operator==(const Item&) const = default;
    };

    explicit SliderCellViewModel(Item item);

    // Equal when the items are: same criterion, same bounds.
    bool operator==(const SliderCellViewModel& other) const { return item == other.item; }

    bool isExpiry() const { return item.alertType == K::AlertModuleType::Criteria::expiry; }

    // The decimals the number field writes: `precision`, or 2.
    int fieldPrecision() const { return precision.value_or(2); }
    // `selectedValue` as the row shows it: the number field's text read back (4.2299999999999995
    // shows, and so reads, as 4.23); the expiry's whole days as they are.
    double shownValue() const;
    // Whether the row would show another value once `selectedValue` is bounded to the row's range
    // (as the slider bounds it): a number typed beyond the range while the field is edited, which
    // the end of the editing replaces. Never for the expiry.
    bool valueLiesBeyondRange() const;

    // The slider's formatter, built anew on each read.
    BaseSliderFormatter formatter() const;
    // "day" or "days" after a day count at slider position `value`; empty but for the expiry.
    QString daysPostfix(double value) const;
    static QString currentPriceTitle();

    // The switch changed: stored, and the delegate told.
    void sliderCellDidChange(bool selected) override;

    std::weak_ptr<SliderCellViewModelDelegate> delegate;
    Item item;
    // The expiry starts at the range's min on the slider (max - min + 1 days), every other at max.
    double selectedValue = 0;
    bool selected = false;
    std::optional<double> currentCriteriaValue;
    std::optional<K::ValueFormatter> customValueFormatter;
    std::optional<int> precision;
};
