// The watchlist's search over the whole product list: 50,000 products in the nine lists, with
// titles, valors, tickers and ISINs.
//
// - BM_LoadAndSort: one arrival of the list: every list sorted by title and every searched field
//   lowercased and composed once (WatchlistSearchIndex).
// - BM_Keystroke/<text>: one keystroke's filtering of the loaded list: a text that titles hold, one
//   only valors hold, and one nothing holds (all four passes over every list). The goal is under
//   10 ms per keystroke. "vs_lowering" is the time over that of the anchor measured beside it: the
//   same search in titles alone, lowercasing each title on the keystroke (what the index spares).

#include "Library/BusinessLogic/Services/Watchlist/WatchlistSearchIndex.h"

#include "BenchTiming.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <random>

namespace {

using benchtiming::threadSeconds;

constexpr int kProducts = 50000;

const char* const kWords[] = { "Alpine", "Holding", "Gold",   "Swiss",  "Bank",    "Zürich",  "Energy", "Global",
                               "Fund",   "Mining",  "Pharma", "Lake",   "Capital", "Tracker", "Index",  "Futures",
                               "Silver", "Crédit",  "Growth", "Income", "Basel",   "Geneva",  "Tech",   "Value" };

WatchlistSearchItems products()
{
    std::mt19937 random(7);
    WatchlistSearchItems items;
    const auto lists = WatchlistSearchIndex::lists(items);
    for (int i = 0; i < kProducts; ++i) {
        ProductListItemDomainModel p;
        p.id = 100000 + i;
        QString title;
        for (int w = 0; w < 3; ++w) {
            title += QString::fromUtf8(kWords[random() % std::size(kWords)]) + QLatin1Char(' ');
        }
        p.title = title + QString::number(i);
        p.valor = QString::number(1000000 + i * 7);
        p.ticker = QStringLiteral("T%1").arg(i, 5, 36, QLatin1Char('0')).toUpper();
        p.isin = QStringLiteral("CH%1").arg(i, 10, 10, QLatin1Char('0'));
        lists[std::size_t(i) % lists.size()]->push_back(std::move(p));
    }
    return items;
}

const WatchlistSearchItems& sourceList()
{
    static const WatchlistSearchItems items = products();
    return items;
}

const WatchlistSearchIndex& loadedIndex()
{
    static const WatchlistSearchIndex index(sourceList());
    return index;
}

void BM_LoadAndSort(benchmark::State& state)
{
    for (auto _ : state) {
        WatchlistSearchIndex index(sourceList());
        benchmark::DoNotOptimize(index);
    }
    state.SetItemsProcessed(state.iterations() * kProducts);
}

const char* const kTexts[] = { "gold hol", "10003", "no such product" };

void BM_Keystroke(benchmark::State& state)
{
    const QString text = QString::fromUtf8(kTexts[state.range(0)]);
    state.SetLabel(kTexts[state.range(0)]);
    const WatchlistSearchIndex& index = loadedIndex();
    double filterTotal = 0;
    double anchorTotal = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        const WatchlistSearchItems result = index.filter(text);
        const double filter = threadSeconds() - start;
        for (const auto* list : WatchlistSearchIndex::lists(result)) {
            found += list->size();
        }

        // The anchor: titles only, each lowercased on the keystroke.
        const double anchorStart = threadSeconds();
        const QString needle = text.toLower();
        std::size_t anchorFound = 0;
        for (const auto* list : WatchlistSearchIndex::lists(index.items())) {
            for (const ProductListItemDomainModel& p : *list) {
                anchorFound += p.title && p.title->toLower().contains(needle) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(anchorFound);
        const double anchor = threadSeconds() - anchorStart;

        state.SetIterationTime(filter);
        filterTotal += filter;
        anchorTotal += anchor;
    }
    state.counters["found"] = double(found) / double(state.iterations());
    state.counters["ms_per_keystroke"] = filterTotal * 1000 / double(state.iterations());
    if (anchorTotal > 0) {
        state.counters["vs_lowering"] = filterTotal / anchorTotal;
    }
}

} // namespace

BENCHMARK(BM_LoadAndSort)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Keystroke)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
