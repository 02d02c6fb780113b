// Live updates of a share list, applied by its data source: 60 shares shown as tiles (a
// collection of the phone's size under the index card) and as candlestick rows (a table of the
// same size), and batches of 200 price updates and 200 candle updates as the price feed delivers
// them, inside the list's colour range. Each batch goes through the data source's update
// operations; the due layout passes run as a display refresh would.
//
// - BM_ShareListBatch/0 orders by title (nothing moves), /1 by price change (moves after every
//   batch). Time per batch (manual time: the list's work), with the counters cells_bound_per_batch
//   (tiles and rows bound again), full_reloads (collection and table reloads over the run; none
//   is expected), and "vs_records": the list's time over that of the anchor measured beside it in
//   the same iteration, which applies the same batches to plain share and candle records found by
//   id and, for /1, sorts the records by the same rule. A summary line gives that ratio's minimum
//   and median per order.

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSource.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSourceDelegate.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCell.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCell.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickHeader.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/IndexCollectionHeader.h"
#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesAdapter.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/CollectionViewManager.h"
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
#include <map>
#include <random>
#include <vector>

namespace {

using benchtiming::median;
using benchtiming::threadSeconds;

constexpr int kShares = 60;
constexpr int kUpdatesPerBatch = 200;
constexpr int kBatches = 16;
constexpr int kFirstId = 2001;

// Cells bound since the counter was last cleared.
std::int64_t binds = 0;

class CountingTile : public UnderlyingCollectionCell
{
public:
    void update(const std::shared_ptr<UnderlyingCollectionCellViewModel>& viewModel)
    {
        ++binds;
        UnderlyingCollectionCell::update(viewModel);
    }
};

class CountingRow : public CandlestickCell
{
public:
    void update(const std::shared_ptr<CandlestickCellViewModel>& viewModel)
    {
        ++binds;
        CandlestickCell::update(viewModel);
    }
};

struct Reloads : UnderlyingsListDataSourceDelegate {
    ui::CollectionView* collection = nullptr;
    ui::TableView* table = nullptr;
    int count = 0;
    void reloadCollectionView() override
    {
        ++count;
        collection->reloadData();
    }
    void reloadTableView() override
    {
        ++count;
        table->reloadData();
    }
    void openDetails(const K::StockDetails::ModuleType&) override { }
};

std::map<int, std::vector<double>>& ratioSamples()
{
    static std::map<int, std::vector<double>> samples;
    return samples;
}

double baseChange(int share)
{
    return 0.001 * (share % 41 - 20);
}

UnderlyingDomainModel share(int index)
{
    UnderlyingDomainModel record;
    record.id = QString::number(kFirstId + index);
    record.title = QStringLiteral("Share %1").arg(index, 2, 10, QLatin1Char('0'));
    record.priceChangePct = baseChange(index);
    record.lastTraded = 100 + index;
    record.priceCurrency = QStringLiteral("CHF");
    return record;
}

CandlestickDomainModel candle(int index)
{
    CandlestickDomainModel record;
    record.id = QString::number(kFirstId + index);
    record.title = QStringLiteral("Share %1").arg(index, 2, 10, QLatin1Char('0'));
    record.priceChangePct = baseChange(index);
    record.last = baseChange(index) * 100;
    record.low = std::min(0.0, record.last) - 0.2;
    record.high = std::max(0.0, record.last) + 0.2;
    record.priceCurrency = QStringLiteral("CHF");
    return record;
}

struct Batch {
    std::vector<ProductUpdateModel> prices;
    std::vector<CandlestickUpdateModel> candles;
};

// Batches of updates of random shares, each moving its share's change a little, kept inside the
// list's colour range (-2 % .. 2 %).
std::vector<Batch> makeBatches()
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> shareOf(0, kShares - 1);
    std::normal_distribution<double> step(0, 0.0005);
    std::vector<double> change(kShares);
    for (int i = 0; i < kShares; ++i) {
        change[std::size_t(i)] = baseChange(i);
    }
    std::vector<Batch> batches(kBatches);
    for (Batch& batch : batches) {
        for (int i = 0; i < kUpdatesPerBatch; ++i) {
            const int index = shareOf(rng);
            double& c = change[std::size_t(index)];
            c = std::clamp(c + step(rng), -0.0199, 0.0199);
            ProductUpdateModel price;
            price.id = kFirstId + index;
            price.priceChangePct = c;
            price.lastTraded = (100 + index) * (1 + c);
            batch.prices.push_back(price);
            CandlestickDomainModel record = candle(index);
            record.priceChangePct = c;
            record.last = c * 100;
            batch.candles.push_back(SocketsUpdatesAdapter::makeCandlestickUpdate(record));
        }
    }
    return batches;
}

void BM_ShareListBatch(benchmark::State& state)
{
    const bool byChange = state.range(0) == 1;
    QWidget screen;
    screen.resize(375, 812 - 49);
    ui::CollectionViewFlowLayout layout;
    layout.minimumLineSpacing = 5;
    layout.minimumInteritemSpacing = 5;
    layout.sectionInset = QMarginsF(10, 6, 10, 0);
    layout.sectionHeadersPinToVisibleBounds = true;
    auto* collection = new ui::CollectionView(layout, &screen);
    collection->setGeometry(0, 0, 375, 812 - 49);
    auto* table = new ui::TableView(ui::TableView::Style::plain, &screen);
    table->setGeometry(0, 0, 375, 812 - 49);
    screen.show();
    ui::CollectionViewManager tiles(collection);
    const qreal side = (375 - 20) * 0.25 - 5;
    tiles.registerCell<CountingTile, UnderlyingCollectionCellViewModel>();
    tiles.setItemSize<UnderlyingCollectionCellViewModel>(QSizeF(side, side));
    tiles.registerHeader<IndexCollectionHeader, IndexCellViewModel>();
    tiles.setHeaderReferenceSize<IndexCellViewModel>(QSizeF(375 - 20, 70));
    ui::TableViewManager rows(table);
    rows.registerCell<CountingRow, CandlestickCellViewModel>();
    rows.setRowHeight<CandlestickCellViewModel>(42);
    rows.registerHeader<CandlestickHeader, CandlestickHeaderViewModel>();
    rows.setHeaderHeight<CandlestickHeaderViewModel>(102);

    auto dataSource = std::make_shared<UnderlyingsListDataSource>(std::make_shared<ui::MemoryStorage>(),
                                                                  std::make_shared<ui::MemoryStorage>());
    auto reloads = std::make_shared<Reloads>();
    reloads->collection = collection;
    reloads->table = table;
    dataSource->setDelegate(reloads);
    tiles.setStorage(dataSource->collectionStorage());
    rows.setStorage(dataSource->tableStorage());

    std::vector<UnderlyingDomainModel> shares;
    std::vector<CandlestickDomainModel> candles;
    for (int i = 0; i < kShares; ++i) {
        shares.push_back(share(i));
        candles.push_back(candle(i));
    }
    ProductSorting::sort(shares, byChange);
    ProductSorting::sort(candles, byChange);
    IndexDomainModel index;
    index.id = QStringLiteral("1001");
    index.title = QStringLiteral("SMI");
    index.lastTraded = 11000;
    dataSource->setUnderlyings(shares, index);
    dataSource->setCandlesticks(candles, std::nullopt, -2, 2);
    // Widen the colour range once, before the measure: -2 % .. 2 %.
    ProductUpdateModel wide;
    wide.id = 1;
    wide.priceChangePct = -0.02;
    dataSource->applyProductUpdates({ wide }, false);
    wide.priceChangePct = 0.02;
    dataSource->applyProductUpdates({ wide }, false);
    QCoreApplication::processEvents();
    ui::Layout::layoutIfNeeded(collection);
    ui::Layout::layoutIfNeeded(table);

    QHash<qint64, int> recordOfId;
    for (int i = 0; i < kShares; ++i) {
        recordOfId.insert(shares[std::size_t(i)].id.toLongLong(), i);
    }
    QHash<qint64, int> candleOfId;
    for (int i = 0; i < kShares; ++i) {
        candleOfId.insert(candles[std::size_t(i)].id.toLongLong(), i);
    }

    const std::vector<Batch> batches = makeBatches();
    std::size_t next = 0;
    double listTotal = 0;
    double anchorTotal = 0;
    binds = 0;
    reloads->count = 0;
    for (auto _ : state) {
        const Batch& batch = batches[next];
        next = (next + 1) % batches.size();

        // The anchor: the batches applied to plain records found by id, then sorted as the list.
        const double anchorStart = threadSeconds();
        {
            for (const ProductUpdateModel& update : batch.prices) {
                const auto found = recordOfId.constFind(update.id);
                if (found != recordOfId.constEnd()) {
                    SocketsUpdatesAdapter::applyUpdate(update, shares[std::size_t(*found)]);
                }
            }
            for (const CandlestickUpdateModel& update : batch.candles) {
                const auto found = candleOfId.constFind(update.id);
                if (found != candleOfId.constEnd()) {
                    CandlestickDomainModel& record = candles[std::size_t(*found)];
                    record.priceChangePct = update.priceChangePct;
                    record.last = update.last;
                }
            }
            if (byChange) {
                auto sortedShares = shares;
                auto sortedCandles = candles;
                ProductSorting::sort(sortedShares, true);
                ProductSorting::sort(sortedCandles, true);
                benchmark::DoNotOptimize(sortedShares);
                benchmark::DoNotOptimize(sortedCandles);
            }
        }
        const double anchor = threadSeconds() - anchorStart;

        const double listStart = threadSeconds();
        dataSource->applyProductUpdates(batch.prices, byChange);
        dataSource->applyCandlestickUpdates(batch.candles, byChange);
        ui::Layout::layoutIfNeeded(collection);
        ui::Layout::layoutIfNeeded(table);
        const double list = threadSeconds() - listStart;

        state.SetIterationTime(list);
        listTotal += list;
        anchorTotal += anchor;
        if (anchor > 0) {
            ratioSamples()[int(byChange)].push_back(list / anchor);
        }
    }
    const double iterations = double(state.iterations());
    state.counters["cells_bound_per_batch"] = double(binds) / iterations;
    state.counters["full_reloads"] = reloads->count;
    if (anchorTotal > 0) {
        state.counters["vs_records"] = listTotal / anchorTotal;
    }
    state.SetItemsProcessed(state.iterations() * kUpdatesPerBatch * 2);
}

void printRatios()
{
    for (const auto& [byChange, samples] : ratioSamples()) {
        benchtiming::printRatio(byChange ? "Share list batch / batch applied to records, by change"
                                         : "Share list batch / batch applied to records, by title",
                                samples);
    }
}

} // namespace

BENCHMARK(BM_ShareListBatch)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

int main(int argc, char** argv)
{
    return benchtiming::runWidgetBenchmarks(argc, argv, printRatios);
}
