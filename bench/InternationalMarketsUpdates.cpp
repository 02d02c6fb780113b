// Live batches on the international indices page's data source: 200 index rows in a table of the
// phone's height (the page's controller, cells and header), and batches of 1,000 price updates as
// the feed delivers them, each followed by the header's new date, as the page's interactor hands
// them over. The batches move prices inside the list's range of changes, so no batch reloads the
// table; the data source binds each changed row that shows once and the header in place.
//
// - BM_IndicesPageBatch: the time per batch (manual time), with the counters rows_bound_per_batch
//   (cells bound again), table_reloads_per_batch (0 while the range holds) and visible_rows, and
//   "vs_records": the page's time over that of the anchor measured beside it in the same
//   iteration, applying the same batch to plain index records found by id. A summary line gives
//   that ratio's minimum and median over the iterations.

#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSource.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsController.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesAdapter.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexTableCell.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QHash>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kRows = 200;
constexpr int kUpdatesPerBatch = 1000;
constexpr int kBatches = 16;
// Every change of the list lies within this range, and so do the batches' changes.
constexpr double kLargestChange = 0.05;

std::int64_t binds = 0;
std::int64_t tableReloads = 0;

class CountingCell : public IndexTableCell
{
public:
    void update(const std::shared_ptr<IndexCellViewModel>& viewModel)
    {
        ++binds;
        IndexTableCell::update(viewModel);
    }
};

// What the page's presenter does for its data source: reloads the table, refreshes the header.
class TableDelegate : public InternationalMarketsDataSourceDelegate
{
public:
    explicit TableDelegate(ui::TableView& table)
        : table_(table)
    {
    }
    void reloadData() override
    {
        ++tableReloads;
        table_.reloadData();
    }
    void refreshHeader() override { }

private:
    ui::TableView& table_;
};

std::vector<double>& ratioSamples()
{
    static std::vector<double> samples;
    return samples;
}

std::vector<IndexDomainModel> indices()
{
    std::vector<IndexDomainModel> list;
    for (int row = 0; row < kRows; ++row) {
        IndexDomainModel index;
        index.id = QString::number(5001 + row);
        index.title = QStringLiteral("Index %1").arg(row);
        index.marketsTitle = QStringLiteral("Market %1").arg(row);
        index.priceChangePct = kLargestChange * (row % 11 - 5) / 5;
        index.lastTraded = 2000 + row;
        index.priceDateTime = QDateTime::fromSecsSinceEpoch(1700000000);
        list.push_back(index);
    }
    return list;
}

std::vector<std::vector<ProductUpdateModel>> batches()
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> rowOf(0, kRows - 1);
    std::uniform_real_distribution<double> change(-kLargestChange, kLargestChange);
    std::vector<std::vector<ProductUpdateModel>> result(kBatches);
    qint64 second = 1700000000;
    for (auto& batch : result) {
        for (int i = 0; i < kUpdatesPerBatch; ++i) {
            const int row = rowOf(rng);
            ProductUpdateModel update;
            update.id = 5001 + row;
            update.priceChangePct = change(rng);
            update.lastTraded = 2000 * (1 + update.priceChangePct);
            update.priceUpdate = QDateTime::fromSecsSinceEpoch(++second);
            batch.push_back(update);
        }
    }
    return result;
}

void BM_IndicesPageBatch(benchmark::State& state)
{
    ui::TableView table;
    table.resize(375, 812 - 49);
    table.show();
    auto dataSource = std::make_shared<InternationalMarketsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto delegate = std::make_shared<TableDelegate>(table);
    dataSource->setDelegate(delegate);
    InternationalMarketsController controller(&table, {});
    controller.setup(dataSource->storage());
    controller.manager()->registerCell<CountingCell, IndexCellViewModel>();
    std::vector<IndexDomainModel> records = indices();
    dataSource->setIndices(records);
    dataSource->updateHeader(QDateTime::fromSecsSinceEpoch(1700000000));
    QHash<qint64, int> recordOfId;
    for (int row = 0; row < kRows; ++row) {
        recordOfId.insert(5001 + row, row);
    }
    QCoreApplication::processEvents();
    ui::Layout::layoutIfNeeded(&table);

    const std::vector<std::vector<ProductUpdateModel>> all = batches();
    std::size_t next = 0;
    double pageTotal = 0;
    double anchorTotal = 0;
    binds = 0;
    tableReloads = 0;
    for (auto _ : state) {
        const std::vector<ProductUpdateModel>& batch = all[next];
        next = (next + 1) % all.size();

        const double anchorStart = benchtiming::threadSeconds();
        for (const ProductUpdateModel& update : batch) {
            const auto found = recordOfId.constFind(update.id);
            if (found != recordOfId.constEnd()) {
                SocketsUpdatesAdapter::applyUpdate(update, records[std::size_t(*found)]);
            }
        }
        benchmark::DoNotOptimize(records);
        const double anchor = benchtiming::threadSeconds() - anchorStart;

        const double pageStart = benchtiming::threadSeconds();
        dataSource->applyUpdates(batch);
        dataSource->updateHeader(*batch.back().priceUpdate);
        ui::Layout::layoutIfNeeded(&table);
        const double page = benchtiming::threadSeconds() - pageStart;

        state.SetIterationTime(page);
        pageTotal += page;
        anchorTotal += anchor;
        if (anchor > 0) {
            ratioSamples().push_back(page / anchor);
        }
    }
    const double iterations = double(state.iterations());
    state.counters["rows_bound_per_batch"] = double(binds) / iterations;
    state.counters["table_reloads_per_batch"] = double(tableReloads) / iterations;
    state.counters["visible_rows"] = double(table.visibleCells().size());
    if (anchorTotal > 0) {
        state.counters["vs_records"] = pageTotal / anchorTotal;
    }
    state.SetItemsProcessed(state.iterations() * kUpdatesPerBatch);
}

void printRatios()
{
    benchtiming::printRatio("Indices page batch / batch applied to records", ratioSamples());
}

} // namespace

BENCHMARK(BM_IndicesPageBatch)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

int main(int argc, char** argv)
{
    return benchtiming::runWidgetBenchmarks(argc, argv, printRatios);
}
