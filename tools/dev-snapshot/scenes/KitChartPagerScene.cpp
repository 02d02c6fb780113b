// Scene "kit-chart-pager": the performance chart in both variants, each with a series and with no
// data, and two pagers, one of three pages under their dark blue button row and one of a single
// page without a row:
//
//     dev-snapshot kit-chart-pager --scale 2 --out kit-chart-pager.png

#include "SceneRegistry.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/Chart/ChartView.h"
#include "Library/UI/ReusableViews/Chart/LineChartData.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QWidget>

#include <cmath>
#include <memory>

namespace {

using K::Chart::Period;
using ui::Layout;
using A = ui::LayoutAttribute;

constexpr qreal kMargin = 16;
constexpr qreal kColumnWidth = 375;

// One look for all captions, so that they stand apart from the texts of the views being shown.
ui::Label* caption(const QString& text, QWidget* parent)
{
    auto* label = new ui::Label(text, parent);
    label->setFont(brandFont(13, BrandFontWeight::bold));
    label->setTextColor(colorFromHex(QStringLiteral("141e55")));
    return label;
}

// A smooth made-up series: `points` values `step` seconds apart, ending at the start of today's
// 17:30 in the device's zone (the same picture every day but for the dates).
LineChartData demoSeries(int points, qint64 step, double level, double swing)
{
    // Local time, and today's date even when the scene runs before 17:30, so the last points may
    // lie in the future.
    const QDateTime end(QDate::currentDate(), QTime(17, 30));
    const qint64 last = end.toSecsSinceEpoch();
    LineChartData data;
    data.label = QStringLiteral("DataSet");
    data.lineColor = colorFromHex(QStringLiteral("0097b9"));
    data.fillColor = colorFromHex(QStringLiteral("096e91"));
    data.drawFilled = true;
    for (int i = 0; i < points; ++i) {
        // Runs from 0 at the first point to 1 at the last. At least two points are needed: with
        // one, this would divide zero by zero.
        const double t = double(i) / double(points - 1);
        // The sines stay within 0.85 and the rising part within 0.4, so a value is never more than
        // 1.25 swings from the level. For level 11.2 and swing 0.35 the first value is about
        // 11.13, and none leaves 10.76 to 11.64.
        const double value = level
            + swing * (std::sin(t * 7.0) * 0.6 + std::sin(t * 23.0 + 1.0) * 0.25 + t * 0.8 - 0.4);
        // Counts back from the end, so times rise with the index and the last entry falls exactly
        // on 17:30. With 103 points 300 seconds apart, the first lies 102 * 300 = 30600 seconds,
        // or 8.5 hours, earlier: at 09:00.
        data.entries.emplace_back(double(last - (points - 1 - i) * step), value);
    }
    return data;
}

// Places `view` under a caption, `left` in from the root's left, below `above` (or at the top).
void place(QWidget* root, const QString& title, QWidget* view, qreal left, QWidget* above, qreal width, qreal height)
{
    auto* label = caption(title, root);
    Layout::equal(label, A::left, root, A::left, left);
    // The chain runs from view to caption to view, so a changed height moves everything below it.
    // Views in the same row must pass the same neighbour above, or their captions no longer line
    // up.
    if (above) {
        Layout::equal(label, A::top, above, A::bottom, 20);
    } else {
        Layout::equal(label, A::top, root, A::top, kMargin);
    }
    ui::ViewLook::of(view)->setBackgroundColor(Qt::white);
    Layout::equal(view, A::left, root, A::left, left);
    Layout::equal(view, A::top, label, A::bottom, 8);
    Layout::equal(view, A::width, width);
    Layout::equal(view, A::height, height);
}

// Returned without a parent, so the caller has to own it. The label is its child and goes with it.
QWidget* page(const QString& text, const QString& background)
{
    auto* view = new QWidget;
    ui::ViewLook::of(view)->setBackgroundColor(colorFromHex(background));
    auto* label = new ui::Label(text, view);
    label->setFont(brandFont(17, BrandFontWeight::regular));
    label->setTextColor(colorFromHex(QStringLiteral("141e55")));
    Layout::equal(label, A::centerX, view, A::centerX);
    Layout::equal(label, A::centerY, view, A::centerY);
    return view;
}

// Places the views first, shows and lays them out, and only then gives the charts their data and
// the chosen tab.
QImage render(const SceneRegistry::Options& options)
{
    ui::Screen::main().setScale(options.scale);
    // The pages belong to the scene, as to their screens; the pagers only borrow them.
    std::vector<std::unique_ptr<QWidget>> pages;
    for (const auto& [text, background] :
         { std::pair { "Performance page", "ffffff" }, std::pair { "Warrants page", "f9f9f9" },
           std::pair { "News page", "ffffff" }, std::pair { "Markets page", "ffffff" } }) {
        pages.emplace_back(page(QString::fromLatin1(text), QString::fromLatin1(background)));
    }

    // Declared after the pages, so it is destroyed before them: the pagers are gone by the time
    // the pages they borrow are freed.
    QWidget root;
    // Two columns and three margins: 2 * 375 + 3 * 16 = 798 points. The second column then starts
    // at 407, and a view across both is 766 wide.
    const qreal rootWidth = 2 * kColumnWidth + 3 * kMargin;
    // The four rows of views take 196 + 300 + 180 + 300 = 976 points; the top margin, three gaps
    // of 20 and four of 8 add 108. That leaves 82 for the four captions and the bottom margin, so
    // a taller view needs a taller root.
    root.resize(int(rootWidth), 1166);
    root.setAutoFillBackground(true);
    root.setPalette(QPalette(colorFromHex(QStringLiteral("f9f9f9"))));
    const qreal secondColumn = 2 * kMargin + kColumnWidth;
    const qreal fullWidth = rootWidth - 2 * kMargin;

    auto* detailsSeries = new ChartView(ChartView::ViewType::details, &root);
    place(&root, QStringLiteral("Detail page, intraday"), detailsSeries, kMargin, nullptr, kColumnWidth, 196);
    auto* detailsEmpty = new ChartView(ChartView::ViewType::details, &root);
    place(&root, QStringLiteral("Detail page, no data"), detailsEmpty, secondColumn, nullptr, kColumnWidth, 196);

    auto* landscapeSeries = new ChartView(ChartView::ViewType::fullScreenLandscapeOnly, &root);
    place(&root, QStringLiteral("Full-screen landscape, 1 month"), landscapeSeries, kMargin, detailsSeries, fullWidth,
          300);
    auto* landscapeEmpty = new ChartView(ChartView::ViewType::fullScreenLandscapeOnly, &root);
    place(&root, QStringLiteral("Full-screen landscape, no data"), landscapeEmpty, kMargin, landscapeSeries, fullWidth,
          180);
    // Only the landscape variant is given tabs here. The strip is a collection view and is told to
    // reload once its tabs have changed.
    for (ChartView* landscape : { landscapeSeries, landscapeEmpty }) {
        landscape->setTabs({ Period::intraday, Period::oneMonth, Period::sixMonths, Period::year });
        landscape->tabsCollectionView()->reloadData();
    }

    auto* threePages = new PagerView(&root);
    place(&root, QStringLiteral("Pager, three pages"), threePages, kMargin, landscapeEmpty, kColumnWidth, 300);
    // Plain pointers: the pages stay owned by the list above, which must keep them for as long as
    // the pager lives.
    threePages->setItems({ { QStringLiteral("Performance"), pages[0].get() },
                           { QStringLiteral("Warrants"), pages[1].get() },
                           { QStringLiteral("News"), pages[2].get() } });
    threePages->setSwipeEnabled(true);
    auto* onePage = new PagerView(&root);
    place(&root, QStringLiteral("Pager, one page"), onePage, secondColumn, landscapeEmpty, kColumnWidth, 300);
    // A single item is the case in which the pager shows no button row.
    onePage->setItems({ { QStringLiteral("Markets"), pages[3].get() } });
    onePage->setSwipeEnabled(true);

    root.show();
    // Gives the charts their real sizes before any data reaches them.
    Layout::layoutIfNeeded(&root);

    detailsSeries->update(demoSeries(103, 300, 11.2, 0.35), 3600, 2);
    // A default-made data object has no entries, which brings up the chart's look without data.
    detailsEmpty->update(LineChartData {}, 3600, 2);
    landscapeSeries->selectTab(Period::oneMonth);
    landscapeSeries->setSelectedTab(Period::oneMonth);
    // Thirty-one points a day apart reach back 30 days. The steps are a fixed 86400 seconds, so
    // across a clock change the earlier points fall an hour off 17:30.
    landscapeSeries->update(demoSeries(31, 86400, 245, 12), 7 * 86400, 2);
    landscapeEmpty->update(LineChartData {}, 3600, 2);
    // The tab strip shows the new choice on its posted reload.
    QCoreApplication::processEvents();
    // Repeated because the data and the reloaded tabs may have changed the layout since the first
    // pass.
    Layout::layoutIfNeeded(&root);

    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    // Gives up the scale set at the start, so that it does not carry over into the next scene.
    ui::Screen::main().setScale(std::nullopt);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("kit-chart-pager"),
    QStringLiteral(
        "The performance chart in both variants, with a series and empty, and pagers of three pages and of one."),
    render,
});

} // namespace
