// Live prices on the watchlist: a 1,000-row watchlist (shares, funds, warrants, indices and pairs)
// on the screen's own table, driver and row, and batches of 10,000 price updates as the feed hands
// them over every 3 s. The data source finds each update's rows through its index by identifier,
// applies it, binds every touched row once and then has the table reloaded (which binds the rows
// on screen again).
//
// - BM_WatchlistBatch: the time per batch (manual time), with the counters widgets_made (must stay
//   0: rows are re-bound, never made), rows_touched_per_batch, visible_rows, "over_rebind_ms": the
//   batch's time minus that of the anchor, and "vs_rebind": the batch's time over the anchor's.
//   The anchor, measured beside it in the same iteration, is the table's reload with its layout
//   pass alone: re-binding the visible rows, which the screen does after every batch anyway. The
//   goal is a batch under 5 ms plus that re-binding. A summary line gives the ratio's minimum and
//   median.

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistController.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistView.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"

#include "BenchTiming.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using benchtiming::median;
using benchtiming::threadSeconds;

constexpr int kRows = 1000;
constexpr int kUpdatesPerBatch = 10000;
constexpr int kBatches = 8;

std::vector<double>& ratioSamples()
{
    static std::vector<double> samples;
    return samples;
}

// The screen's reload without its empty-state and offset rules, which cost nothing here.
class TableReload : public WatchlistDataSourceDelegate
{
public:
    explicit TableReload(ui::TableView* table)
        : table_(table)
    {
    }
    void reloadData() override { table_->reloadData(); }
    void confirmDeletion(const QString&) override { }
    void openSetAlert(const QString&) override { }

private:
    ui::TableView* table_;
};

// 1,000 products over five kinds; identifiers 10000 + n. A few products twice (a share that is
// also listed as a fund), as the index must allow.
WatchlistItems watchlist()
{
    WatchlistItems items;
    for (int n = 0; n < kRows; ++n) {
        const qint64 id = 10000 + n;
        const QString title = QStringLiteral("Product %1").arg(n);
        switch (n % 5) {
        case 0: {
            UnderlyingDomainModel share;
            share.id = QString::number(id);
            share.title = title;
            share.priceCurrency = QStringLiteral("CHF");
            share.lastTraded = 100;
            items.underlyings.push_back(share);
            break;
        }
        case 1: {
            FundDomainModel fund;
            fund.id = QString::number(n % 50 == 1 ? id - 1 : id);
            fund.title = title;
            items.etf.push_back(fund);
            break;
        }
        case 2: {
            WarrantDomainModel warrant;
            warrant.id = QString::number(id);
            warrant.title = title;
            items.warrants.push_back(warrant);
            break;
        }
        case 3: {
            IndexDomainModel index;
            index.id = QString::number(id);
            index.title = title;
            items.indices.push_back(index);
            break;
        }
        default: {
            CurrencyPairDomainModel pair;
            pair.id = id;
            pair.title = QStringLiteral("EUR/CHF");
            pair.precision = 4;
            items.currencyPairs.push_back(pair);
            break;
        }
        }
    }
    return items;
}

std::vector<std::vector<ProductUpdateModel>> makeBatches()
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> product(0, kRows + kRows / 10); // some ids not listed
    std::normal_distribution<double> price(100, 1);
    std::vector<std::vector<ProductUpdateModel>> batches(kBatches);
    qint64 second = 1700000000;
    for (auto& batch : batches) {
        batch.reserve(kUpdatesPerBatch);
        for (int i = 0; i < kUpdatesPerBatch; ++i) {
            ProductUpdateModel update;
            update.id = 10000 + product(rng);
            update.lastTraded = price(rng);
            update.priceBid = update.lastTraded - 0.01;
            update.priceAsk = update.lastTraded + 0.01;
            update.priceChangePct = (update.lastTraded - 100) / 100;
            update.priceUpdate = QDateTime::fromSecsSinceEpoch(++second);
            batch.push_back(update);
        }
    }
    return batches;
}

void BM_WatchlistBatch(benchmark::State& state)
{
    WatchlistView view;
    view.show();
    ui::TableView* table = view.tableView();
    table->resize(375, 812 - 44 - 56 - WatchlistView::kTabBarHeight);
    WatchlistController controller(table);
    auto dataSource = std::make_shared<WatchlistDataSource>(std::make_shared<ui::MemoryStorage>());
    auto reload = std::make_shared<TableReload>(table);
    dataSource->setDelegate(reload);
    controller.configureWatchlistTable(dataSource->storage());
    dataSource->update(watchlist());
    QCoreApplication::processEvents();
    ui::Layout::layoutIfNeeded(table);
    const qsizetype widgetsBefore = table->findChildren<QWidget*>().size();

    const auto batches = makeBatches();
    std::size_t next = 0;
    double batchTotal = 0;
    double anchorTotal = 0;
    for (auto _ : state) {
        const auto& batch = batches[next];
        next = (next + 1) % batches.size();

        const double anchorStart = threadSeconds();
        table->reloadData();
        ui::Layout::layoutIfNeeded(table);
        const double anchor = threadSeconds() - anchorStart;

        const double batchStart = threadSeconds();
        dataSource->applyUpdates(batch);
        ui::Layout::layoutIfNeeded(table);
        const double took = threadSeconds() - batchStart;

        state.SetIterationTime(took);
        batchTotal += took;
        anchorTotal += anchor;
        if (anchor > 0) {
            ratioSamples().push_back(took / anchor);
        }
    }
    const double iterations = double(state.iterations());
    state.counters["widgets_made"] = double(table->findChildren<QWidget*>().size() - widgetsBefore);
    state.counters["visible_rows"] = double(table->visibleCells().size());
    state.counters["over_rebind_ms"] = (batchTotal - anchorTotal) / iterations * 1000;
    if (anchorTotal > 0) {
        state.counters["vs_rebind"] = batchTotal / anchorTotal;
    }
    state.SetItemsProcessed(state.iterations() * kUpdatesPerBatch);
}

void printRatios()
{
    benchtiming::printRatio("Watchlist batch / re-binding the visible rows", ratioSamples());
}

} // namespace

BENCHMARK(BM_WatchlistBatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int argc, char** argv)
{
    return benchtiming::runWidgetBenchmarks(argc, argv, printRatios);
}
