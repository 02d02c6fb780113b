// Paging through the warrants list: the real list (view controller, presenter, data source, table
// controller and warrant rows) takes 100 pages of 20 warrants, one after the other, as a user who
// scrolls to the end of each page sees them arrive. Each page is handed to the presenter as the
// loading hands it over, the table is scrolled to its end and the window painted (QWidget::grab)
// after its layout pass. Time is the thread's CPU time from the page's arrival to the paint.
//
// - BM_AppendPages: time per page (manual time), rows_bound_per_page and row_widgets_alive at the end.
// - The summary gives the median time of the first ten pages and of the last ten, their ratio (the
//   goal: a page costs the same whatever was loaded before), and the warrant row widgets alive
//   after the last page (the goal: bounded by the rows on screen, not by the rows loaded).

#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/DataSource/WarrantsDataSource.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractorInput.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/WarrantsPresenter.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Cell/WarrantsCell.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/Cell/WarrantsCellViewModel.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsController.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsVC.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsWireframe.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/ErrorHandlerFactoryImpl.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/Window.h"

#include "BenchTiming.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kPages = 100;
constexpr int kPageSize = 20;

std::int64_t binds = 0;
std::vector<double> pageTimes;
int widgetsAlive = 0;

class CountingWarrantsCell : public WarrantsCell
{
public:
    void update(const std::shared_ptr<WarrantsCellViewModel>& viewModel)
    {
        ++binds;
        WarrantsCell::update(viewModel);
    }
};

// The loading's part is played by the benchmark, which hands the pages over itself.
class HandedPages : public WarrantsInteractorInput
{
public:
    void loadWarrants() override { }
    void applyFilter(const std::optional<FilterDomainModel>&) override { }
    void setModuleType(std::optional<K::Warrants::ModuleType>) override { }
    void setProductId(std::optional<QString>) override { }
    std::optional<K::Warrants::ModuleType> moduleType() const override
    {
        return K::Warrants::ModuleType::allWarrantsList;
    }
    std::optional<QString> productId() const override { return std::nullopt; }
    const std::optional<FilterDomainModel>& filterModel() const override { return filter_; }

private:
    std::optional<FilterDomainModel> filter_;
};

std::vector<WarrantDomainModel> page(int number)
{
    std::vector<WarrantDomainModel> warrants;
    for (int row = 0; row < kPageSize; ++row) {
        const int index = number * kPageSize + row;
        WarrantDomainModel warrant;
        warrant.id = QString::number(100001 + index);
        warrant.title = QStringLiteral("SMI Call Warrant %1").arg(index);
        warrant.priceBid = 1 + index % 300 / 100.0;
        warrant.priceAsk = warrant.priceBid + 0.01;
        warrant.strikeType = index % 2 ? K::StrikeType::put : K::StrikeType::call;
        warrant.categoryType = K::CategoryType::warrants;
        warrant.strikeLevel = 9000 + index;
        warrant.exerciseDate = QDateTime::fromSecsSinceEpoch(1800000000 + index * 86400);
        warrants.push_back(warrant);
    }
    return warrants;
}

void BM_AppendPages(benchmark::State& state)
{
    ErrorHandlerFactoryImpl errors;
    ui::Window window;
    auto* vc = new WarrantsVC(errors.makeErrorHandler());
    auto dataSource = std::make_shared<WarrantsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto wireframe = std::make_shared<WarrantsWireframe>(
        nullptr, vc, std::make_unique<RequiredAuthorizationWireframeImpl>(std::unique_ptr<AuthAssembly>()));
    auto presenter = std::make_shared<WarrantsPresenter>(std::make_shared<HandedPages>(), wireframe, dataSource);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    vc->controller()->setup(dataSource->storage());
    vc->controller()->manager()->registerCell<CountingWarrantsCell, WarrantsCellViewModel>();
    window.setRootViewController(new ui::NavigationController(vc));
    window.makeKeyAndVisible();
    QCoreApplication::processEvents();
    ui::TableView* table = vc->controller()->tableView();

    int next = 0;
    binds = 0;
    pageTimes.clear();
    for (auto _ : state) {
        const std::vector<WarrantDomainModel> warrants = page(next++);
        const double start = benchtiming::threadSeconds();
        presenter->didLoadWarrants(warrants);
        QCoreApplication::processEvents();
        ui::Layout::layoutIfNeeded(table);
        table->setContentOffset(QPointF(0, std::max(0.0, table->contentSize().height() - table->height())));
        benchmark::DoNotOptimize(window.grab());
        const double spent = benchtiming::threadSeconds() - start;
        state.SetIterationTime(spent);
        pageTimes.push_back(spent);
    }
    widgetsAlive = int(table->findChildren<WarrantsCell*>().size());
    state.counters["rows_bound_per_page"] = double(binds) / double(state.iterations());
    state.counters["row_widgets_alive"] = widgetsAlive;
    window.setRootViewController(nullptr);
}

void printSummary()
{
    if (pageTimes.size() < 20) {
        return;
    }
    const std::vector<double> first(pageTimes.begin(), pageTimes.begin() + 10);
    const std::vector<double> last(pageTimes.end() - 10, pageTimes.end());
    const double firstMedian = benchtiming::median(first);
    const double lastMedian = benchtiming::median(last);
    std::printf("warrants list: pages 1-10 median %.1f us, pages %zu-%zu median %.1f us (%.2f x the first ten); "
                "%d row widgets alive after %zu rows\n",
                firstMedian * 1e6, pageTimes.size() - 9, pageTimes.size(), lastMedian * 1e6,
                firstMedian > 0 ? lastMedian / firstMedian : 0.0, widgetsAlive, pageTimes.size() * kPageSize);
}

} // namespace

BENCHMARK(BM_AppendPages)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(kPages);

int main(int argc, char** argv)
{
    return benchtiming::runWidgetBenchmarks(argc, argv, printSummary);
}
