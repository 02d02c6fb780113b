#pragma once

#include "Library/Constants/FilterSliderCriteria.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderModel.h"

// One slider row of the warrants filter: strike price, maturity or minimum traded volume.
class FilterSliderCellViewModel : public FilterSliderModel<K::FilterUI::Cell::Slider::Criteria>
{
public:
    using Criteria = K::FilterUI::Cell::Slider::Criteria;
    using FilterSliderModel::FilterSliderModel;

    std::optional<BaseSliderFormatter> sliderEdgesFormatter() const { return edges(); }
};
