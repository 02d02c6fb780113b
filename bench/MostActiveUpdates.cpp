// Live traded volumes of the Most Active tab: ten warrant rows in a table of the phone's height,
// and batches of 200 price updates as the price feed delivers them, where most updates repeat the
// volume a row already shows. The data source writes each warrant's last volume into its row and
// rebinds only the rows whose volume changed; the due layout passes run as a display refresh would.
//
// - BM_MostActiveBatch: the time per batch (manual time: the list's work), with the counters
//   rows_bound_per_batch (cells bound again), rows_changed_per_batch (rows whose volume changed)
//   and "vs_records": the list's time over that of the anchor measured beside it in the same
//   iteration, applying the same batch's volumes to plain warrant records found by id. A summary
//   line gives that ratio's minimum and median over the iterations.

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSource.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/Cell/MostActiveCell.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderView.h"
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

constexpr int kRows = 10;
constexpr int kUpdatesPerBatch = 200;
constexpr int kBatches = 16;

// Cells bound since the counter was last cleared.
std::int64_t binds = 0;

class CountingMostActiveCell : public MostActiveCell
{
public:
    void update(const std::shared_ptr<MostActiveCellViewModel>& viewModel)
    {
        ++binds;
        MostActiveCell::update(viewModel);
    }
};

std::vector<double>& ratioSamples()
{
    static std::vector<double> samples;
    return samples;
}

WarrantDomainModel warrant(int row)
{
    WarrantDomainModel record;
    record.id = QString::number(3001 + row);
    record.title = QStringLiteral("Warrant %1").arg(row);
    record.companyName = QStringLiteral("Demo Issuer");
    record.tradedVolume = 900000 - 1000 * row;
    return record;
}

// Batches of updates of random rows; one update in a hundred trades, the others repeat the volume.
std::vector<std::vector<ProductUpdateModel>> makeBatches()
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> rowOf(0, kRows - 1);
    std::uniform_int_distribution<int> trade(0, 99);
    std::vector<double> volume(kRows);
    for (int row = 0; row < kRows; ++row) {
        volume[std::size_t(row)] = *warrant(row).tradedVolume;
    }
    std::vector<std::vector<ProductUpdateModel>> batches(kBatches);
    for (auto& batch : batches) {
        batch.reserve(kUpdatesPerBatch);
        for (int i = 0; i < kUpdatesPerBatch; ++i) {
            const int row = rowOf(rng);
            double& v = volume[std::size_t(row)];
            if (trade(rng) == 0) {
                v += 100;
            }
            ProductUpdateModel update;
            update.id = 3001 + row;
            update.tradedVolume = v;
            batch.push_back(update);
        }
    }
    return batches;
}

void BM_MostActiveBatch(benchmark::State& state)
{
    ui::TableView table;
    table.resize(375, 812 - 49);
    table.show();
    ui::TableViewManager manager(&table);
    manager.registerCell<CountingMostActiveCell, MostActiveCellViewModel>();
    manager.setRowHeight<MostActiveCellViewModel>(52);
    manager.registerHeader<SettingsHeaderView, SettingsHeaderViewModel>();
    manager.setHeaderHeight<SettingsHeaderViewModel>(40);
    auto storage = std::make_shared<ui::MemoryStorage>();
    MostActiveDataSource dataSource(storage);
    std::vector<WarrantDomainModel> records;
    QHash<qint64, int> recordOfId;
    for (int row = 0; row < kRows; ++row) {
        records.push_back(warrant(row));
        recordOfId.insert(3001 + row, row);
    }
    dataSource.setWarrants(records);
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

        // The anchor: the batch's volumes written into plain records found by id.
        const double anchorStart = threadSeconds();
        std::set<int> changedRecords;
        for (const ProductUpdateModel& update : batch) {
            const auto found = recordOfId.constFind(update.id);
            if (found != recordOfId.constEnd()) {
                WarrantDomainModel& record = records[std::size_t(*found)];
                if (record.tradedVolume != update.tradedVolume) {
                    record.tradedVolume = update.tradedVolume;
                    changedRecords.insert(*found);
                }
            }
        }
        benchmark::DoNotOptimize(changedRecords);
        const double anchor = threadSeconds() - anchorStart;

        // The list: rows updated in place, changed rows rebound, layout passes run.
        const double listStart = threadSeconds();
        dataSource.update(batch);
        ui::Layout::layoutIfNeeded(&table);
        const double list = threadSeconds() - listStart;

        state.SetIterationTime(list);
        listTotal += list;
        anchorTotal += anchor;
        changedTotal += std::int64_t(changedRecords.size());
        if (anchor > 0) {
            ratioSamples().push_back(list / anchor);
        }
    }
    const double iterations = double(state.iterations());
    state.counters["rows_bound_per_batch"] = double(binds) / iterations;
    state.counters["rows_changed_per_batch"] = double(changedTotal) / iterations;
    if (anchorTotal > 0) {
        state.counters["vs_records"] = listTotal / anchorTotal;
    }
    state.SetItemsProcessed(state.iterations() * kUpdatesPerBatch);
}

void printRatios()
{
    benchtiming::printRatio("Most active batch / batch applied to records", ratioSamples());
}

} // namespace

BENCHMARK(BM_MostActiveBatch)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

int main(int argc, char** argv)
{
    return benchtiming::runWidgetBenchmarks(argc, argv, printRatios);
}
