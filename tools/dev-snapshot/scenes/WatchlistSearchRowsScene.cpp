// Scene "watchlist-search-rows": the watchlist's section headers of a warrant and an index section,
// then the search results for "gold" (shares, precious metals and cryptocurrencies, each section
// under its header, the match in bold; one found by its ISIN without emphasis):
//
//     dev-snapshot watchlist-search-rows --scale 2 --out watchlist-search-rows.png

#include "SceneRegistry.h"

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/SearchItemsCell.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/SearchItemsHeaderView.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistHeaderView.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/ViewSnapshot.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;

// Fills in only what a search row is tested with here. An empty isin leaves the field unset
// instead of storing an empty text, so product(2001, "Goldfields Mining") is a product without an
// ISIN.
ProductListItemDomainModel product(qint64 id, const QString& title, const QString& isin = {})
{
    ProductListItemDomainModel p;
    p.id = id;
    p.title = title;
    if (!isin.isEmpty()) {
        p.isin = isin;
    }
    return p;
}

// The presenter's part: the search table shows the data source's storage.
class ShowOnTable : public SearchItemsDataSourceDelegate
{
public:
    explicit ShowOnTable(ui::TableViewManager& manager)
        : manager_(manager)
    {
    }
    // This is the only way the results table gets a storage, since render() never sets one on its
    // manager; without this delegate the table would stay blank.
    void displaySearchResults(SearchItemsDataSource& dataSource) override { manager_.setStorage(dataSource.storage()); }
    void reloadData() override { manager_.tableView()->reloadData(); }

private:
    // A reference, not owned: the manager has to outlive this object. In render() the manager is
    // declared first and is therefore destroyed last.
    ui::TableViewManager& manager_;
};

// Pins the left and right edges only. The caller must add the vertical constraints, since the two
// tables are stacked and sized differently.
ui::TableView* makeTable(QWidget* root)
{
    auto* table = new ui::TableView(ui::TableView::Style::plain, root);
    table->setShowsVerticalScrollIndicator(false);
    table->setBackgroundColor(Qt::white);
    Layout::equal(table, A::left, root, A::left);
    Layout::equal(table, A::right, root, A::right);
    return table;
}

// Needs no sign-in and no application factories: the headers and products are made up on the spot,
// so the picture does not depend on an answer from a service.
QImage render(const SceneRegistry::Options& options)
{
    // Set before the first widget is made, so that everything built below sees the scale of the
    // picture; it is cleared again at the end, as the main screen is shared.
    ui::Screen::main().setScale(options.scale);
    QWidget root;
    // The height is shared out as 100 for the headers table and the remaining 420 for the results.
    // Three section headers of 40 and five rows of 50 make 120 + 250 = 370, so all results fit
    // without scrolling.
    root.resize(375, 520);
    ui::ViewLook::of(&root)->setBackgroundColor(Qt::white);

    ui::TableView* headers = makeTable(&root);
    Layout::equal(headers, A::top, &root, A::top);
    // Exactly two section headers of 50 each; a third would need a greater height here.
    Layout::equal(headers, A::height, 100);
    ui::TableView* results = makeTable(&root);
    Layout::equal(results, A::top, headers, A::bottom);
    Layout::equal(results, A::bottom, &root, A::bottom);

    // Both managers are declared after root, so they are destroyed before the tables they work on.
    ui::TableViewManager headerManager(headers);
    headerManager.registerHeader<WatchlistHeaderView, WatchlistHeaderViewModel>();
    headerManager.setHeaderHeight<WatchlistHeaderViewModel>(50);
    auto headerStorage = std::make_shared<ui::MemoryStorage>();
    // The sections have header models but no rows, which is enough to show the headers by
    // themselves.
    headerStorage->setSectionHeaderModels(
        { std::make_shared<WatchlistHeaderViewModel>(WatchlistHeaderViewModel::texts(WatchlistSection::warrant)),
          std::make_shared<WatchlistHeaderViewModel>(WatchlistHeaderViewModel::texts(WatchlistSection::index)) });
    headerManager.setStorage(headerStorage);

    ui::TableViewManager resultsManager(results);
    // Views and heights are registered for each view model type before any storage arrives, so the
    // table knows how to show the models as soon as it gets them.
    resultsManager.registerCell<SearchItemsCell, SearchItemsCellViewModel>();
    resultsManager.setRowHeight<SearchItemsCellViewModel>(50);
    resultsManager.registerHeader<SearchItemsHeaderView, SearchItemsHeaderViewModel>();
    resultsManager.setHeaderHeight<SearchItemsHeaderViewModel>(40);
    // Held in a local variable, so the delegate lives to the end of the function whether or not
    // the data source keeps it alive.
    auto delegate = std::make_shared<ShowOnTable>(resultsManager);
    SearchItemsDataSource dataSource(std::make_shared<ui::MemoryStorage>());
    // Has to come before update(), because the results reach the table through the delegate.
    dataSource.setDelegate(delegate);
    WatchlistSearchItems found;
    // The titles put the match in different places: at the start in "Goldfields Mining", at index
    // 6 in "White gold", at index 8 in "Digital Gold Coin". "Alpine Resources" has it only in its
    // ISIN, so its title has nothing to set in bold.
    found.underlyings = { product(2001, QStringLiteral("Goldfields Mining")),
                          product(2002, QStringLiteral("Alpine Resources"), QStringLiteral("CH00GOLD1234")) };
    found.preciousMetals = { product(5001, QStringLiteral("Gold Spot")), product(5002, QStringLiteral("White gold")) };
    found.cryptos = { product(6001, QStringLiteral("Digital Gold Coin")) };
    // The search text is lower case while several titles have "Gold", so the picture also shows
    // how a match that differs in case is marked.
    dataSource.update(found, QStringLiteral("gold"));

    root.show();
    QCoreApplication::processEvents();
    // Showing the widget and handling events comes first, then the layout is forced, and a second
    // round of events deals with what the layout itself has queued.
    Layout::layoutIfNeeded(&root);
    QCoreApplication::processEvents();
    const QImage image = ui::ViewSnapshot::image(&root, options.scale);
    // Only after the picture is taken, since the snapshot is made at the scale set above.
    ui::Screen::main().setScale(std::nullopt);
    return image;
}

// render() takes just the options, so it is passed as it is, without a lambda.
const SceneRegistry::Registration registration({
    QStringLiteral("watchlist-search-rows"),
    QStringLiteral("Watchlist section headers (warrant, index) and search results for \"gold\" with the match in "
                   "bold."),
    render,
});

} // namespace
