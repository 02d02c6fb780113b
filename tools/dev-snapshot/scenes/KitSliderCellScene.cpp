// Scene "kit-slider-cell": a slider view with an edges formatter and buttons under its dots, then
// the alert editor's slider rows: the price open (number field, slider, current price), the time
// to expiry open (its tip at the left end reaches into the row's margin), and a closed row:
//
//     dev-snapshot kit-slider-cell --scale 2 --out kit-slider-cell.png

#include "SceneRegistry.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCell.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellViewModel.h"
#include "Library/UI/ReusableViews/Slider/SliderView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;
using Criteria = K::AlertModuleType::Criteria;

// Builds one slider row for the range from min to max. selected decides whether the row is open;
// it is set on the model before the model goes into the storage.
std::shared_ptr<SliderCellViewModel> row(Criteria criteria, double min, double max, bool selected)
{
    auto model = std::make_shared<SliderCellViewModel>(SliderCellViewModel::Item { criteria, min, max });
    model->selected = selected;
    return model;
}

QImage render(const SceneRegistry::Options& options)
{
    ui::Screen::main().setScale(options.scale);
    QWidget root;
    root.resize(375, 790);
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(Qt::white));

    auto* card = new QWidget(&root);
    card->setAutoFillBackground(true);
    card->setPalette(QPalette(colorFromHex(QStringLiteral("f9f9f9"))));
    Layout::equal(card, A::left, &root, A::left);
    Layout::equal(card, A::right, &root, A::right);
    Layout::equal(card, A::top, &root, A::top);
    // Room for both sliders: 16 + 100 for the range, 16 + 140 for the amounts, and 18 points left
    // below them. The table takes the other 500 points of the root.
    Layout::equal(card, A::height, 290);

    // A range whose edge labels follow the thumbs, under the tips.
    auto* range = new SliderView(card);
    Layout::equal(range, A::left, card, A::left, 32);
    Layout::equal(range, A::right, card, A::right, -32);
    Layout::equal(range, A::top, card, A::top, 16);
    Layout::equal(range, A::height, 100);
    range->setOverhangHost(card);
    // Two formatters serve one slider: this one writes "months" after the edge labels, the one
    // below writes the shorter "m" after the tips. Both show whole numbers.
    BaseSliderFormatter edges;
    edges.labelsPostfix = [](double) { return QStringLiteral("months"); };
    edges.valueFormatter = K::ValueFormatter::integer();
    range->setEdgesFormatter(edges);
    range->layoutCurrentValueButton();
    BaseSliderFormatter months;
    months.tipsPostfix = [](double) { return QStringLiteral("m"); };
    months.valueFormatter = K::ValueFormatter::integer();
    range->setFormatter(months);
    range->setFillColor(colorFromHex(QStringLiteral("008675")));
    range->setEdgeValues({ 0, 36 });
    range->setSelectedValues({ 6, 24 });

    // Segmented amounts with a button under each dot.
    auto* amounts = new SliderView(card);
    Layout::equal(amounts, A::left, card, A::left, 32);
    Layout::equal(amounts, A::right, card, A::right, -32);
    Layout::equal(amounts, A::top, range, A::bottom, 16);
    Layout::equal(amounts, A::height, 140);
    amounts->setOverhangHost(card);
    BaseSliderFormatter segmented;
    // The steps span exactly the edge values set below, 0 to 1000, and the selected 500 is the
    // middle one of the five.
    segmented.type = RangeSlider::SliderType::segmented({ 0, 250, 500, 750, 1000 });
    segmented.thumbsType = RangeSlider::ThumbsType::onlyLower;
    segmented.drawButtonsForSelectedValues = true;
    // The text of the buttons under the dots, without decimals: 500 becomes "500k".
    segmented.selectedValuesTextFormatter = [](double value) { return QStringLiteral("%1k").arg(value, 0, 'f', 0); };
    // The buttons name the steps; the edge labels stay empty.
    segmented.valueFormatter = K::ValueFormatter::custom([](double value) { return value * 1000; },
                                                         [](double value, K::ValueFormatter::ValueType type) {
                                                             using VT = K::ValueFormatter::ValueType;
                                                             // Only the two tip types get a text, in the same
                                                             // form as the buttons. Every other value type yields
                                                             // an empty string, which is what keeps the edge
                                                             // labels blank.
                                                             return type == VT::lowerTip || type == VT::upperTip
                                                                 ? QStringLiteral("%1k").arg(value, 0, 'f', 0)
                                                                 : QString();
                                                         });
    amounts->setFormatter(segmented);
    amounts->setEdgeValues({ 0, 1000 });
    // Only the lower thumb exists, so 500 is the value it shows; the upper value just rests at the
    // end of the range.
    amounts->setSelectedValues({ 500, 1000 });

    auto* table = new ui::TableView(ui::TableView::Style::plain, &root);
    Layout::equal(table, A::left, &root, A::left);
    Layout::equal(table, A::right, &root, A::right);
    Layout::equal(table, A::top, card, A::bottom);
    Layout::equal(table, A::bottom, &root, A::bottom);
    // Lives on the stack after root and so goes away before the table, which root owns.
    ui::TableViewManager manager(table);
    manager.registerCell<SliderCell, SliderCellViewModel>();
    // Open and closed rows differ in height, so no single number would do. The height is asked
    // from a cell instead.
    manager.setMeasuredRowHeight<SliderCellViewModel, SliderCell>([](SliderCell& cell) { return cell.cellHeight(); });
    auto storage = std::make_shared<ui::MemoryStorage>();
    const auto expiry = row(Criteria::expiry, 1, 30, true);
    const auto price = row(Criteria::price, 0, 361.5, true);
    // Only this row is given a current price. It has to lie within the row's range; 120.5 is a
    // third of 361.5.
    price->currentCriteriaValue = 120.5;
    const auto closed = row(Criteria::price, 0, 90, false);
    // From top to bottom: the open expiry row, the open price row and the closed one. All three
    // are complete before the manager receives the storage.
    storage->setItems({ expiry, price, closed });
    manager.setStorage(storage);

    root.show();
    // Let the switches finish turning on.
    QElapsedTimer clock;
    clock.start();
    // processEvents() returns as soon as nothing is pending, so one call would not outlast an
    // animation. The loop keeps going for 600 ms of real time and lays out on each turn, so that
    // the views follow sizes that change on the way.
    while (clock.elapsed() < 600) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        Layout::layoutIfNeeded(&root);
    }
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    // Gives the shared main screen its own scale back once the image exists.
    ui::Screen::main().setScale(std::nullopt);
    return image;
}

// Makes the scene known under its name during static initialisation; render is stored for later
// and not run here.
const SceneRegistry::Registration registration({
    QStringLiteral("kit-slider-cell"),
    QStringLiteral("A slider view with edge labels and dot buttons; the alert editor's slider rows, open and closed."),
    render,
});

} // namespace
