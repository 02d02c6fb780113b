/*
 * Base class for tests that drive the performance page from the outside. A test fetches a product
 * with record() and passes it to open(), which builds the page, configures the module's input with
 * the product and waits until a series is drawn. After that the test taps tabs or rows and reads
 * cells, plot points and the service's request log. build() on its own suits tests that need the
 * page before a product or before its first series. The accessors go through the page pointer that
 * build() sets, so build() or open() has to come first.
 */
#pragma once

// The performance page built through its assembly as the root of a navigation controller in the
// key window, signed in on the local service, with product records loaded from the service the
// way the detail page loads them.

#include "ScreenFixture.h"
#include "support/QuietNetwork.h"

#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartVC.h"
#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartView.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/PerformanceModuleInterface.h"
#include "Controllers/MainWorkflow/Performance/PerformanceAssembly.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCell.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceVC.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceView.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosContentService.h"
#include "Library/BusinessLogic/Services/FundData/FundDataContentService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/Chart/ChartView.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "support/Waits.h"

#include <qcustomplot.h>

#include <QTest>
#include <QUrlQuery>

using Kind = K::Performance::ModuleType::Kind;
using K::Chart::Period;

class PerformancePageTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signInOnService();
        // The stored periods live in the shared defaults and decide which series is requested
        // first. A value left by an earlier test would change that request, so each test starts
        // with neither key set.
        UserDefaults::standard().remove(QStringLiteral("kChartPeriod"));
        UserDefaults::standard().remove(QStringLiteral("kPairsChartPeriod"));
    }

    // The record of a product of the demo catalogue, as the detail page loads it.
    K::Performance::ModuleType record(Kind kind, const QString& id)
    {
        // The id must be one the service knows for that kind, because the awaited results are
        // dereferenced directly.
        ServiceFactory* factory = assemblyFactory.serviceFactory();
        switch (kind) {
        case Kind::fund:
            return K::Performance::ModuleType::fund(
                **awaitEvent(factory->makeFundDataContentService()->loadFund(id)).value);
        case Kind::underlying:
            return K::Performance::ModuleType::underlying(
                **awaitEvent(factory->makeUnderlyingContentService()->loadUnderlying(id)).value);
        case Kind::index:
            return K::Performance::ModuleType::index(
                *awaitEvent(factory->makeIndicesContentService()->loadIndex(id)).value);
        case Kind::currencyPair:
        case Kind::preciousMetal: {
            // Both pair services answer loadPair() with the same variant type. The alternative it
            // holds, not the requested kind, decides which module type is returned.
            auto service = kind == Kind::currencyPair ? factory->makeCurrencyPairContentService()
                                                      : factory->makePreciousMetalContentService();
            const K::Pairs::PairType pair = *awaitEvent(service->loadPair(id)).value;
            if (const auto* currency = std::get_if<CurrencyPairDomainModel>(&pair)) {
                return K::Performance::ModuleType::currencyPair(*currency);
            }
            return K::Performance::ModuleType::preciousMetal(std::get<PreciousMetalDomainModel>(pair));
        }
        case Kind::crypto: {
            std::optional<CryptoDetailsDTO> crypto;
            auto service = factory->makeCryptosContentService();
            // This service answers through callbacks instead of an awaitable event. The success
            // callback writes to a local by reference, so the wait below has to keep this function
            // on the stack until the value is there.
            service->loadCrypto(
                id.toLongLong(), [&](CryptoDetailsDTO value) { crypto = value; }, [](const ErrorBuilder&) {});
            EXPECT_TRUE(testwait::waitUntil([&] { return crypto.has_value(); }));
            return K::Performance::ModuleType::crypto(*crypto);
        }
        }
        // Reached only by a value outside the cases above, since each of them returns.
        return K::Performance::ModuleType::index(IndexDomainModel {});
    }

    // Builds the page and shows it as the root of a navigation controller.
    void build()
    {
        module = assemblyFactory.makePerformanceAssembly()->buildModule();
        page = qobject_cast<PerformanceVC*>(module.viewController);
        ASSERT_TRUE(page);
        navigation = new ui::NavigationController(page);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
    }

    // Builds the page, hands the product over and waits for its first series.
    void open(const K::Performance::ModuleType& type)
    {
        build();
        module.input->configure(type);
        // The cell is tested first because graphPoints() dereferences it, and the table may have
        // no chart cell yet.
        ASSERT_TRUE(testwait::waitUntil([&] { return chartCell() && graphPoints() > 0; }));
        KeyWindow::settle();
    }

    ui::TableView* table() const { return page->contentView()->tableView(); }
    template<typename Cell>
    Cell* cell(int section, int row = 0) const
    {
        // Null when the table gives no cell for the row or the cell is of another type, so a call
        // also serves as a check of the cell's class.
        return dynamic_cast<Cell*>(table()->cellForRow({ section, row }));
    }
    // The chart is the first row of section 1, below the price row in section 0.
    ChartCell* chartCell() const { return cell<ChartCell>(1); }
    static int points(ChartView* chart)
    {
        QCustomPlot* plot = chart->chartView();
        // A plot has no graph until a series is drawn, and graph(0) would then be null, so this
        // case counts as zero points.
        return plot->graphCount() > 0 ? plot->graph(0)->dataCount() : 0;
    }
    // Needs a bound chart cell. Where that is not certain, check chartCell() first, as open()
    // does.
    int graphPoints() const { return points(chartCell()->chartView()); }

    // The full-screen chart, when presented (an error alert may stand above it).
    LandscapeChartVC* landscape() const
    {
        for (ui::ViewController* presented : window()->presentedViewControllers()) {
            if (auto* chart = qobject_cast<LandscapeChartVC*>(presented)) {
                return chart;
            }
        }
        return nullptr;
    }

    // The index is the position among the tabs shown, not a Period value: with the tabs Intraday,
    // 3 Months, 6 Months and 1 Year, index 1 is "3 Months". The centre of the tab's frame is used
    // as the click position in the viewport.
    static void tapTab(ChartView* chart, int index)
    {
        const QRectF frame = chart->tabsCollectionView()->frameForItem({ 0, index });
        QTest::mouseClick(chart->tabsCollectionView()->viewport(), Qt::LeftButton, {}, frame.center().toPoint());
    }
    static QStringList tabTitles(ChartView* chart)
    {
        QStringList titles;
        for (Period period : chart->tabs()) {
            titles.append(K::Chart::tabTitle(period));
        }
        return titles;
    }

    // The series requests received, as "<id> <period>", oldest first.
    QStringList seriesRequests() const
    {
        QStringList result;
        for (const QJsonObject& request : requests(QStringLiteral("GET"))) {
            const QString path = request.value("path").toString();
            if (path.startsWith(QStringLiteral("/api/PerformanceSeries/"))) {
                const QString period = request.value("query").toObject().value("period").toArray().first().toString();
                // Splitting "/api/PerformanceSeries/2001" at the slashes gives an empty part,
                // "api", "PerformanceSeries" and "2001", so the section from 3 on is the id. With
                // the period "3months" the entry reads "2001 3months".
                result.append(path.section(QLatin1Char('/'), 3) + QLatin1Char(' ') + period);
            }
        }
        return result;
    }
    // Empties the log kept by the service, so that a later seriesRequests() covers what follows.
    // Let pending replies settle first where requests of an earlier step could still arrive.
    void clearRequests() { ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200); }

    // Every reply on its way has landed and been handed on.
    void settleReplies()
    {
        // The network has to be quiet before the window settles; the other way round, a reply
        // could land after the interface was taken as finished.
        ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
        KeyWindow::settle();
    }

    PerformanceModule module;
    // Plain pointers into the controllers shown by the window. A test that takes the page down
    // must reset them itself.
    PerformanceVC* page = nullptr;
    ui::NavigationController* navigation = nullptr;
};

// The number of points of each period's demo series.
inline int seriesLength(Period period)
{
    // The lengths all differ, so comparing graphPoints() with one of them tells which period's
    // series is drawn.
    switch (period) {
    case Period::intraday: return 103;
    case Period::oneMonth: return 31;
    case Period::twoMonths: return 61;
    case Period::threeMonths: return 91;
    case Period::sixMonths: return 181;
    case Period::year: return 261;
    }
    return 0;
}
