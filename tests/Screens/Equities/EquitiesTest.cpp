// The Equities tab against the local service and its feed, as the tab bar installs it: the root
// of a navigation stack in the key window, its four lists built through their own assemblies. The
// feed endpoint is read once per process from the bundle: CTest runs every case in a process of
// its own.

#include "ScreenFixture.h"
#include "support/QuietNetwork.h"
#include "support/ShowCounter.h"

#include "Screens/Auth/LoginScreen.h"
#include "support/PointerDrag.h"

#include "Application/TraderCallDependenciesImpl.h"
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthVC.h"
#include "Controllers/MainWorkflow/Equities/ApplicationLogic/EquitiesPresenter.h"
#include "Controllers/MainWorkflow/Equities/ApplicationLogic/Interactor/EquitiesInteractor.h"
#include "Controllers/MainWorkflow/Equities/EquitiesAssembly.h"
#include "Controllers/MainWorkflow/Equities/EquitiesWireframe.h"
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesVC.h"
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesView.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/DataSource/FundsListDataSource.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/FundsListPresenter.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/Interactor/FundsListInteractor.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Cell/FundCollectionCellViewModel.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListVC.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListView.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSource.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/Interactor/UnderlyingsListInteractor.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListPresenter.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListVC.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListView.h"
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/TraderCallDependencies.h"
#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/Pager/PagerButtonsView.h"
#include "Library/UI/ReusableViews/Pager/PagerButtonsViewButton.h"
#include "Library/UI/ReusableViews/Pager/PagerCollectionController.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TableView.h"
#include "support/Waits.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Catches the "tel:" addresses the application hands to the desktop, while it exists.
class EquitiesTelRecorder : public QObject
{
    Q_OBJECT

public:
    EquitiesTelRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("tel"), this, "handle"); }
    ~EquitiesTelRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("tel")); }

    QList<QUrl> dialled;

public slots:
    void handle(const QUrl& url) { dialled.append(url); }
};

namespace {

using testwait::waitUntil;

// What the tests read of one list, whichever kind it is.
struct ListProbe {
    QString name;
    std::function<const LiveListUpdates&()> live;
    std::function<const ui::MemoryStorage&()> tiles;
    std::function<const ui::MemoryStorage&()> rows;
    std::function<ui::ViewController*()> vc;
    std::function<bool()> tableShown;
};

template<typename Interactor, typename Presenter, typename Module>
ListProbe probe(const QString& name, const Module& module)
{
    const auto presenter = std::static_pointer_cast<Presenter>(module.input);
    QPointer vc = module.vc;
    return {
        name,
        [presenter]() -> const LiveListUpdates& {
            return std::dynamic_pointer_cast<Interactor>(presenter->interactor())->liveUpdates();
        },
        [presenter]() -> const ui::MemoryStorage& { return *presenter->dataSource()->collectionStorage(); },
        [presenter]() -> const ui::MemoryStorage& { return *presenter->dataSource()->tableStorage(); },
        [vc]() -> ui::ViewController* { return vc; },
        [vc] { return vc && vc->contentView()->tableView()->isVisibleTo(vc->contentView()); },
    };
}

class Equities : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(useServiceFeed(folder));
        for (const char* key : { ProductSorting::kSortingTypeKey, EquitiesInteractor::kConceptTypeKey }) {
            UserDefaults::standard().remove(QString::fromLatin1(key));
        }
        // The refresh and the retry every 0.3 s instead of 3 s.
        LiveListUpdates::setTimeScale(0.1);
    }

    void TearDown() override
    {
        LiveListUpdates::setTimeScale(1);
        forgetServiceFeed();
        ScreenTest::TearDown();
    }

    // Builds the tab at the root of a navigation stack in the key window.
    void show()
    {
        vc = qobject_cast<EquitiesVC*>(assemblyFactory.makeEquitiesAssembly()->buildModule());
        ASSERT_NE(vc, nullptr);
        navigation = new ui::NavigationController(vc);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
        const auto& wireframe = *std::static_pointer_cast<EquitiesPresenter>(vc->eventHandler)->wireframe();
        lists = {
            probe<UnderlyingsListInteractor, UnderlyingsListPresenter>(QStringLiteral("SMI"), wireframe.smiModule()),
            probe<UnderlyingsListInteractor, UnderlyingsListPresenter>(QStringLiteral("MidCap"),
                                                                       wireframe.midcapModule()),
            probe<FundsListInteractor, FundsListPresenter>(QStringLiteral("ETF"), wireframe.etfModule()),
            probe<FundsListInteractor, FundsListPresenter>(QStringLiteral("MF"), wireframe.mfModule()),
        };
    }

    static bool loaded(const ListProbe& list)
    {
        return list.tiles().numberOfSections() > 0 && list.tiles().numberOfItems(0) > 0
            && list.rows().numberOfSections() > 0 && list.rows().numberOfItems(0) > 0;
    }
    static bool live(const ListProbe& list)
    {
        SocketsFacade* facade = list.live().socketsFacade();
        return list.live().isRefreshing() && facade && facade->subscriber().socketManager().isRunning();
    }
    // Neither the refresh nor the feed runs.
    static bool stopped(const ListProbe& list)
    {
        SocketsFacade* facade = list.live().socketsFacade();
        return !list.live().isRefreshing() && !(facade && facade->subscriber().socketManager().isRunning());
    }
    // The REST requests the service received for the page at the index (SMI, MidCap, ETF, MF).
    int pageRequests(int page) const
    {
        static const char* const keys[] = { "/SMI", "/MidCap", "/ETF", "/MutualFunds" };
        const QString key = QString::fromLatin1(keys[page]);
        int count = 0;
        for (const QJsonObject& request : requests(QStringLiteral("GET"))) {
            count += request.value("path").toString().endsWith(key, Qt::CaseInsensitive) ? 1 : 0;
        }
        return count;
    }
    std::vector<int> allPageRequests() const
    {
        return { pageRequests(0), pageRequests(1), pageRequests(2), pageRequests(3) };
    }
    // Only the page at the index is live, and it has loaded.
    bool onlyLive(int page) const
    {
        for (int i = 0; i < int(lists.size()); ++i) {
            if (i == page ? !(loaded(lists[std::size_t(i)]) && live(lists[std::size_t(i)]))
                          : !stopped(lists[std::size_t(i)])) {
                return false;
            }
        }
        return true;
    }
    // Turns to the page by its button and waits until it alone is live and has loaded.
    bool turnTo(int page)
    {
        PagerView* pager = vc->contentView()->pagerView();
        QTest::mouseClick(pager->buttonsView()->buttons().at(std::size_t(page)), Qt::LeftButton);
        return waitUntil([&] { return onlyLive(page) && !indicatorShown(lists[std::size_t(page)]); });
    }
    // Visits every page, so that each has loaded once, and comes back to the first, whose reload on
    // coming into view has then landed in full (its list and its candles arrive apart).
    bool loadEveryPage()
    {
        for (int page : { 1, 2, 3, 0 }) {
            if (!turnTo(page)) {
                return false;
            }
        }
        return testwait::waitForQuietNetwork(*transport_);
    }
    static bool indicatorShown(const ListProbe& list)
    {
        auto* base = qobject_cast<BaseVC*>(list.vc());
        auto* indicator = base ? base->animatedActivityIndicatorIfMade() : nullptr;
        // Shown on its page, whether or not the page is the one on screen.
        return indicator && indicator->isVisibleTo(base->view());
    }
    bool all(const std::function<bool(const ListProbe&)>& condition) const
    {
        return std::all_of(lists.begin(), lists.end(), condition);
    }
    bool none(const std::function<bool(const ListProbe&)>& condition) const
    {
        return std::none_of(lists.begin(), lists.end(), condition);
    }
    // The first view model of each list's tiles and rows (null before a list has loaded): a full
    // load replaces them.
    std::vector<ui::ViewModelPtr> firstItems() const
    {
        std::vector<ui::ViewModelPtr> items;
        for (const ListProbe& list : lists) {
            const bool hasRows = loaded(list);
            items.push_back(hasRows ? list.tiles().items(0).front() : nullptr);
            items.push_back(hasRows ? list.rows().items(0).front() : nullptr);
        }
        return items;
    }
    // Each list's order of tiles and of rows by the stored setting.
    static QStringList misordered(const ListProbe& list, bool byChange)
    {
        QStringList wrong;
        for (const auto* storage : { &list.tiles(), &list.rows() }) {
            std::vector<std::pair<double, QList<uint>>> keys;
            for (const ui::ViewModelPtr& item : storage->items(0)) {
                QString title;
                double change = 0;
                if (auto tile = std::dynamic_pointer_cast<PriceTileViewModel<FundDomainModel>>(item)) {
                    title = tile->item.model.title;
                    change = tile->item.model.priceChangePct;
                } else if (auto share = std::dynamic_pointer_cast<PriceTileViewModel<UnderlyingDomainModel>>(item)) {
                    title = share->item.model.title;
                    change = share->item.model.priceChangePct;
                } else if (auto row = std::dynamic_pointer_cast<CandlestickCellViewModel>(item)) {
                    title = row->item.model.title;
                    change = row->item.model.priceChangePct;
                }
                keys.push_back(
                    { byChange ? -ProductSorting::changeKey(change) : 0.0, ProductSorting::titleKey(title) });
            }
            if (!std::is_sorted(keys.begin(), keys.end())) {
                wrong.append(list.name
                             + (storage == &list.tiles() ? QStringLiteral(" tiles") : QStringLiteral(" rows")));
            }
        }
        return wrong;
    }
    // Taps the button until the stored choice has the value: a button takes one tap per 0.3 s.
    static bool tapUntil(ProgressButton* button, const char* key, int value)
    {
        return waitUntil([&] {
            QTest::mouseClick(button, Qt::LeftButton);
            return UserDefaults::standard().integerForKey(QString::fromLatin1(key)) == value
                || QTest::qWaitFor(
                       [&] { return UserDefaults::standard().integerForKey(QString::fromLatin1(key)) == value; }, 100);
        });
    }
    QPixmap expected(NavigationBarButtonType type) const { return navigationBarImage(type); }
    static bool same(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

    QTemporaryDir folder;
    EquitiesVC* vc = nullptr;
    ui::NavigationController* navigation = nullptr;
    std::vector<ListProbe> lists;
};

TEST_F(Equities, AFirstStartShowsTheFirstPageLiveInTitleOrderAsTiles)
{
    show();
    ASSERT_TRUE(waitUntil([&] { return onlyLive(0); })) << "the page on screen loads and starts";
    // Its refresh runs twice while the hidden pages ask for nothing.
    const int refreshed = pageRequests(0);
    ASSERT_TRUE(waitUntil([&] { return pageRequests(0) >= refreshed + 2; }));
    const std::vector<int> asked = allPageRequests();
    EXPECT_EQ(std::vector<int>(asked.begin() + 1, asked.end()), (std::vector<int> { 0, 0, 0 }));
    EXPECT_TRUE(onlyLive(0));
    EXPECT_EQ(vc->navigationItem()->title(), QStringLiteral("Equities & Funds"));
    EXPECT_EQ(vc->navigationItem()->largeTitleDisplayMode(), ui::NavigationItem::LargeTitleDisplayMode::Always);

    const QList<ui::BarButtonItem> items = vc->navigationItem()->rightBarButtonItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0).customView(), vc->phoneButton()) << "from the right edge inwards";
    EXPECT_EQ(items.at(1).customView(), vc->conceptButton());
    EXPECT_EQ(items.at(2).customView(), vc->sortingButton());
    EXPECT_TRUE(
        same(vc->conceptButton()->image(ui::Button::State::normal), expected(NavigationBarButtonType::candlestick)));
    EXPECT_TRUE(
        same(vc->sortingButton()->image(ui::Button::State::normal), expected(NavigationBarButtonType::priceOrder)));
    for (auto* button : { vc->conceptButton(), vc->sortingButton(), vc->phoneButton() }) {
        EXPECT_EQ(button->size(), QSize(44, 44));
    }

    PagerView* pager = vc->contentView()->pagerView();
    QStringList titles;
    for (PagerButtonsViewButton* button : pager->buttonsView()->buttons()) {
        titles.append(button->textLabel()->text());
    }
    EXPECT_EQ(titles, (QStringList { "QX SMI", "QX Mid Cap", "ETF", "Mutual Funds" }));
    const std::vector<PagerItemModel>& pages = pager->controller()->items();
    ASSERT_EQ(pages.size(), 4u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(lists[i].name.toStdString());
        EXPECT_EQ(pages[i].containerView, lists[i].vc()->view());
        EXPECT_EQ(lists[i].vc()->parentViewController(), vc);
        EXPECT_FALSE(lists[i].tableShown());
    }
    EXPECT_EQ(misordered(lists[0], false), QStringList());
}

TEST_F(Equities, TheViewButtonSwitchesEveryPageWithoutLoading)
{
    show();
    ASSERT_TRUE(loadEveryPage());
    const auto before = firstItems();
    const struct {
        bool table;
        NavigationBarButtonType image;
    } taps[] = { { true, NavigationBarButtonType::boxes }, { false, NavigationBarButtonType::candlestick } };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.table ? "to the tables" : "back to the tiles");
        ASSERT_TRUE(tapUntil(vc->conceptButton(), EquitiesInteractor::kConceptTypeKey, tap.table ? 2 : 1));
        KeyWindow::settle();
        EXPECT_TRUE(none(indicatorShown)) << "no list loads";
        EXPECT_TRUE(all([&](const ListProbe& list) { return list.tableShown() == tap.table; }));
        EXPECT_TRUE(same(vc->conceptButton()->image(ui::Button::State::normal), expected(tap.image)));
    }
    // A refresh later the rows are still the ones of the first load.
    const int refreshes = int(requests(QStringLiteral("GET"), QStringLiteral("/api/Indices/SMI")).size());
    ASSERT_TRUE(waitUntil(
        [&] { return int(requests(QStringLiteral("GET"), QStringLiteral("/api/Indices/SMI")).size()) > refreshes; }));
    KeyWindow::settle();
    EXPECT_EQ(firstItems(), before);
}

TEST_F(Equities, TheSortButtonReloadsTheShownPageAndEachOtherWhenItShows)
{
    show();
    ASSERT_TRUE(loadEveryPage());
    const auto before = firstItems();
    // The indicator is told to show; the reply of a refresh already on its way at the tap may end
    // it again before anyone looks, so its showing is counted rather than looked at.
    auto* base = qobject_cast<BaseVC*>(lists[0].vc());
    ASSERT_TRUE(base && base->animatedActivityIndicatorIfMade());
    ShowCounter shows(base->animatedActivityIndicatorIfMade());
    const std::vector<int> asked = allPageRequests();
    QTest::mouseClick(vc->sortingButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return shows.shown > 0; })) << "the page on screen loads again";
    EXPECT_TRUE(same(vc->sortingButton()->image(ui::Button::State::normal),
                     expected(NavigationBarButtonType::alphabeticalOrder)));
    EXPECT_TRUE(ProductSorting::isByPriceChange());
    const auto reloaded = [&](int page) {
        const auto after = firstItems();
        const std::size_t tile = 2 * std::size_t(page);
        return after[tile] != before[tile] && after[tile + 1] != before[tile + 1]
            && !indicatorShown(lists[std::size_t(page)]) && misordered(lists[std::size_t(page)], true).isEmpty();
    };
    ASSERT_TRUE(waitUntil([&] { return reloaded(0); })) << "a new load replaced the list on screen";
    const std::vector<int> after = allPageRequests();
    EXPECT_EQ(std::vector<int>(after.begin() + 1, after.end()), std::vector<int>(asked.begin() + 1, asked.end()))
        << "the hidden pages ask for nothing";
    for (int page : { 1, 2, 3 }) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(turnTo(page));
        EXPECT_TRUE(waitUntil([&] { return reloaded(page); })) << "the page loads in the new order when it shows";
    }
}

TEST_F(Equities, BothChoicesSurviveARestart)
{
    show();
    ASSERT_TRUE(waitUntil([&] { return onlyLive(0) && !indicatorShown(lists[0]); }));
    QTest::mouseClick(vc->conceptButton(), Qt::LeftButton);
    QTest::mouseClick(vc->sortingButton(), Qt::LeftButton);
    KeyWindow::settle();
    window()->setRootViewController(nullptr);
    KeyWindow::settle();

    // A store opened anew on the application's file reads both choices.
    const UserDefaults reopened(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                + QStringLiteral("/UserDefaults.ini"));
    EXPECT_EQ(reopened.integerForKey(QString::fromLatin1(EquitiesInteractor::kConceptTypeKey)), 2);
    EXPECT_EQ(reopened.integerForKey(QString::fromLatin1(ProductSorting::kSortingTypeKey)), 2);

    // A new tab starts with them.
    show();
    EXPECT_TRUE(same(vc->conceptButton()->image(ui::Button::State::normal), expected(NavigationBarButtonType::boxes)));
    EXPECT_TRUE(same(vc->sortingButton()->image(ui::Button::State::normal),
                     expected(NavigationBarButtonType::alphabeticalOrder)));
    ASSERT_TRUE(waitUntil([&] { return onlyLive(0) && !indicatorShown(lists[0]); }));
    for (const ListProbe& list : lists) {
        EXPECT_TRUE(list.tableShown()) << list.name.toStdString();
    }
    EXPECT_EQ(misordered(lists[0], true), QStringList());
}

TEST_F(Equities, MovingBetweenPagesMovesTheRequestsAndTheFeed)
{
    show();
    ASSERT_TRUE(waitUntil([&] { return onlyLive(0); }));
    PagerView* pager = vc->contentView()->pagerView();
    for (int page : { 3, 1, 2, 0 }) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(turnTo(page)) << "the page coming loads and starts, the page leaving stops";
        // Two refreshes of the shown page later, the hidden pages have asked for nothing more.
        const std::vector<int> asked = allPageRequests();
        ASSERT_TRUE(waitUntil([&] { return pageRequests(page) >= asked[std::size_t(page)] + 2; }));
        std::vector<int> now = allPageRequests();
        // The shown page's own count goes on rising; the others' stay.
        now[std::size_t(page)] = asked[std::size_t(page)];
        EXPECT_EQ(now, asked);
        EXPECT_TRUE(onlyLive(page));
    }
    // A press catches a page still moving; the swipe below starts from the first page at rest.
    QWidget* pages = pager->collectionView()->viewport();
    ASSERT_TRUE(waitUntil([&] { return pager->collectionView()->contentOffset().x() == 0; }));
    // A swipe to the left with the finger brings the next page, and its list goes live.
    const QPoint from(300, pages->height() / 2);
    QTest::mousePress(pages, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(pages, from - QPoint(60 * step, 0));
    }
    QTest::mouseRelease(pages, Qt::LeftButton, {}, from - QPoint(240, 0));
    ASSERT_TRUE(waitUntil([&] { return pager->collectionView()->contentOffset().x() == pages->width(); }));
    EXPECT_TRUE(waitUntil([&] { return onlyLive(1); }));
}

// A page picked as the tab is put on screen, before its first layout, shows where it belongs once
// laid out: its left edge at the pager's.
TEST_F(Equities, APagePickedBeforeTheFirstLayoutShowsInPlace)
{
    for (int page : { 0, 2 }) {
        SCOPED_TRACE(page);
        QPointer<EquitiesVC> shown = qobject_cast<EquitiesVC*>(assemblyFactory.makeEquitiesAssembly()->buildModule());
        ASSERT_NE(shown, nullptr);
        window()->setRootViewController(new ui::NavigationController(shown));
        PagerView* pager = shown->contentView()->pagerView();
        pager->selectPage(page);
        KeyWindow::settle();
        ui::CollectionView* pages = pager->collectionView();
        ASSERT_TRUE(waitUntil([&] { return !pages->isDecelerating(); }));
        KeyWindow::settle();
        EXPECT_EQ(pager->currentPage(), page);
        EXPECT_EQ(pages->contentOffset().x(), page * pages->viewport()->width());
        EXPECT_EQ(pages->viewport()->mapTo(window(), QPoint(0, 0)).x(), 0);
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

// Sideways over a list, tiles or rows, by mouse or finger: the next page comes and nothing opens.
TEST_F(Equities, ASidewaysDragOverAListTurnsThePageAndOpensNothing)
{
    show();
    ASSERT_TRUE(waitUntil([&] { return onlyLive(0) && !indicatorShown(lists[0]); }));
    PagerView* pager = vc->contentView()->pagerView();
    ui::CollectionView* pages = pager->collectionView();
    const struct {
        const char* name;
        testinput::Pointer pointer;
        bool rows;
    } cases[] = {
        { "tiles by mouse", testinput::Pointer::mouse, false },
        { "rows by finger", testinput::Pointer::touch, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rows != lists.front().tableShown()) {
            QTest::mouseClick(vc->conceptButton(), Qt::LeftButton);
        }
        pager->selectPage(0);
        ASSERT_TRUE(waitUntil([&] { return pages->contentOffset().x() == 0 && lists.front().tableShown() == c.rows; }));
        // A third of the page's width, across the middle of the list.
        const QPoint centre = testinput::centreInWindow(pages->viewport());
        const QPoint third(pages->viewport()->width() / 6, 0);
        testinput::drag(pages, c.pointer, centre + third, centre - third);
        ASSERT_TRUE(waitUntil([&] { return pages->contentOffset().x() == pages->viewport()->width(); }));
        KeyWindow::settle();
        EXPECT_EQ(navigation->topViewController(), vc) << "the drag opened nothing";
    }
}

TEST_F(Equities, BackgroundAndForeground)
{
    show();
    ASSERT_TRUE(waitUntil([&] { return onlyLive(0) && !indicatorShown(lists[0]); }));
    ui::Application::shared()->finishLaunching();
    const auto before = firstItems();
    const struct {
        const char* name;
        bool detailsOnTop;
    } cases[] = { { "the tab on top", false }, { "under a details page", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.detailsOnTop) {
            navigation->pushViewController(new ui::ViewController(), false);
            KeyWindow::settle();
            EXPECT_TRUE(none(live)) << "the tab is hidden";
        }
        // Minimised, as an opened notification leaves it: the application goes to the background
        // while the tab stays where it is.
        window()->showMinimized();
        ASSERT_TRUE(waitUntil([&] { return none([](const ListProbe& list) { return list.live().socketsFacade(); }); }));
        EXPECT_TRUE(none([](const ListProbe& list) { return list.live().isRefreshing(); }));
        window()->showNormal();
        ASSERT_TRUE(waitUntil([&] { return all([](const ListProbe& list) { return list.live().socketsFacade(); }); }));
        KeyWindow::settle();
        if (c.detailsOnTop) {
            EXPECT_TRUE(none([](const ListProbe& list) { return list.live().isRefreshing(); }));
        } else {
            EXPECT_TRUE(waitUntil([&] { return onlyLive(0); }))
                << "the page on screen restarts, the hidden ones do not";
            EXPECT_TRUE(none(indicatorShown));
            EXPECT_EQ(firstItems()[0], before[0]) << "without a reload";
        }
    }
}

TEST_F(Equities, ThePhoneButtonAsksANonSubscriberToLogInAndThenCalls)
{
    EquitiesTelRecorder recorder;
    TraderCallDependencies::install(std::make_shared<TraderCallDependenciesImpl>());
    show();
    QTest::mouseClick(vc->phoneButton(), Qt::LeftButton);
    AuthVC* login = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (login = qobject_cast<AuthVC*>(keyWindowTopMostViewController())); }));
    EXPECT_TRUE(recorder.dialled.isEmpty());
    loginscreen::logIn(login);
    ASSERT_TRUE(waitUntil([&] { return recorder.dialled.size() == 1; }));
    EXPECT_EQ(recorder.dialled.at(0).scheme(), QStringLiteral("tel"));
    KeyWindow::settle();
    TraderCallDependencies::install(nullptr);
}

} // namespace

#include "EquitiesTest.moc"
