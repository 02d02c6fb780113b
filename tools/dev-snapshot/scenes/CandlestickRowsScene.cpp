// Scenes "candlestick-rows" and "candlestick-rows-1136": the table mode of the share and fund
// lists. A share list's header (the index's candlestick over the axis labels) above rows at a
// rise, a fall, no change and with values beyond the axis bounds (clipped at the candlestick's
// edges); then a fund list's header without index row above rows on an axis from 0 up, and a
// header on an axis up to 0. The second scene pictures the 1136-pixel screen class (smaller
// texts):
//
//     dev-snapshot candlestick-rows --scale 2
//     dev-snapshot candlestick-rows-1136 --scale 2

#include "SceneRegistry.h"
#include "ViewStack.h"

#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCell.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickRangeCalculationService.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickHeader.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QWidget>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;

CandlestickDomainModel candle(const QString& title, double low, double high, double open, double last, bool increasing,
                              double changePct, double lastTraded, std::optional<QString> currency)
{
    CandlestickDomainModel model;
    model.id = title;
    model.title = title;
    model.low = low;
    model.high = high;
    model.open = open;
    model.last = last;
    model.increasing = increasing;
    model.priceChangePct = changePct;
    model.lastTraded = lastTraded;
    model.priceCurrency = std::move(currency);
    return model;
}

void addList(ViewStack& stack, const std::vector<CandlestickDomainModel>& rows,
             std::optional<CandlestickDomainModel> index, qreal gapAbove)
{
    const CandlestickRangeCalculationService ranges;
    std::vector<double> values;
    for (const CandlestickDomainModel& row : rows) {
        values.insert(values.end(), { row.low, row.high, row.open, row.last, row.priceChangePct * 100 });
    }
    const double min = ranges.lowerBound(values);
    const double max = ranges.upperBound(values);
    auto headerModel = std::make_shared<CandlestickHeaderViewModel>(ranges.axisValues(min, max));
    if (index) {
        headerModel->candlestickViewModel = std::make_shared<CandlestickCellViewModel>(
            CandlestickCellViewModel::Item { *index, { min, max }, 0 });
    }
    auto* header = new CandlestickHeader;
    header->update(headerModel);
    stack.add(header, 102, gapAbove);
    int position = 0;
    for (const CandlestickDomainModel& row : rows) {
        auto* cell = new CandlestickCell;
        cell->update(std::make_shared<CandlestickCellViewModel>(
            CandlestickCellViewModel::Item { row, { min, max }, position++ }));
        stack.add(cell, 42);
    }
}

QImage render(const SceneRegistry::Options& options, std::optional<qreal> nativeScale)
{
    ui::Screen::main().setScale(options.scale);
    ui::Screen::main().setNativeScale(nativeScale);
    QWidget root;
    root.resize(375, 812);
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(Qt::white));
    ViewStack stack(&root);

    const QString chf = QStringLiteral("CHF");
    // Each list's axis comes from its rows' values.
    addList(stack,
            {
                candle(QStringLiteral("Alpine Pharma"), -0.4, 2.1, 0.3, 1.8, true, 0.0178, 312.4, chf),
                candle(QStringLiteral("Lakeside Insurance Group Holding"), -0.7, 0.6, 0.5, -0.6, false, -0.0061, 48.06,
                       chf),
                candle(QStringLiteral("Matterhorn Foods"), -0.3, 0.4, 0.1, 0.1, true, 0, 97.5, chf),
                candle(QStringLiteral("Glacier Tech"), -0.2, 2.3, 0.2, 2.2, true, 0.0224, 18.91, QStringLiteral("EUR")),
            },
            candle(QStringLiteral("SMI"), -0.3, 0.9, 0.1, 0.7, true, 0.0064, 11234.5, std::nullopt), 0);
    // A row whose values lie beyond the bounds of the others (as a refresh that has not widened
    // the axis yet shows it): its bars run out of the candlestick's edges and are cut there.
    {
        CandlestickCellViewModel::Item beyond {
            candle(QStringLiteral("Outlier Mining"), -3.5, 4.2, -2.9, 3.8, true, 0.038, 5.02, chf), { -1, 3 }, 4
        };
        auto* cell = new CandlestickCell;
        cell->update(std::make_shared<CandlestickCellViewModel>(beyond));
        stack.add(cell, 42);
    }
    addList(stack,
            {
                candle(QStringLiteral("Swiss Equity ETF"), 0.1, 1.4, 0.2, 1.2, true, 0.0115, 45.2, chf),
                candle(QStringLiteral("World Bond ETF"), 0.2, 0.6, 0.5, 0.3, false, 0.0031, 101.75, chf),
            },
            std::nullopt, 16);
    addList(
        stack,
        {
            candle(QStringLiteral("Gold Miners ETF"), -3.6, -0.8, -1.0, -3.1, false, -0.029, 23.4,
                   QStringLiteral("USD")),
            candle(QStringLiteral("Energy ETF"), -1.2, -0.1, -0.2, -0.9, false, -0.0084, 12.05, QStringLiteral("USD")),
        },
        std::nullopt, 16);

    root.resize(375, int(stack.bottom()) + 16);
    root.show();
    Layout::layoutIfNeeded(&root);
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    ui::Screen::main().setScale(std::nullopt);
    ui::Screen::main().setNativeScale(std::nullopt);
    return image;
}

const SceneRegistry::Registration regular({
    QStringLiteral("candlestick-rows"),
    QStringLiteral("Candlestick rows (rise, fall, no change, beyond the bounds) and the axis header with and without "
                   "its index row."),
    [](const SceneRegistry::Options& options) { return render(options, std::nullopt); },
});

const SceneRegistry::Registration small({
    QStringLiteral("candlestick-rows-1136"),
    QStringLiteral("The candlestick rows and headers on the 1136-pixel screen class."),
    [](const SceneRegistry::Options& options) { return render(options, 1136.0 / 812.0); },
});

} // namespace
