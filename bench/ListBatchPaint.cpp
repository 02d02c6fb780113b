// A batch of live prices followed by the paint it causes, on lists of 10 to 10,000 rows: what a
// user waits for between two frames. Two lists take part, each in a view of the phone's size with
// its real cells:
//
// - the international indices page (its data source, controller and index cells in a table);
// - the share list's tiles (its data source and tile cells in a collection).
//
// Each batch carries 100 updates for rows spread over the whole list, with changes inside the
// list's range (so no batch reloads the whole list), and the view is then painted (QWidget::grab)
// after its layout pass. Time is the thread's CPU time of the batch and the paint.
//
// - BM_IndicesBatchWithPaint/<rows>, BM_ShareTilesBatchWithPaint/<rows>: time per batch (manual
//   time) and rows_bound_per_batch.
// - The summary gives each list's median per size and its ratio to the median on 1,000 rows of
//   the same run (the goal: 10,000 rows at most 1.5 x 1,000).

#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSource.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsController.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSource.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCell.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/IndexCollectionHeader.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexTableCell.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewManager.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

#include "BenchTiming.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr int kUpdatesPerBatch = 100;
constexpr int kBatches = 32;
constexpr qint64 kFirstId = 5001;
// Every change of the list lies within this range, and so do the batches' changes.
constexpr double kLargestChange = 0.05;
constexpr int kSizes[] = { 10, 100, 1000, 10000 };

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

class CountingTileCell : public UnderlyingCollectionCell
{
public:
    void update(const std::shared_ptr<UnderlyingCollectionCellViewModel>& viewModel)
    {
        ++binds;
        UnderlyingCollectionCell::update(viewModel);
    }
};

class TableDelegate : public InternationalMarketsDataSourceDelegate
{
public:
    explicit TableDelegate(ui::TableView& table)
        : table_(table)
    {
    }
    void reloadData() override { table_.reloadData(); }
    void refreshHeader() override { }

private:
    ui::TableView& table_;
};

// Per list and size, the batch times of the run.
std::map<std::string, std::map<int, std::vector<double>>>& samples()
{
    static std::map<std::string, std::map<int, std::vector<double>>> all;
    return all;
}

// The first two rows hold the range's ends, whatever the list's length.
double changeOf(int row)
{
    if (row < 2) {
        return row == 0 ? -kLargestChange : kLargestChange;
    }
    return kLargestChange * (row % 11 - 5) / 5;
}

std::vector<std::vector<ProductUpdateModel>> batches(int rows)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> rowOf(0, rows - 1);
    std::uniform_real_distribution<double> change(-kLargestChange, kLargestChange);
    std::vector<std::vector<ProductUpdateModel>> result(kBatches);
    qint64 second = 1700000000;
    for (auto& batch : result) {
        for (int i = 0; i < kUpdatesPerBatch; ++i) {
            ProductUpdateModel update;
            update.id = kFirstId + rowOf(rng);
            update.priceChangePct = change(rng);
            update.lastTraded = 2000 * (1 + update.priceChangePct);
            update.priceUpdate = QDateTime::fromSecsSinceEpoch(++second);
            batch.push_back(update);
        }
    }
    return result;
}

// Runs the batches on `apply`, painting `view` after each, and records the times.
void measure(benchmark::State& state, const char* list, int rows, QWidget& view,
             const std::function<void(const std::vector<ProductUpdateModel>&)>& apply)
{
    const std::vector<std::vector<ProductUpdateModel>> all = batches(rows);
    std::size_t next = 0;
    binds = 0;
    std::vector<double>& times = samples()[list][rows];
    for (auto _ : state) {
        const std::vector<ProductUpdateModel>& batch = all[next];
        next = (next + 1) % all.size();
        const double start = benchtiming::threadSeconds();
        apply(batch);
        QCoreApplication::processEvents();
        ui::Layout::layoutIfNeeded(&view);
        benchmark::DoNotOptimize(view.grab());
        const double spent = benchtiming::threadSeconds() - start;
        state.SetIterationTime(spent);
        times.push_back(spent);
    }
    state.counters["rows_bound_per_batch"] = double(binds) / double(state.iterations());
}

void BM_IndicesBatchWithPaint(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ui::TableView table;
    table.resize(375, 812 - 49);
    table.show();
    auto dataSource = std::make_shared<InternationalMarketsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto delegate = std::make_shared<TableDelegate>(table);
    dataSource->setDelegate(delegate);
    InternationalMarketsController controller(&table, {});
    controller.setup(dataSource->storage());
    controller.manager()->registerCell<CountingIndexCell, IndexCellViewModel>();
    std::vector<IndexDomainModel> indices;
    for (int row = 0; row < rows; ++row) {
        IndexDomainModel index;
        index.id = QString::number(kFirstId + row);
        index.title = QStringLiteral("Index %1").arg(row);
        index.marketsTitle = QStringLiteral("Market %1").arg(row);
        index.priceChangePct = changeOf(row);
        index.lastTraded = 2000 + row;
        index.priceDateTime = QDateTime::fromSecsSinceEpoch(1700000000);
        indices.push_back(index);
    }
    dataSource->setIndices(indices);
    dataSource->updateHeader(QDateTime::fromSecsSinceEpoch(1700000000));
    QCoreApplication::processEvents();
    ui::Layout::layoutIfNeeded(&table);
    measure(state, "indices page", rows, table,
            [&](const std::vector<ProductUpdateModel>& batch) { dataSource->applyUpdates(batch); });
}

void BM_ShareTilesBatchWithPaint(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ui::CollectionViewFlowLayout flow;
    flow.minimumLineSpacing = 5;
    flow.minimumInteritemSpacing = 5;
    flow.sectionInset = QMarginsF(10, 6, 10, 0);
    flow.sectionHeadersPinToVisibleBounds = true;
    ui::CollectionView collection(flow);
    collection.resize(375, 812 - 49);
    collection.show();
    auto dataSource = std::make_shared<UnderlyingsListDataSource>(std::make_shared<ui::MemoryStorage>(),
                                                                  std::make_shared<ui::MemoryStorage>());
    ui::CollectionViewManager manager(&collection);
    const qreal side = (375 - 20) * 0.25 - 5;
    manager.registerCell<CountingTileCell, UnderlyingCollectionCellViewModel>();
    manager.setItemSize<UnderlyingCollectionCellViewModel>(QSizeF(side, side));
    manager.registerHeader<IndexCollectionHeader, IndexCellViewModel>();
    manager.setHeaderReferenceSize<IndexCellViewModel>(QSizeF(375 - 20, 70));
    manager.setStorage(dataSource->collectionStorage());
    std::vector<UnderlyingDomainModel> shares;
    for (int row = 0; row < rows; ++row) {
        UnderlyingDomainModel share;
        share.id = QString::number(kFirstId + row);
        share.title = QStringLiteral("Share %1").arg(row, 5, 10, QLatin1Char('0'));
        share.priceChangePct = changeOf(row);
        share.lastTraded = 2000 + row;
        shares.push_back(share);
    }
    IndexDomainModel index;
    index.id = QStringLiteral("1");
    index.title = QStringLiteral("Index");
    dataSource->setUnderlyings(shares, index);
    QCoreApplication::processEvents();
    ui::Layout::layoutIfNeeded(&collection);
    measure(state, "share tiles", rows, collection,
            [&](const std::vector<ProductUpdateModel>& batch) { dataSource->applyProductUpdates(batch, false); });
}

void printSummary()
{
    for (const auto& [list, bySize] : samples()) {
        const auto anchor = bySize.find(1000);
        const double anchorMedian = anchor != bySize.end() ? benchtiming::median(anchor->second) : 0;
        for (const auto& [rows, times] : bySize) {
            const double median = benchtiming::median(times);
            std::printf("%s, %5d rows: median %.1f us per batch of %d updates with paint", list.c_str(), rows,
                        median * 1e6, kUpdatesPerBatch);
            if (anchorMedian > 0) {
                std::printf("  (%.2f x 1,000 rows)", median / anchorMedian);
            }
            std::printf("\n");
        }
    }
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    for (int rows : kSizes) {
        benchmark->Arg(rows);
    }
}

} // namespace

BENCHMARK(BM_IndicesBatchWithPaint)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_ShareTilesBatchWithPaint)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

int main(int argc, char** argv)
{
    return benchtiming::runWidgetBenchmarks(argc, argv, printSummary);
}
