/*
 * Places a SliderView on the card and makes the cell its delegate, so slider changes arrive at the
 * subclass's sliderViewValuesChanged. For each binding the subclass gathers a SliderSetup and
 * passes it to configureSlider, which applies it in a fixed order.
 */
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderRowCell.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Slider/RangeSlider.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

#include <L10n.h>

using ui::Layout;

FilterSliderRowCell::FilterSliderRowCell(QWidget* parent)
    : FilterCardCell(parent)
    , sliderView_(new SliderView(containerView()))
{
    const QColor fill = colorFromHex(QStringLiteral("#141e55"));
    sliderView_->setFillColor(fill);
    sliderView_->slider()->setTrackHighlightTintColor(fill);
    sliderView_->setDelegate(this);
    Layout::pinEdges(sliderView_, containerView(), QMarginsF(32, 55, 32, 0));
    // Tips, thumbs and edge labels at the scale's ends reach beyond the slider's sides.
    sliderView_->setOverhangHost(contentView());
    // The edge labels are hosted by the content view, not the card, for the same reason as the
    // overhang.
    Layout::host(sliderView_->startLabel(), contentView());
    Layout::host(sliderView_->endLabel(), contentView());
    sliderView_->show();
}

void FilterSliderRowCell::configureSlider(const QString& title, const SliderSetup& setup)
{
    setTitle(title);
    sliderView_->setEdgesFormatter(setup.edgesFormatter);
    sliderView_->layoutCurrentValueButton();
    sliderView_->setFormatter(setup.formatter);
    // The range goes in before the chosen values, so that these are applied to the new scale and
    // not to the one of the previous binding.
    sliderView_->setEdgeValues(setup.edgeValues);
    sliderView_->setSelectedValues(setup.selectedValues);
    sliderView_->setCurrentValueTitle(L10n::filterCurrentPriceTitle());
    sliderView_->setCurrentValue(setup.currentValue);
}
