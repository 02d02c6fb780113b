// Live prices on a share's performance page: the page's view controller, table and data source as
// the assembly wires them, showing a share with its chart, and batches of 1,000 price updates of
// that share handed to the page one by one, as the detail page hands on a batch. Each update asks
// for a table reload; the page reloads once per batch and binds the shown rows only, and the chart
// is not drawn again (its series did not change).
//
// - BM_PerformancePageBatch: the time per batch (manual time: the page's work up to and including
//   its table reload), with the counters table_reloads_per_batch, rows_bound_per_batch and
//   chart_draws_per_batch, and "vs_records": the page's time over that of the anchor measured beside
//   it in the same iteration, applying the same 1,000 updates to a plain share record. A summary
//   line gives that ratio's minimum and median over the iterations.

#include "Controllers/MainWorkflow/Performance/ApplicationLogic/DataSource/PerformanceDataSource.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/DataSource/PerformanceDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCell.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceController.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceVC.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceView.h"
#include "Library/BaseModule/ErrorHandlerFactoryImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewCell.h"
#include "Platform/Widgets/Window.h"

#include "BenchTiming.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kUpdatesPerBatch = 1000;
constexpr int kBatches = 8;

std::vector<double>& ratioSamples()
{
    static std::vector<double> samples;
    return samples;
}

// Stands for the presenter: reloads go to the view controller, taps nowhere.
class ReloadingDelegate : public PerformanceDataSourceDelegate
{
public:
    explicit ReloadingDelegate(PerformanceVC* page)
        : page_(page)
    {
    }
    void reloadData() override { page_->reloadData(); }
    void didSelectPeriod(K::Chart::Period) override { }
    void didTapExpand() override { }

private:
    PerformanceVC* page_;
};

UnderlyingDomainModel share()
{
    UnderlyingDomainModel record;
    record.id = QStringLiteral("2001");
    record.title = QStringLiteral("Alpenwerk");
    record.valor = QStringLiteral("1014007");
    record.ticker = QStringLiteral("ALPE");
    record.priceCurrency = QStringLiteral("CHF");
    record.priceAsk = 84.25;
    record.priceBid = 84.15;
    record.lastTraded = 84.2;
    record.open = 84.0;
    record.closing = 83.9;
    record.maxLastTraded = 84.6;
    record.minLastTraded = 83.7;
    record.topWarrantsCount = 2;
    record.priceUpdateTime = QDateTime::currentDateTime();
    return record;
}

ChartDataDomainModel series()
{
    ChartDataDomainModel chart { {}, 3600, 2 };
    for (int i = 0; i < 103; ++i) {
        chart.data.push_back(ChartItemDomainModel { quint64(1797154200 + i * 300), 84.0 + (i % 7) * 0.1 });
    }
    return chart;
}

std::vector<std::vector<ProductUpdateModel>> makeBatches()
{
    std::mt19937 rng(11);
    std::normal_distribution<double> step(0, 0.02);
    double last = 84.2;
    std::vector<std::vector<ProductUpdateModel>> batches(kBatches);
    for (auto& batch : batches) {
        for (int i = 0; i < kUpdatesPerBatch; ++i) {
            last += step(rng);
            ProductUpdateModel update;
            update.id = 2001;
            update.lastTraded = last;
            update.priceBid = last - 0.05;
            update.priceAsk = last + 0.05;
            update.open = 84.0;
            update.priceSettled = 83.9;
            update.maxLastTraded = std::max(84.6, last);
            update.minLastTraded = std::min(83.7, last);
            update.priceChangePct = (last - 83.9) / 83.9;
            update.priceCurrency = QStringLiteral("CHF");
            update.priceUpdate = QDateTime::currentDateTime();
            batch.push_back(update);
        }
    }
    return batches;
}

// The plain record the anchor applies the updates to.
void applyToRecord(UnderlyingDomainModel& record, const ProductUpdateModel& update)
{
    record.lastTraded = update.lastTraded;
    record.priceBid = update.priceBid;
    record.priceAsk = update.priceAsk;
    record.open = update.open;
    record.closing = update.priceSettled;
    record.maxLastTraded = update.maxLastTraded;
    record.minLastTraded = update.minLastTraded;
    record.priceChangePct = update.priceChangePct;
    record.priceUpdateTime = update.priceUpdate;
}

void BM_PerformancePageBatch(benchmark::State& state)
{
    ui::Window window;
    window.makeKeyAndVisible();
    auto* page = new PerformanceVC(ErrorHandlerFactoryImpl().makeErrorHandler());
    window.setRootViewController(page);
    auto dataSource = std::make_shared<PerformanceDataSource>(std::make_shared<ui::MemoryStorage>());
    auto delegate = std::make_shared<ReloadingDelegate>(page);
    dataSource->setDelegate(delegate);
    page->controller()->setup(dataSource->storage());
    dataSource->setModuleType(K::Performance::ModuleType::underlying(share()));
    QCoreApplication::processEvents();
    ui::TableView* table = page->contentView()->tableView();
    ui::Layout::layoutIfNeeded(table);
    dataSource->updateChart(series());
    QCoreApplication::processEvents();

    auto* chart = dynamic_cast<ChartCell*>(table->cellForRow({ PerformanceDataSource::kChartSection, 0 }));
    std::int64_t binds = 0;
    const int drawsBefore = chart ? chart->seriesDrawn() : 0;
    const int reloadsBefore = page->tableReloads();

    const std::vector<std::vector<ProductUpdateModel>> batches = makeBatches();
    UnderlyingDomainModel record = share();
    std::size_t next = 0;
    double pageTotal = 0;
    double anchorTotal = 0;
    for (auto _ : state) {
        const std::vector<ProductUpdateModel>& batch = batches[next];
        next = (next + 1) % batches.size();

        const double anchorStart = benchtiming::threadSeconds();
        for (const ProductUpdateModel& update : batch) {
            applyToRecord(record, update);
        }
        benchmark::DoNotOptimize(record);
        const double anchor = benchtiming::threadSeconds() - anchorStart;

        const double pageStart = benchtiming::threadSeconds();
        for (const ProductUpdateModel& update : batch) {
            dataSource->update(update);
        }
        // The posted reload, as the event loop runs it after the batch.
        QCoreApplication::processEvents();
        ui::Layout::layoutIfNeeded(table);
        const double pageTime = benchtiming::threadSeconds() - pageStart;
        // A table reload binds every shown row once, and nothing else binds rows here.
        binds += std::int64_t(table->visibleCells().size());

        state.SetIterationTime(pageTime);
        pageTotal += pageTime;
        anchorTotal += anchor;
        if (anchor > 0) {
            ratioSamples().push_back(pageTime / anchor);
        }
    }
    const double iterations = double(state.iterations());
    state.counters["table_reloads_per_batch"] = double(page->tableReloads() - reloadsBefore) / iterations;
    state.counters["rows_bound_per_batch"] = double(binds) / iterations;
    state.counters["chart_draws_per_batch"] = double((chart ? chart->seriesDrawn() : 0) - drawsBefore) / iterations;
    state.counters["rows"] = double(dataSource->storage()->totalNumberOfItems());
    if (anchorTotal > 0) {
        state.counters["vs_records"] = pageTotal / anchorTotal;
    }
    state.SetItemsProcessed(state.iterations() * kUpdatesPerBatch);
    window.setRootViewController(nullptr);
}

void printRatios()
{
    benchtiming::printRatio("Performance page batch / batch applied to a record", ratioSamples());
}

} // namespace

BENCHMARK(BM_PerformancePageBatch)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

int main(int argc, char** argv)
{
    return benchtiming::runWidgetBenchmarks(argc, argv, printRatios);
}
