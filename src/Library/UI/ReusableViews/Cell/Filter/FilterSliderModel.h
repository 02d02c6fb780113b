#pragma once

#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderFormatting.h"
#include "Library/UI/ReusableViews/Slider/BaseSliderFormatter.h"
#include "Library/UI/ReusableViews/Slider/SliderView.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

// What the slider rows of both filters hold, for a criterion type with the kinds `maturity` and
// `tradedVolume` and one level kind (strike price, financing level) with a distance to strike:
// the criterion with its range, the values the user chose, and the underlying's current price
// (level row only). Made with std::make_shared: the maturity's edge labels lose their month word
// once the view model is gone.
template<typename Criteria>
class FilterSliderModel : public ui::BaseViewModelInterface,
                          public std::enable_shared_from_this<FilterSliderModel<Criteria>>
{
public:
    // A new identifier; the value is the scale.
    explicit FilterSliderModel(Criteria criteria)
        : viewModelUuid(QUuid::createUuid().toString(QUuid::WithoutBraces))
        , item(criteria)
        , value(edgeValues())
    {
    }

    // The range, or (0, 1000000) for the traded volume.
    SliderView::Values edgeValues() const
    {
        if (item.kind == Criteria::Kind::tradedVolume) {
            return { 0, 1000000 };
        }
        return { item.range.min, item.range.max };
    }

    BaseSliderFormatter sliderFormatter() const
    {
        if (item.kind == Criteria::Kind::maturity) {
            return FilterSliderFormatting::maturity(item.range.min, item.range.max);
        }
        if (item.kind == Criteria::Kind::tradedVolume) {
            return FilterSliderFormatting::tradedVolume();
        }
        return FilterSliderFormatting::level(
            item.distanceToStrike ? std::optional(item.distanceToStrike->max) : std::nullopt, item.range.max);
    }

    // The level's chosen bounds as its edge labels show them (two decimals), for the query: a
    // thumb left at an end of the range keeps that end as it is, so that a slider left alone
    // leaves out no product whose level has more decimals.
    SliderView::Values shownLevel() const
    {
        const auto shown = [](double chosen, double end) { return chosen == end ? chosen : shownDecimal(chosen, 2); };
        return { shown(value.min, item.range.min), shown(value.max, item.range.max) };
    }

    QString viewModelUuid;
    Criteria item;
    SliderView::Values value;
    std::optional<double> currentCriteriaValue;

protected:
    // The edge labels' formatter; none for the traded volume (no edge labels).
    std::optional<BaseSliderFormatter> edges() const
    {
        if (item.kind == Criteria::Kind::maturity) {
            return FilterSliderFormatting::maturityEdges(item.range.min, item.range.max, this->weak_from_this());
        }
        if (item.kind == Criteria::Kind::tradedVolume) {
            return std::nullopt;
        }
        return FilterSliderFormatting::plain();
    }
};
