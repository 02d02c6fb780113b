// Live updates of an index list, updated in place: 200 index rows in a table of the phone's height,
// and batches of 1,000 price updates as the price feed delivers them. Each update goes to its row's
// view model; each row whose view model reports a change is reloaded once per batch (the table
// binds it again only when it shows), and the due layout passes run as a display refresh would.
//
// - BM_IndexListBatch: the time per batch (manual time: the list's work), with the counters
//   rows_bound_per_batch (cells bound again: only changed rows that show), rows_changed_per_batch
//   and visible_rows, and "vs_records": the list's time over that of the anchor measured beside it
//   in the same iteration, applying the same batch to plain index records found by id (the least a
//   live list does). A summary line gives that ratio's minimum and median over the iterations.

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

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

namespace {

using benchtiming::median;
using benchtiming::threadSeconds;

constexpr int kRows = 200;
constexpr int kUpdatesPerBatch = 1000;
constexpr int kBatches = 16;

// Cells bound since the counter was last cleared.
std::int64_t binds = 0;

class CountingIndexCell : public IndexTableCell
{
public:
    void update(const std::shared_ptr<IndexCellViewModel>& viewModel)
    {
        ++binds;
        IndexTableCell::update(viewModel);
    }
};

std::vector<double>& ratioSamples()
{
    static std::vector<double> samples;
    return samples;
}

IndexDomainModel index(int row)
{
    IndexDomainModel record;
    record.id = QString::number(1001 + row);
    record.title = QStringLiteral("Index %1").arg(row);
    record.priceChangePct = 0.001 * (row % 21 - 10);
    record.lastTraded = 1000 + row;
    record.priceDateTime = QDateTime::fromSecsSinceEpoch(1700000000);
    return record;
}

// Batches of updates of random rows, each moving its index a little from the last batch's price.
std::vector<std::vector<ProductUpdateModel>> makeBatches()
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> rowOf(0, kRows - 1);
    std::normal_distribution<double> step(0, 0.5);
    std::vector<double> last(kRows);
    for (int row = 0; row < kRows; ++row) {
        last[std::size_t(row)] = 1000 + row;
    }
    std::vector<std::vector<ProductUpdateModel>> batches(kBatches);
    qint64 second = 1700000000;
    for (auto& batch : batches) {
        batch.reserve(kUpdatesPerBatch);
        for (int i = 0; i < kUpdatesPerBatch; ++i) {
            const int row = rowOf(rng);
            double& price = last[std::size_t(row)];
            price += step(rng);
            ProductUpdateModel update;
            update.id = 1001 + row;
            update.lastTraded = price;
            update.priceChangePct = (price - (1000 + row)) / (1000 + row);
            update.priceUpdate = QDateTime::fromSecsSinceEpoch(++second);
            update.title = QStringLiteral("Index %1").arg(row);
            batch.push_back(update);
        }
    }
    return batches;
}

void BM_IndexListBatch(benchmark::State& state)
{
    ui::TableView table;
    table.resize(375, 812 - 49);
    table.show();
    ui::TableViewManager manager(&table);
    manager.registerCell<CountingIndexCell, IndexCellViewModel>();
    manager.setRowHeight<IndexCellViewModel>(64);
    const auto colorManager = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(-0.01, 0.01));
    auto storage = std::make_shared<ui::MemoryStorage>();
    QHash<qint64, std::shared_ptr<IndexCellViewModel>> rowOfId;
    std::vector<IndexDomainModel> records;
    QHash<qint64, int> recordOfId;
    std::vector<ui::ViewModelPtr> rows;
    for (int row = 0; row < kRows; ++row) {
        auto viewModel = std::make_shared<IndexCellViewModel>(
            ColorManagedItem<IndexDomainModel> { index(row), colorManager });
        rowOfId.insert(1001 + row, viewModel);
        rows.push_back(viewModel);
        records.push_back(index(row));
        recordOfId.insert(1001 + row, row);
    }
    storage->setItems(std::move(rows));
    manager.setStorage(storage);
    QCoreApplication::processEvents();
    ui::Layout::layoutIfNeeded(&table);

    const std::vector<std::vector<ProductUpdateModel>> batches = makeBatches();
    std::size_t next = 0;
    double listTotal = 0;
    double anchorTotal = 0;
    std::int64_t changedTotal = 0;
    binds = 0;
    for (auto _ : state) {
        const std::vector<ProductUpdateModel>& batch = batches[next];
        next = (next + 1) % batches.size();

        // The anchor: the batch applied to plain records found by id.
        const double anchorStart = threadSeconds();
        {
            std::set<int> changedRecords;
            for (const ProductUpdateModel& update : batch) {
                const auto found = recordOfId.constFind(update.id);
                if (found != recordOfId.constEnd()) {
                    SocketsUpdatesAdapter::applyUpdate(update, records[std::size_t(*found)]);
                    changedRecords.insert(*found);
                }
            }
            benchmark::DoNotOptimize(changedRecords);
        }
        const double anchor = threadSeconds() - anchorStart;

        // The list: view models updated in place, changed rows reloaded once, layout passes run.
        const double listStart = threadSeconds();
        std::vector<std::shared_ptr<IndexCellViewModel>> changed;
        std::set<IndexCellViewModel*> seen;
        for (const ProductUpdateModel& update : batch) {
            const auto found = rowOfId.constFind(update.id);
            if (found == rowOfId.constEnd()) {
                continue;
            }
            (*found)->update(update);
            if ((*found)->isUpdated && seen.insert(found->get()).second) {
                changed.push_back(*found);
            }
        }
        for (const auto& viewModel : changed) {
            storage->reloadItem(viewModel);
        }
        ui::Layout::layoutIfNeeded(&table);
        const double list = threadSeconds() - listStart;

        state.SetIterationTime(list);
        listTotal += list;
        anchorTotal += anchor;
        changedTotal += std::int64_t(changed.size());
        if (anchor > 0) {
            ratioSamples().push_back(list / anchor);
        }
    }
    const double iterations = double(state.iterations());
    state.counters["rows_bound_per_batch"] = double(binds) / iterations;
    state.counters["rows_changed_per_batch"] = double(changedTotal) / iterations;
    state.counters["visible_rows"] = double(table.visibleCells().size());
    if (anchorTotal > 0) {
        state.counters["vs_records"] = listTotal / anchorTotal;
    }
    state.SetItemsProcessed(state.iterations() * kUpdatesPerBatch);
}

void printRatios()
{
    benchtiming::printRatio("Index list batch / batch applied to records", ratioSamples());
}

} // namespace

BENCHMARK(BM_IndexListBatch)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

int main(int argc, char** argv)
{
    return benchtiming::runWidgetBenchmarks(argc, argv, printRatios);
}
