#pragma once

#include "Library/UI/ReusableViews/Slider/SliderView.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <memory>
#include <optional>

// What the filter screens' data sources share while they build their rows (one row per section)
// and read them back.
namespace FilterRows {

// The row of a section when it holds one of this type, else none.
template<typename Model>
std::shared_ptr<Model> first(const ui::MemoryStorage& storage, int section)
{
    if (section >= storage.numberOfSections() || storage.numberOfItems(section) == 0) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<Model>(storage.item({ section, 0 }));
}

// A slider's starting values: the filter's pair when it sets both, else the range.
inline SliderView::Values chosenOrRange(std::optional<double> min, std::optional<double> max, double rangeMin,
                                        double rangeMax)
{
    if (min && max) {
        return { *min, *max };
    }
    return { rangeMin, rangeMax };
}

// The traded-volume minimum a rebuild starts from: the shown row's (the user's choice survives),
// else the filter's, else 0.
template<typename SliderModel>
double tradedVolumeMinimum(const std::shared_ptr<SliderModel>& shownRow, std::optional<double> filterMinimum)
{
    if (shownRow) {
        return shownRow->value.min;
    }
    return filterMinimum.value_or(0);
}

} // namespace FilterRows
