// The search half of the watchlist's interactor against the local service (the product list,
// its order and the four match passes per list) and the search results list on a real table.

#include "WatchlistInteractorFixture.h"

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/SearchItemsCell.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/SearchItemsHeaderView.h"
#include "Library/BusinessLogic/Services/Common/ReplyDecoding.h"
#include "Library/Extensions/BrandFont.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"

namespace {

using testwait::waitUntil;

// Builds one product of a reply. A null argument leaves its key out, so the decoded product has no
// such field at all: item(51, nullptr, "1234") yields just Id and Valor.
QJsonObject item(qint64 id, const char* title, const char* valor = nullptr, const char* ticker = nullptr,
                 const char* isin = nullptr)
{
    QJsonObject object { { "Id", id } };
    const std::pair<const char*, const char*> fields[] = {
        { "Title", title }, { "Valor", valor }, { "Ticker", ticker }, { "ISIN", isin }
    };
    for (const auto& [key, value] : fields) {
        // Tests the pointer, not the text: an empty string would still be inserted as an empty
        // field.
        if (value) {
            object.insert(QLatin1String(key), QString::fromUtf8(value));
        }
    }
    return object;
}

// The ids of one list of a result, in order.
QList<qint64> ids(const std::vector<ProductListItemDomainModel>& list)
{
    QList<qint64> result;
    for (const ProductListItemDomainModel& product : list) {
        result.append(product.id);
    }
    return result;
}

// Adds to the interactor fixture the steps of a search. answerProducts() arms a single reply, so
// it has to run before the beginSearch() that is to receive it; without it the local service
// answers with its own products.
class WatchlistSearchTest : public WatchlistInteractorTest
{
protected:
    // Builds the interactor and has the next product list answered with these sections.
    void answerProducts(const QJsonObject& filled) { fault("GET", kProductsListRoute, 200, 1, sections(filled)); }

    // Begins a search and waits until its list is kept.
    void beginSearch()
    {
        // An interactor that exists already is kept, so a test can load the watchlist first, or
        // search twice and see what happens to the list held from before.
        if (!interactor) {
            build();
        }
        // Requests of earlier searches stay in the service's log, so the wait below looks for one
        // more than there were, not for a fixed number.
        const qsizetype before = routeRequests("GET", kProductsListRoute).size();
        interactor->loadSearchItems();
        // The request shows in the log before its reply has come back, hence the second condition
        // on requests in flight.
        ASSERT_TRUE(waitUntil([&] {
            return routeRequests("GET", kProductsListRoute).size() == before + 1 && transport_->requestsInFlight() == 0;
        }));
        // The list is read off the main thread: wait until every reply handed over is read.
        ASSERT_TRUE(waitUntil([] {
            // Dropped replies count as done too; otherwise one reply nobody reads would keep this
            // wait from ending.
            const ReplyDecoding::Counts counts = ReplyDecoding::counts();
            return counts.read + counts.dropped == counts.handedOver;
        }));
        // The result reaches the main thread after the read is counted.
        ASSERT_TRUE(waitUntil([&] { return interactor->searchItems() != nullptr; }));
        // On a repeated search the earlier list already satisfies the wait above, so it is this
        // settling that lets the new list take its place before the test goes on.
        KeyWindow::settle();
    }

    // Filters the kept list and returns the result the output received. The size is checked
    // straight after the call, without a wait, so the interactor has to report before
    // filterSearchItems() returns, and exactly once. The reference points into the output's
    // record: finish with it before filtering again.
    const WatchlistSearchItems& filtered(const QString& text)
    {
        const std::size_t before = output->searched.size();
        interactor->filterSearchItems(text);
        EXPECT_EQ(output->searched.size(), before + 1);
        return output->searched.back();
    }
};

// Each list chooses its pass on its own, so one text can match titles in one list and valors in
// another. Matches are substrings, as with ETF 11, whose valor 991234 is found by 1234.
TEST_F(WatchlistSearchTest, EachListTakesTheFirstOfFourPassesThatFindsAnything)
{
    answerProducts({
        { "Underlyings",
          QJsonArray { item(1, "Crab Fund"), item(2, "Other", "500", "ABX"), item(3, "Abacus Holding"),
                       item(4, "Zeta", "1234") } },
        { "Etfs", QJsonArray { item(11, "Tracker", "991234"), item(12, "Another") } },
        { "MutualFunds", QJsonArray { item(21, "Fund 1234"), item(22, "Plain", "1234") } },
        { "Indexes", QJsonArray { item(31, "Index", nullptr, "XYZQ"), item(32, "Second", "5", "xyzq2") } },
        { "Cryptos", QJsonArray { item(41, "Coin", nullptr, nullptr, "CH00XYZQ1") } },
        { "Warrants", QJsonArray { item(51, nullptr, "1234") } },
    });
    beginSearch();
    // Results follow the title order of the kept list, not the order of the reply: "aB" gives 3
    // (Abacus Holding) before 1 (Crab Fund), although 1 was sent first. XYZQ finds 32 through its
    // lower-case ticker xyzq2, and 41 through the middle of its ISIN.
    const struct {
        const char* text;
        QList<qint64> shares, etfs, mutualFunds, indices, cryptos, warrants;
    } cases[] = {
        // Titles win over the ticker ABX of the same list.
        { "aB", { 3, 1 }, {}, {}, {}, {}, {} },
        // No share or ETF title holds it: their valors do; the mutual funds' title match hides
        // the valor match; a warrant without a title is found by its valor.
        { "1234", { 4 }, { 11 }, { 21 }, {}, {}, { 51 } },
        // Tickers in one list, an ISIN in another.
        { "XYZQ", {}, {}, {}, { 31, 32 }, { 41 }, {} },
        { "nothing like it", {}, {}, {}, {}, {}, {} },
    };
    // The texts run one after another on the same interactor, so each has to be matched against
    // the full list. Were the previous result narrowed instead, "1234" could not find share 4
    // after "aB" had left 3 and 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const WatchlistSearchItems& result = filtered(QString::fromUtf8(c.text));
        EXPECT_EQ(ids(result.underlyings), c.shares);
        EXPECT_EQ(ids(result.etf), c.etfs);
        EXPECT_EQ(ids(result.mf), c.mutualFunds);
        EXPECT_EQ(ids(result.indices), c.indices);
        EXPECT_EQ(ids(result.cryptos), c.cryptos);
        EXPECT_EQ(ids(result.warrants), c.warrants);
        // The number in the event is the sum over the lists: for "1234" it is 1 + 1 + 1 + 0 + 0 +
        // 1, which gives "search 1234 4".
        EXPECT_EQ(output->events.last(),
                  QStringLiteral("search %1 %2")
                      .arg(QString::fromUtf8(c.text))
                      .arg(c.shares.size() + c.etfs.size() + c.mutualFunds.size() + c.indices.size() + c.cryptos.size()
                           + c.warrants.size()));
    }
    // The empty text lists everything, sorted by title (a missing title first).
    const WatchlistSearchItems& all = filtered(QString());
    // Abacus Holding, Crab Fund, Other, Zeta.
    EXPECT_EQ(ids(all.underlyings), (QList<qint64> { 3, 1, 2, 4 }));
    EXPECT_EQ(ids(all.warrants), QList<qint64> { 51 });
    // 4 shares, 2 ETFs, 2 mutual funds, 2 indices, 1 crypto and 1 warrant make 12. The two spaces
    // stand around the empty search text.
    EXPECT_EQ(output->events.last(), QStringLiteral("search  12"));
}

TEST_F(WatchlistSearchTest, TheListSortsByTitleWithAMissingTitleFirst)
{
    answerProducts(
        { { "PreciousMetals",
            QJsonArray { item(1, "Zeta"), item(2, "alpha"), item(3, nullptr), item(4, "Beta"), item(5, "ALPHA") } } });
    beginSearch();
    // The product without a title leads, then both spellings of alpha, Beta and Zeta. Sorting by
    // character code would put ALPHA before Beta but alpha after Zeta, giving 3, 5, 4, 1, 2.
    EXPECT_EQ(ids(interactor->searchItems()->preciousMetals), (QList<qint64> { 3, 2, 5, 4, 1 }));
    // Matching ignores the letter case and the composition of the text.
    answerProducts({ { "Underlyings", QJsonArray { item(1, "Cafe\u0301 Holding"), item(2, "Tea") } } });
    // The second search replaces the kept list with the newly armed one; the metals above are
    // gone.
    beginSearch();
    // The title holds a plain e followed by a combining accent, while the typed text holds one
    // precomposed capital letter. Comparing the raw characters would miss the match even with the
    // case ignored.
    EXPECT_EQ(ids(filtered(QStringLiteral("CAFÉ")).underlyings), QList<qint64> { 1 });
    // A text that would run from one product's title into the next one's finds neither.
    const QString across = QStringLiteral("ding") + QChar(0xFFFF) + QStringLiteral("tea");
    // "ding" ends the first title and "tea" begins the second. If the titles were searched as one
    // text joined by U+FFFF, this would match across the seam.
    EXPECT_TRUE(filtered(across).underlyings.empty());
    // A match on the very last letter of a title still counts, and it belongs to that title alone.
    EXPECT_EQ(ids(filtered(QStringLiteral("g")).underlyings), QList<qint64> { 1 });
}

// Filtering without a list reports nothing, and the list's arrival does not run the earlier text
// again. The same text given once more does produce a result, so it must not be skipped as
// unchanged.
TEST_F(WatchlistSearchTest, TextTypedBeforeTheListArrivesShowsNothing)
{
    build();
    interactor->loadSearchItems();
    interactor->filterSearchItems(QStringLiteral("a"));
    ASSERT_TRUE(waitUntil([&] { return interactor->searchItems() != nullptr; }));
    KeyWindow::settle();
    EXPECT_TRUE(output->events.isEmpty()) << "nothing until the text changes again";
    interactor->filterSearchItems(QStringLiteral("a"));
    ASSERT_EQ(output->events.size(), 1);
    // The reply here is the service's own list, so the count after the text is left open.
    EXPECT_TRUE(output->events.at(0).startsWith(QStringLiteral("search a ")));
}

TEST_F(WatchlistSearchTest, BeginningASearchStopsTheFeedAndAsksForTheListEveryTime)
{
    load();
    // The feed has to be running first, or the check that the search stopped it would prove
    // nothing.
    ASSERT_TRUE(waitUntil([&] { return feedRunning(); }));
    beginSearch();
    EXPECT_FALSE(feedRunning());
    beginSearch();
    // A kept list does not spare the request: two searches, two requests.
    EXPECT_EQ(routeRequests("GET", kProductsListRoute).size(), 2);
    // The end of the search subscribes again; the watchlist is not reloaded.
    interactor->startUpdates();
    EXPECT_TRUE(feedRunning());
    // The single request is the one made by load() at the start.
    EXPECT_EQ(routeRequests("GET", kWatchlistRoute).size(), 1);

    // A list that fails is shown as an error; the kept list still filters.
    fault("GET", kProductsListRoute, 500);
    // Copied before the failing load, to compare with what is kept after it.
    const QList<qint64> kept = ids(interactor->searchItems()->underlyings);
    interactor->loadSearchItems();
    ASSERT_TRUE(waitUntil([&] { return output->events.last() == QStringLiteral("fail 500"); }));
    EXPECT_EQ(ids(interactor->searchItems()->underlyings), kept);
    // Without this, the comparison above would also pass with two empty lists.
    EXPECT_FALSE(kept.isEmpty());
    interactor->filterSearchItems(QString());
    EXPECT_TRUE(output->events.last().startsWith(QStringLiteral("search  ")));
    EXPECT_FALSE(interactor->liveUpdates().isRetryPending()) << "no retry";
}

// The presenter's side of the search results: shows them on a real table.
class TableShowingDelegate : public SearchItemsDataSourceDelegate
{
public:
    // Registers the view and the height for each view model type before any storage is set. The
    // largest result in these tests needs 3 rows of 50 and 2 headers of 40, 230 in total, so it
    // fits the height of 700 and its cells and headers can be looked up without scrolling.
    TableShowingDelegate()
    {
        table.resize(375, 700);
        manager.registerCell<SearchItemsCell, SearchItemsCellViewModel>();
        manager.registerHeader<SearchItemsHeaderView, SearchItemsHeaderViewModel>();
        manager.setRowHeight<SearchItemsCellViewModel>(50);
        manager.setHeaderHeight<SearchItemsHeaderViewModel>(40);
        table.show();
    }
    void displaySearchResults(SearchItemsDataSource& dataSource) override
    {
        ++displays;
        // The storage is set when it differs from the one in use; later updates of the same data
        // source change its content and rely on reloadData().
        if (manager.storage() != dataSource.storage().get()) {
            manager.setStorage(dataSource.storage());
        }
    }
    void reloadData() override
    {
        ++reloads;
        table.reloadData();
    }

    // "section:rows" of every section with rows, and the header text of each shown header.
    QStringList sections() const
    {
        QStringList result;
        for (int section = 0; section < table.numberOfSections(); ++section) {
            auto* header = dynamic_cast<SearchItemsHeaderView*>(table.headerView(section));
            const int rows = table.numberOfRows(section);
            // A header without rows is listed as well, for example as "3:0 SEARCH RESULTS:", so a
            // header left on an empty section fails the comparison.
            if (rows > 0 || header) {
                result.append(QStringLiteral("%1:%2 %3")
                                  .arg(section)
                                  .arg(rows)
                                  .arg(header ? header->titleLabel()->text() : QStringLiteral("-")));
            }
            // Empty sections before a filled one would push it down if their headers took any
            // height: with shares in 0 and metals in 7, sections 1 to 6 lie between.
            if (rows == 0) {
                EXPECT_EQ(table.rectForHeader(section).height(), 0) << "section " << section;
            }
        }
        return result;
    }

    // Declared before the manager, which is built with its address and has to be destroyed first.
    ui::TableView table;
    ui::TableViewManager manager { &table };
    int displays = 0;
    int reloads = 0;
};

// The runs that set a font (the rest show in the label's own).
std::vector<ui::AttributedString::Run> fontRuns(const ui::AttributedString& text)
{
    std::vector<ui::AttributedString::Run> runs;
    for (const auto& run : text.runs()) {
        // Runs that set just a colour are kept too, so an unwanted colour turns up as an extra
        // run.
        if (run.attributes.font || run.attributes.color) {
            runs.push_back(run);
        }
    }
    return runs;
}

// A title of nullopt makes a product without a title, which is not the same as an empty one.
ProductListItemDomainModel product(qint64 id, std::optional<QString> title, std::optional<QString> isin = {})
{
    ProductListItemDomainModel p;
    p.id = id;
    p.title = std::move(title);
    p.isin = std::move(isin);
    return p;
}

// The section index is fixed by kind (shares 0, precious metals 7, cryptos 8) and does not close
// up when the kinds before it are empty.
TEST_F(WatchlistSearchTest, ResultsFillOneSectionPerKindWithAHeaderAndNoneWhenEmpty)
{
    auto delegate = std::make_shared<TableShowingDelegate>();
    SearchItemsDataSource dataSource(std::make_shared<ui::MemoryStorage>());
    dataSource.setDelegate(delegate);
    WatchlistSearchItems twoKinds;
    twoKinds.preciousMetals = { product(5001, QStringLiteral("Gold Spot")), product(5002, QStringLiteral("Golden")) };
    twoKinds.underlyings = { product(2001, QStringLiteral("Goldfields")) };
    WatchlistSearchItems cryptosOnly;
    cryptosOnly.cryptos = { product(6001, QStringLiteral("Gold Coin")) };
    const struct {
        const char* name;
        WatchlistSearchItems items;
        QStringList sections;
    } cases[] = {
        { "two kinds", twoKinds, { "0:1 SEARCH RESULTS:", "7:2 SEARCH RESULTS:" } },
        { "cryptocurrencies only", cryptosOnly, { "8:1 SEARCH RESULTS:" } },
        { "no match", WatchlistSearchItems {}, {} },
    };
    int calls = 0;
    // One data source serves the cases in turn, so rows or headers left over from the previous
    // search would show up in the next comparison.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dataSource.update(c.items, QStringLiteral("gold"));
        ++calls;
        // One display and one reload per update, also when nothing matched; otherwise old rows
        // would stay on screen.
        EXPECT_EQ(delegate->displays, calls);
        EXPECT_EQ(delegate->reloads, calls);
        KeyWindow::settle();
        EXPECT_EQ(delegate->sections(), c.sections);
        EXPECT_EQ(dataSource.isEmpty(), c.sections.isEmpty());
    }
    EXPECT_EQ(dataSource.storage()->numberOfSections(), 0) << "nothing of an earlier search stays";

    // The row of Gold Spot: the title with its first four letters bold, its product id.
    dataSource.update(twoKinds, QStringLiteral("gold"));
    KeyWindow::settle();
    auto* cell = dynamic_cast<SearchItemsCell*>(delegate->table.cellForRow({ 7, 0 }));
    ASSERT_NE(cell, nullptr);
    const ui::AttributedString& shown = cell->nameLabel()->attributedText();
    EXPECT_EQ(shown.text(), QStringLiteral("Gold Spot"));
    const auto runs = fontRuns(shown);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.at(0).start, 0);
    EXPECT_EQ(runs.at(0).length, 4);
    EXPECT_EQ(runs.at(0).attributes.font, brandFont(16, BrandFontWeight::bold));
    auto row = std::dynamic_pointer_cast<SearchItemsCellViewModel>(dataSource.storage()->item({ 7, 0 }));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->productId(), QStringLiteral("5001"));
    // product() sets no kind, so the row's kind has to come from the list the product was in.
    EXPECT_EQ(row->item.kind, SearchItemsCellViewModel::ProductCellViewModelType::Kind::preciousMetal);
    EXPECT_EQ(row->searchedText, std::optional<QString>(QStringLiteral("gold")));
}

TEST_F(WatchlistSearchTest, TheRowEmphasisesTheFirstOccurrenceOfTheTextInAnyCase)
{
    // Positions count characters of the shown title: "Swiss " has six, so Gold starts at 6; in the
    // markup case the three characters of the tag count, giving 3. An empty search text would
    // match at 0 with length 0 and must give no run at all.
    const struct {
        const char* name;
        std::optional<QString> title;
        std::optional<QString> searched;
        QString text;
        int start; // -1: no emphasis
        int length;
    } cases[] = {
        { "another letter case", QStringLiteral("Gold Spot"), QStringLiteral("gOLD"), QStringLiteral("Gold Spot"), 0,
          4 },
        { "twice: the first only", QStringLiteral("Ban ban"), QStringLiteral("ban"), QStringLiteral("Ban ban"), 0, 3 },
        { "inside", QStringLiteral("Swiss Gold"), QStringLiteral("gold"), QStringLiteral("Swiss Gold"), 6, 4 },
        { "found by its ISIN", QStringLiteral("Tracker"), QStringLiteral("ch00"), QStringLiteral("Tracker"), -1, 0 },
        { "empty search text", QStringLiteral("Tracker"), QString(), QStringLiteral("Tracker"), -1, 0 },
        { "no search text", QStringLiteral("Tracker"), std::nullopt, QStringLiteral("Tracker"), -1, 0 },
        { "no title", std::nullopt, QStringLiteral("x"), QString(), -1, 0 },
        { "markup stays text", QStringLiteral("<b>Gold</b>"), QStringLiteral("gold"), QStringLiteral("<b>Gold</b>"), 3,
          4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchItemsCellViewModel viewModel(
            { SearchItemsCellViewModel::ProductCellViewModelType::Kind::crypto, product(123, c.title) });
        // A new row has no searched text; the emphasis depends on it being set afterwards.
        EXPECT_FALSE(viewModel.searchedText.has_value());
        viewModel.searchedText = c.searched;
        EXPECT_EQ(viewModel.title(), c.text);
        EXPECT_EQ(viewModel.productId(), QStringLiteral("123"));
        const ui::AttributedString title = viewModel.attributedTitle();
        EXPECT_EQ(title.text(), c.text);
        const auto runs = fontRuns(title);
        // The title itself was compared above; without a match there must be no run of any length.
        if (c.start < 0) {
            EXPECT_TRUE(runs.empty());
            continue;
        }
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs.at(0).start, c.start);
        EXPECT_EQ(runs.at(0).length, c.length);
        EXPECT_EQ(runs.at(0).attributes.font, brandFont(16, BrandFontWeight::bold));
        // The emphasis is the bold font alone, in the label's usual colour.
        EXPECT_FALSE(runs.at(0).attributes.color.has_value());
    }
}

} // namespace
