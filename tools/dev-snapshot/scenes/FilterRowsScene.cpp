// Scene "filter-rows": every kind of row of the filter screens on its card, as a filter screen's
// table lays them out: the all-warrants button, the categories, call or put (Put chosen), the
// strike price with its percent tips and the equity price marker, the maturity with its month
// labels, the minimum traded volume on its steps, a strike price without tips (142 high), and
// the mini-futures financing level:
//
//     dev-snapshot filter-rows --scale 2 --out filter-rows.png

#include "SceneRegistry.h"

#include "Library/UI/ReusableViews/Cell/Filter/CategoryCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterTypeCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterSliderCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/WarrantsFilterButtonCell.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QWidget>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;
using Criteria = K::FilterUI::Cell::Slider::Criteria;
using MiniCriteria = K::MiniFuturesFilterUI::Cell::Slider::Criteria;

// The table starts 16 points down and runs to the bottom edge, so the rows have 1340 - 16 = 1324
// points. A new or taller row needs a larger value here, or the last rows fall outside the
// picture.
constexpr int kHeight = 1340;

// Cells and heights are registered first, then the models go in through one storage, and the
// picture is taken once layout has had several passes to come to rest.
QImage render(const SceneRegistry::Options& options)
{
    // This scale belongs to the shared main screen, not to this widget tree. It is set before any
    // widget is made and put back at the end, so a return added in between would leave it set for
    // the scenes that follow.
    ui::Screen::main().setScale(options.scale);
    QWidget root;
    root.resize(375, kHeight);
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(Qt::white));

    auto* table = new ui::TableView(ui::TableView::Style::plain, &root);
    Layout::pinEdges(table, &root, QMarginsF(16, 16, 16, 0));
    // Declared after the root, so it is destroyed before the root takes the table down with it.
    ui::TableViewManager manager(table);
    manager.registerCell<WarrantsFilterButtonCell, WarrantsFilterButtonCellViewModel>();
    manager.registerCell<CategoryCell, CategoryCellViewModel>();
    manager.registerCell<FilterTypeCell, FilterTypeCellViewModel>();
    manager.registerCell<FilterSliderCell, FilterSliderCellViewModel>();
    manager.registerCell<MiniFuturesFilterSliderCell, MiniFuturesFilterSliderCellViewModel>();
    manager.setRowHeight<WarrantsFilterButtonCellViewModel>(72);
    manager.setRowHeight<FilterTypeCellViewModel>(126);
    manager.setMeasuredRowHeight<CategoryCellViewModel, CategoryCell>(
        [](CategoryCell& cell) { return cell.cellHeight(); });
    // The height follows from the formatter of the model the cell holds, so a cell must have its
    // model before it is measured. One fixed height would not do: the two price rows share this
    // type but differ in whether they have tips.
    manager.setMeasuredRowHeight<FilterSliderCellViewModel, FilterSliderCell>(
        [](FilterSliderCell& cell) { return FilterSliderRowCell::rowHeight(cell.viewModel()->sliderFormatter()); });
    manager.setMeasuredRowHeight<MiniFuturesFilterSliderCellViewModel, MiniFuturesFilterSliderCell>(
        [](MiniFuturesFilterSliderCell& cell) {
            return FilterSliderRowCell::rowHeight(cell.viewModel()->sliderFormatter());
        });

    const auto allWarrants = std::make_shared<WarrantsFilterButtonCellViewModel>(QStringLiteral("ALL WARRANTS"));
    const auto categories = std::make_shared<CategoryCellViewModel>(std::vector<std::shared_ptr<CategoryModel>> {
        std::make_shared<CategoryModel>(K::CategoryType::warrants, true),
        std::make_shared<CategoryModel>(K::CategoryType::knockOut, false),
        std::make_shared<CategoryModel>(K::CategoryType::range, true),
    });
    const auto side = std::make_shared<FilterTypeCellViewModel>(K::StrikeType::put);
    const auto price = std::make_shared<FilterSliderCellViewModel>(
        Criteria::price({ 20, 200 }, Criteria::Range { -20, 40 }));
    // The chosen part, 60 to 160, and the marker at 118.4 both lie inside the full range of 20 to
    // 200.
    price->value = { 60, 160 };
    price->currentCriteriaValue = 118.4;
    // Maturities are seconds since the epoch. The range runs from 15 days to 3 * 365 = 1095 days
    // after the moment of the run, so this row's dates change from day to day.
    const double now = double(QDateTime::currentSecsSinceEpoch());
    const auto maturity = std::make_shared<FilterSliderCellViewModel>(
        Criteria::maturity({ now + 15 * 86400, now + 3 * 365 * 86400 }));
    const auto volume = std::make_shared<FilterSliderCellViewModel>(Criteria::tradedVolume());
    volume->value = { 500000, 1000000 };
    // Without a second range the row has no percent tips, which gives the lower variant of the
    // price row.
    const auto plainPrice = std::make_shared<FilterSliderCellViewModel>(Criteria::price({ 0.5, 12.75 }, std::nullopt));
    const auto level = std::make_shared<MiniFuturesFilterSliderCellViewModel>(
        MiniCriteria::financingLevel({ 40, 160 }, MiniCriteria::Range { -10, 30 }));
    level->currentCriteriaValue = 95;

    auto storage = std::make_shared<ui::MemoryStorage>();
    // The order here is the order of the rows from top to bottom.
    storage->setItems({ allWarrants, categories, side, price, maturity, volume, plainPrice, level });
    // Attached last, when each of the five model types already has its cell and its height.
    manager.setStorage(storage);

    root.show();
    // Handling events can ask for a new layout, and a layout can post new events, so the two
    // alternate. Five passes is a fixed number: nothing checks that the rows have settled.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
        Layout::layoutIfNeeded(&root);
    }
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    ui::Screen::main().setScale(std::nullopt);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("filter-rows"),
    QStringLiteral("Every row kind of the warrants and mini-futures filters on its card."),
    render,
});

} // namespace
