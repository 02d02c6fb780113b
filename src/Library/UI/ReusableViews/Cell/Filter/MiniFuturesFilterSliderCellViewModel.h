#pragma once

#include "Library/Constants/MiniFuturesFilterSliderCriteria.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderModel.h"

// One slider row of the mini-futures filter: financing level, maturity or minimum traded volume.
class MiniFuturesFilterSliderCellViewModel : public FilterSliderModel<K::MiniFuturesFilterUI::Cell::Slider::Criteria>
{
public:
    using Criteria = K::MiniFuturesFilterUI::Cell::Slider::Criteria;
    using FilterSliderModel::FilterSliderModel;

    std::optional<BaseSliderFormatter> edgesFormatter() const { return edges(); }
};
