// Scene "kit-sliders": the slider kit's parts. A two-thumb range with its tips (a short and a long
// text), a one-thumb slider with its tip, and a segmented slider whose dots are white rings:
//
//     dev-snapshot kit-sliders --scale 2 --out kit-sliders.png

#include "SceneRegistry.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Slider/BaseSliderFormatter.h"
#include "Library/UI/ReusableViews/Slider/RangeSlider.h"
#include "Library/UI/ReusableViews/Slider/TipView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QWidget>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;
using VT = K::ValueFormatter::ValueType;

// Makes a bold title but does not place it: render() ties its left edge and its top, since each
// title hangs below a different view.
ui::Label* caption(const QString& text, QWidget* parent)
{
    auto* label = new ui::Label(text, parent);
    label->setFont(brandFont(13, BrandFontWeight::bold));
    label->setTextColor(colorFromHex(QStringLiteral("141e55")));
    return label;
}

// A slider 24 high across the picture, 52 points below the view above it (room for the tips).
RangeSlider* slider(QWidget* above, QWidget* root)
{
    auto* control = new RangeSlider(root);
    Layout::equal(control, A::left, root, A::left, 16);
    Layout::equal(control, A::right, root, A::right, -16);
    // This gap holds the tip, which stands on the slider's top edge and grows upwards into it.
    Layout::equal(control, A::top, above, A::bottom, 44);
    Layout::equal(control, A::height, 24);
    control->setOverhangHost(root);
    return control;
}

// A tip over the thumb at `value`, its pointer on the thumb's top.
void tip(RangeSlider* control, double value, const QString& text, QWidget* root)
{
    auto* view = new TipView(root);
    // The text comes first, because the size computed next depends on it.
    view->setText(text);
    view->updateSize();
    // The position is read once and becomes a fixed offset from the slider's left edge. The slider
    // must therefore have its final width and range by now; a later change would not move the tip.
    Layout::equal(view, A::centerX, control, A::left, control->positionForValue(value));
    Layout::equal(view, A::bottom, control, A::top, -2);
    // A child created after its parent was shown stays invisible until it is shown itself, and
    // render() shows the root before it adds the tips.
    view->show();
}

QImage render(const SceneRegistry::Options& options)
{
    ui::Screen::main().setScale(options.scale);
    QWidget root;
    root.resize(375, 330);
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(colorFromHex(QStringLiteral("f9f9f9"))));

    auto* rangeTitle = caption(QStringLiteral("Range, two thumbs"), &root);
    Layout::equal(rangeTitle, A::left, &root, A::left, 16);
    Layout::equal(rangeTitle, A::top, &root, A::top, 16);
    auto* range = slider(rangeTitle, &root);
    range->setMinimumValue(0);
    range->setMaximumValue(100);
    range->setLowerValue(20);
    range->setUpperValue(70);

    auto* singleTitle = caption(QStringLiteral("One thumb"), &root);
    Layout::equal(singleTitle, A::left, &root, A::left, 16);
    Layout::equal(singleTitle, A::top, range, A::bottom, 24);
    auto* single = slider(singleTitle, &root);
    // Only the upper thumb is drawn. The lower value rests at the minimum, 1, so the selection
    // runs from there to 23.
    single->setThumbsType(RangeSlider::ThumbsType::onlyUpper);
    single->setMinimumValue(1);
    single->setMaximumValue(30);
    single->setLowerValue(1);
    single->setUpperValue(23);

    auto* segmentedTitle = caption(QStringLiteral("Segmented, with dots"), &root);
    Layout::equal(segmentedTitle, A::left, &root, A::left, 16);
    Layout::equal(segmentedTitle, A::top, single, A::bottom, 24);
    auto* segmented = slider(segmentedTitle, &root);
    segmented->setMinimumValue(0);
    segmented->setMaximumValue(100);
    segmented->setType(RangeSlider::SliderType::segmented({ 0, 25, 50, 75, 100 }));
    // The reverse of the slider above: the lower thumb stands on the second dot, 25, and the upper
    // value rests at the maximum, 100.
    segmented->setThumbsType(RangeSlider::ThumbsType::onlyLower);
    segmented->setUpperValue(100);
    segmented->setLowerValue(25);

    root.show();
    // Has to come before the tips, since tip() reads thumb positions that depend on the sliders'
    // laid-out width.
    Layout::layoutIfNeeded(&root);

    BaseSliderFormatter amounts;
    tip(range, 20, amounts.formattedValue(20, VT::lowerTip), &root);
    // Written by hand instead of formatted, to get a tip much wider than the one at 20.
    tip(range, 70, QStringLiteral("70.00 thousand francs"), &root);
    BaseSliderFormatter days;
    // The tip stands at the raw value 23, while its text is whatever this formatter makes of 23 in
    // the range 1 to 30, followed by "days".
    days.valueFormatter = K::ValueFormatter::descendingDays(1, 30);
    days.tipsPostfix = [](double) { return QStringLiteral("days"); };
    tip(single, 23, days.formattedValue(23, VT::upperTip), &root);
    tip(segmented, 25, amounts.formattedValue(25, VT::lowerTip), &root);
    // Places the tips, whose constraints did not exist in the first pass.
    Layout::layoutIfNeeded(&root);

    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    // Undoes the override made at the start, as the main screen is shared with whatever is drawn
    // next.
    ui::Screen::main().setScale(std::nullopt);
    return image;
}

// Registers the scene by being constructed at static initialisation; the sliders are built only
// when render is called.
const SceneRegistry::Registration registration({
    QStringLiteral("kit-sliders"),
    QStringLiteral("The slider kit: a two-thumb range, a one-thumb slider, a segmented slider with dots, tips."),
    render,
});

} // namespace
