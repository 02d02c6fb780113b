#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/FilterCardCell.h"
#include "Library/UI/ReusableViews/Slider/SliderView.h"
#include "Library/UI/ReusableViews/Slider/SliderViewDelegate.h"

#include <optional>

// The slider row of both filter screens: a range slider (dark blue) on the card, 55 points below
// its top and 32 inside its sides, which its subclass sets up from its view model and whose
// changes it writes back there.
class FilterSliderRowCell : public FilterCardCell, public SliderViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kHeightWithTips = 182;
    static constexpr qreal kHeightWithoutTips = 142;

    explicit FilterSliderRowCell(QWidget* parent = nullptr);

    SliderView* sliderView() const { return sliderView_; }

    // The row's height for a slider with this formatter.
    static qreal rowHeight(const BaseSliderFormatter& formatter)
    {
        return formatter.tipsEnabled ? kHeightWithTips : kHeightWithoutTips;
    }

    void sliderViewTouchDown() override { }

protected:
    // What the slider shows for one binding.
    struct SliderSetup {
        std::optional<BaseSliderFormatter> edgesFormatter;
        BaseSliderFormatter formatter;
        SliderView::Values edgeValues;
        SliderView::Values selectedValues;
        std::optional<double> currentValue;
    };

    // In this order: the edges formatter, the current-value button laid out for it, the
    // formatter, the edges, the chosen values, the "Equity price:" title and the current value
    // (none removes its marker).
    void configureSlider(const QString& title, const SliderSetup& setup);

private:
    SliderView* sliderView_ = nullptr;
};
