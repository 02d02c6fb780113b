// The watchlist tab as the application builds it (the tab bar's assembly, the watchlist tab
// selected) against the local service and its feed, signed in as the demo subscriber: sections and
// headers, the empty texts, deletion, returning from a detail page, the search's events, taps per
// section, live batches and the alert button.

#include "WatchlistInteractorFixture.h"
#include "support/QuietNetwork.h"

#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthVC.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertVC.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssembly.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/WatchlistPresenter.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/SearchItemsCellViewModel.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/WatchlistCell.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistHeaderViewModel.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistController.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistVC.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistView.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/KeyboardObserver.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/SearchField.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/TextField.h"
#include "Screens/Auth/LoginScreen.h"
#include "Screens/StockDetails/DetailPageName.h"
#include "support/PointerDrag.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>

#include <functional>

namespace {

using testwait::waitUntil;

// Fixture for the tests below. `open()` builds the tab bar and fills `tabBar`, `navigation` and
// `vc`, and the other helpers reach the presenter, interactor, storages and table through `vc`, so
// a test calls it before any of them. Canned replies and faults meant for the first load must be
// set up before `open()`. An ASSERT inside a helper ends that helper alone and marks the test
// failed; the test body then runs on.
class WatchlistScreen : public WatchlistInteractorTest
{
protected:
    // Puts the time scale back to 1 for each test. It is set through a static call, and one test
    // lowers it to 0.1, which would otherwise carry over to the tests run after it in the same
    // process.
    void SetUp() override
    {
        WatchlistInteractorTest::SetUp();
        LiveListUpdates::setTimeScale(1);
    }

    // The tab bar as the application installs it, the watchlist tab selected, its first load shown.
    void open()
    {
        tabBar = assemblyFactory.makeTabBarAssembly()->buildModule(window());
        // The type is only stored here; `applySelectedTab()` acts on it, so both come before
        // `selectedViewController()` is read.
        tabBar->selectedTabType = K::TabBar::ButtonType::watchlist;
        tabBar->applySelectedTab();
        navigation = qobject_cast<ui::NavigationController*>(tabBar->selectedViewController());
        ASSERT_NE(navigation, nullptr);
        vc = qobject_cast<WatchlistVC*>(navigation->viewControllers().value(0));
        ASSERT_NE(vc, nullptr);
        KeyWindow::settle();
        ui::Layout::layoutIfNeeded(vc->view());
        // Both conditions count: the first data must have arrived and the indicator must be gone,
        // so that a test which later looks for the indicator sees only its own request's.
        ASSERT_TRUE(waitUntil([this] { return vc->dataLoadedOnce() && !loadingShown(); }));
        KeyWindow::settle();
    }

    // Null if the event handler is of another type. The helpers dereference the result unchecked,
    // so it is for use after `open()`.
    std::shared_ptr<WatchlistPresenter> presenter() const
    {
        return std::dynamic_pointer_cast<WatchlistPresenter>(vc->eventHandler);
    }
    ui::TableView* table() const { return vc->contentView()->tableView(); }
    // The storage the table is showing at this moment. It changes between the search's and the
    // watchlist's as a search begins and ends, so `rows()`, `pathOf()` and `sectionsWithHeaders()`
    // follow the visible table.
    ui::MemoryStorage* shown() const { return vc->controller()->manager()->storage(); }
    // The watchlist's own storage, whichever table is shown. Comparing its address with `shown()`
    // tells which of the two is on screen.
    ui::MemoryStorage* watchlistStorage() const { return presenter()->dataSource()->storage().get(); }
    // An indicator that was never made counts as not shown.
    bool loadingShown() const
    {
        return vc->animatedActivityIndicatorIfMade() && vc->animatedActivityIndicatorIfMade()->isVisible();
    }
    // A missing interactor or facade reads as a feed that is not running, so this can be polled
    // while the feed is still being set up.
    bool liveFeedRunning() const
    {
        WatchlistInteractor* watchlist = watchlistInteractor();
        SocketsFacade* facade = watchlist ? watchlist->liveUpdates().socketsFacade() : nullptr;
        return facade && facade->subscriber().socketManager().isRunning();
    }
    // The empty text shown, "(dimmed)" for the dimming view, or none.
    std::optional<QString> emptyState() const
    {
        QWidget* view = emptyView(*table());
        if (!view) {
            return std::nullopt;
        }
        // The two kinds of empty view are told apart by their content: one holding a label gives
        // its text, one without any label is taken for the dimming.
        auto* label = view->findChild<ui::Label*>();
        return label ? label->text() : QStringLiteral("(dimmed)");
    }
    // "section:id" of every row of the shown table.
    QStringList rows() const
    {
        QStringList result;
        for (int s = 0; s < shown()->numberOfSections(); ++s) {
            for (const auto& item : shown()->items(s)) {
                // Both tables are read by the same helper, since a row holds either a watchlist or
                // a search view model; an item of any other type is left out. Product 2001 in
                // section 0 gives "0:2001".
                if (auto row = std::dynamic_pointer_cast<WatchlistCellViewModel>(item)) {
                    result << QStringLiteral("%1:%2").arg(s).arg(row->id());
                } else if (auto search = std::dynamic_pointer_cast<SearchItemsCellViewModel>(item)) {
                    result << QStringLiteral("%1:%2").arg(s).arg(search->productId());
                }
            }
        }
        return result;
    }
    QList<int> sectionsWithHeaders() const
    {
        QList<int> result;
        // Runs to the larger of the two counts, so a header is found even in a section that the
        // storage does not count yet.
        for (int s = 0; s < shown()->numberOfSections() || s < kWatchlistSectionCount; ++s) {
            if (shown()->headerModel(s)) {
                result << s;
            }
        }
        return result;
    }
    WatchlistCell* cellOf(const QString& id) const
    {
        // Looks at visible cells only, so a row scrolled out of view gives null even though
        // `pathOf()` finds it. Tests look the cell up again after an update, because the table may
        // show the row in another cell by then.
        for (ui::TableViewCell* cell : table()->visibleCells()) {
            auto* row = dynamic_cast<WatchlistCell*>(cell);
            if (row && row->viewModel() && row->viewModel()->id() == id) {
                return row;
            }
        }
        return nullptr;
    }
    std::optional<ui::IndexPath> pathOf(const QString& id) const
    {
        // Searches the storage, not the cells, so rows off screen are found too. The first match
        // wins, and the result holds only until the rows change.
        for (int s = 0; s < shown()->numberOfSections(); ++s) {
            for (int r = 0; r < shown()->numberOfItems(s); ++r) {
                const auto item = shown()->item({ s, r });
                auto row = std::dynamic_pointer_cast<WatchlistCellViewModel>(item);
                auto search = std::dynamic_pointer_cast<SearchItemsCellViewModel>(item);
                if ((row && row->id() == id) || (search && search->productId() == id)) {
                    return ui::IndexPath { s, r };
                }
            }
        }
        return std::nullopt;
    }
    // Scrolls the row into view and taps it.
    void tapRow(const ui::IndexPath& path)
    {
        const QRectF rect = table()->rectForRow(path);
        // Leaves 60 above the row, and no less than offset 0. A row whose top is at 400 gives
        // offset 340; one whose top is at 50 would give -10 and is held at 0.
        table()->setContentOffset(QPointF(0, std::max(0.0, rect.top() - 60)));
        KeyWindow::settle();
        // `rectForRow()` is in content coordinates and the click in viewport coordinates, hence
        // the subtraction. The offset is read back after settling instead of assumed: with a top
        // of 400, a height of 50 and an offset of 340, the click lands at y 85.
        const QPointF centre = rect.center() - table()->contentOffset();
        const QPoint point(40, int(centre.y()));
        ASSERT_TRUE(table()->viewport()->rect().contains(point)) << "the row is off screen";
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, point);
        KeyWindow::settle();
    }
    // The list reloads whenever it shows again, and when that reply lands it puts back the offset
    // it had when it was covered. Runs `uncover` (a pop, a dismissal) and waits for that reload, so
    // that a scroll made afterwards is not undone before the next tap.
    void uncoverAndAwaitReload(const std::function<void()>& uncover)
    {
        // A reload is recognised by a new view model object in the first row. Holding the old
        // pointer keeps that object alive, so a new one cannot get the same address and pass for
        // it. Section 0 must have a row: with null before and after, the wait would time out.
        const ui::ViewModelPtr before = watchlistStorage()->item({ 0, 0 });
        // Runs after `before` is taken; the other way round, a quick reply could replace the row
        // first and the change would be missed.
        uncover();
        ASSERT_TRUE(waitUntil([&] { return watchlistStorage()->item({ 0, 0 }) != before; }));
        KeyWindow::settle();
    }
    // Scrolls the product's row into view and runs its swipe button (0 delete, 1 alert).
    void swipeButton(const QString& id, int button)
    {
        const auto path = pathOf(id);
        ASSERT_TRUE(path);
        table()->setContentOffset(QPointF(0, std::max(0.0, table()->rectForRow(*path).top() - 60)));
        KeyWindow::settle();
        WatchlistCell* cell = cellOf(id);
        ASSERT_NE(cell, nullptr);
        // Opens the buttons directly, with no drag, so these tests do not depend on the gesture;
        // the live batch test below does the real drag.
        cell->showSwipe();
        KeyWindow::settle();
        ASSERT_EQ(cell->swipeButtonWidgets().size(), 2);
        QTest::mouseClick(cell->swipeButtonWidgets().at(button), Qt::LeftButton);
        KeyWindow::settle();
        // Pressing either button must also close the swipe, which holds for both the delete and
        // the alert button.
        EXPECT_FALSE(cell->isSwipeOpen());
    }
    void answerAlert(int action)
    {
        // A guarded pointer, because the alert may be deleted while it closes. The wait accepts
        // either a deleted alert or one that is no longer on top, so it also works when another
        // alert follows. `action` is the index in the order of the alert's buttons.
        const QPointer<ui::AlertController> alert = keyWindow->topAlert();
        ASSERT_NE(alert, nullptr);
        QTest::mouseClick(alert->buttonForAction(action), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this, alert] { return !alert || keyWindow->topAlert() != alert; }));
    }
    WatchlistInteractor* watchlistInteractor() const
    {
        // Null if the interactor is of another type. `liveFeedRunning()` allows for that, while
        // the search helpers dereference it directly.
        return dynamic_cast<WatchlistInteractor*>(presenter()->interactor().get());
    }
    // The search's product list arrived (the interactor filters only from then on).
    bool searchListLoaded() const { return watchlistInteractor()->searchItems() != nullptr; }
    QString searchTitleOf(const QString& id) const
    {
        // Dereferences the product list, so `searchListLoaded()` must be true first. An unknown id
        // and a product without a title both give an empty string, which the caller has to check
        // for.
        for (const auto* list : WatchlistSearchIndex::lists(*watchlistInteractor()->searchItems())) {
            for (const ProductListItemDomainModel& product : *list) {
                if (QString::number(product.id) == id) {
                    return product.title.value_or(QString());
                }
            }
        }
        return QString();
    }
    // Replaces the search text as the user types it.
    void typeSearch(const QString& text)
    {
        // Select all and Backspace empty the field through key events, so the search sees an empty
        // text first and then one change per character, as it would from a keyboard.
        search()->textField()->setFocus();
        search()->textField()->selectAll();
        QTest::keyClick(search()->textField(), Qt::Key_Backspace);
        QTest::keyClicks(search()->textField(), text);
    }
    ui::SearchField* search() const { return vc->searchField(); }
    void beginSearch()
    {
        // Focus alone begins the search. If the bar is still active from an earlier search, the
        // wait ends at once.
        search()->textField()->setFocus();
        ASSERT_TRUE(waitUntil([this] { return search()->isActive(); }));
    }
    // Counts the requests so far in the test, `open()`'s load included, so tests compare with a
    // number taken beforehand.
    int watchlistRequests() const { return int(routeRequests("GET", kWatchlistRoute).size()); }
    int productListRequests() const { return int(routeRequests("GET", kProductsListRoute).size()); }
    QString topPage() const { return detailPageName(navigation->topViewController()); }

    // Set by `open()` and null before it. `vc` is a guarded pointer and becomes null if the
    // controller is destroyed; the other two are plain pointers.
    TabBarVC* tabBar = nullptr;
    ui::NavigationController* navigation = nullptr;
    QPointer<WatchlistVC> vc;
};

// The demo subscriber's products by section, in the section order of the table.
const QStringList kDemoRows = { "0:2001", "1:3001", "2:3101", "3:100001", "4:200001",
                                "5:1001", "6:4001", "7:5001", "8:6001" };

} // namespace

// Checks the full demo list first, then a list of warrants alone, to show that a kind keeps its
// section number when the sections before it are empty.
TEST_F(WatchlistScreen, OneSectionPerKindWithItsHeaderAndOnlyWarrantsGiveOneHeaderInSectionThree)
{
    open();
    EXPECT_EQ(rows(), kDemoRows);
    EXPECT_EQ(sectionsWithHeaders(), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ(vc->title(), QStringLiteral("Watchlist"));
    EXPECT_EQ(emptyState(), std::nullopt);
    EXPECT_EQ(table()->rectForRow({ 0, 0 }).height(), 50);
    EXPECT_EQ(table()->rectForHeader(0).height(), 50);

    // The canned reply has to be in place before `reloadWatchlist()` asks for it. A call and a put
    // are both sent, and must share section 3 and its one header.
    answerWatchlist(sections({ { "Warrants",
                                 QJsonArray { record("Warrants", 100001, QStringLiteral("Call")),
                                              record("Warrants", 100002, QStringLiteral("Put")) } } }));
    presenter()->reloadWatchlist();
    ASSERT_TRUE(waitUntil([this] { return rows().size() == 2; }));
    EXPECT_EQ(rows(), (QStringList { "3:100001", "3:100002" }));
    EXPECT_EQ(sectionsWithHeaders(), QList<int> { 3 });
    auto header = std::dynamic_pointer_cast<WatchlistHeaderViewModel>(shown()->headerModel(3));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->item, WatchlistHeaderViewModel::texts(WatchlistSection::warrant));
    // Sections 0 to 2 still exist without rows, and their headers must take no height, or the
    // warrants would start below a blank gap.
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(shown()->numberOfItems(s), 0);
        EXPECT_EQ(table()->rectForHeader(s).height(), 0) << s;
    }
}

TEST_F(WatchlistScreen, AnEmptyWatchlistAndASearchWithoutMatchesHaveTheirTexts)
{
    // Set before `open()`, whose first load is the one that must come back empty.
    answerWatchlist(sections());
    open();
    EXPECT_EQ(emptyState(), QStringLiteral("Your watchlist is empty"));

    beginSearch();
    // Text typed before the product list arrives has nothing to be filtered against, so the "No
    // results" text is awaited only after that.
    ASSERT_TRUE(waitUntil([this] { return searchListLoaded(); }));
    QTest::keyClicks(search()->textField(), QStringLiteral("zzzqqq"));
    ASSERT_TRUE(waitUntil([this] { return emptyState() == QStringLiteral("No results"); }));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(WatchlistScreen, DeleteAsksThenRemovesTheRowAloneAndTheLastRowLeavesTheEmptyText)
{
    answerWatchlist(sections({ { "Underlyings",
                                 QJsonArray { record("Underlyings", 2001, QStringLiteral("Alpha")),
                                              record("Underlyings", 2002, QStringLiteral("Beta")) } } }),
                    1);
    open();
    ASSERT_EQ(rows(), (QStringList { "0:2001", "0:2002" }));
    // Made after `open()`, so the updates of the first load are not recorded.
    QSignalSpy updates(watchlistStorage(), &ui::MemoryStorage::updated);

    swipeButton(QStringLiteral("2001"), 0);
    ASSERT_NE(keyWindow->topAlert(), nullptr);
    EXPECT_EQ(keyWindow->topAlert()->alertTitle(),
              QStringLiteral("Are you sure you want to delete the item from watchlist?"));
    // Cancelling must leave both the row and the service untouched: no DELETE request may have
    // gone out.
    answerAlert(1); // cancel
    EXPECT_EQ(rows().size(), 2);
    EXPECT_TRUE(routeRequests("DELETE", kWatchlistItemRoute).isEmpty());

    // The reply held back, so that the indicator can be seen while the request runs.
    hold("DELETE", kWatchlistItemRoute, 1);
    swipeButton(QStringLiteral("2001"), 0);
    answerAlert(0); // delete
    EXPECT_TRUE(waitUntil([this] { return loadingShown(); }));
    release();
    // Waits for the indicator as well as the row, since the next swipe needs the request to be
    // over.
    ASSERT_TRUE(waitUntil([this] { return rows().size() == 1 && !loadingShown(); }));
    EXPECT_EQ(rows(), QStringList { "0:2002" });
    EXPECT_EQ(routeRequests("DELETE", kWatchlistItemRoute).size(), 1);
    EXPECT_EQ(emptyState(), std::nullopt);
    // Without this check the loop below would pass on an empty list. Deleting must arrive as a
    // change of single rows; a full reload would rebuild the whole table for one row.
    ASSERT_FALSE(updates.isEmpty());
    for (const auto& update : updates) {
        EXPECT_NE(update.at(0).value<ui::StorageUpdate>().kind, ui::StorageUpdate::Kind::reloadAll);
    }

    // Removing the only row left empties the table, and the empty text must appear from that
    // deletion itself.
    swipeButton(QStringLiteral("2002"), 0);
    answerAlert(0);
    ASSERT_TRUE(waitUntil([this] { return rows().isEmpty() && !loadingShown(); }));
    EXPECT_EQ(emptyState(), QStringLiteral("Your watchlist is empty"));
}

TEST_F(WatchlistScreen, ARowSwipedOpenKeepsItsButtonsThroughLiveBatchesAndItsTrashDeletesIt)
{
    // Batches every 0.3 s; the service moves the watchlist's products every 0.9 s.
    LiveListUpdates::setTimeScale(0.1);
    answerWatchlist(sections({ { "Underlyings",
                                 QJsonArray { record("Underlyings", 2001, QStringLiteral("Alpha")),
                                              record("Underlyings", 2002, QStringLiteral("Beta")) } } }),
                    1);
    open();
    ASSERT_TRUE(waitUntil([this] { return liveFeedRunning(); }));
    ASSERT_EQ(service_->control("POST", "/_control/feed/rate", { { "perSecond", 1 } }).status, 200);
    const QString id = QStringLiteral("2001");
    // Counts the updates that reload this row. The path is looked up at each update, and updates
    // for other rows or of another kind are not counted.
    int rebound = 0;
    // As the connection's context it ends the connection when destroyed. Being declared after `id`
    // and `rebound`, it is destroyed before them, so the lambda never runs with dangling
    // references, although the storage outlives the test body.
    QObject counting; // ends the count with this test's locals
    QObject::connect(watchlistStorage(), &ui::MemoryStorage::updated, &counting, [&](const ui::StorageUpdate& update) {
        const auto path = pathOf(id);
        if (update.kind == ui::StorageUpdate::Kind::reloadRows && path
            && std::find(update.rows.begin(), update.rows.end(), *path) != update.rows.end()) {
            ++rebound;
        }
    });
    // The first batch has landed: the row shows live prices.
    ASSERT_TRUE(waitUntil([&] { return rebound > 0; }));

    WatchlistCell* cell = cellOf(id);
    ASSERT_NE(cell, nullptr);
    // The drag starts 100 right of the cell's centre and ends 100 left of it, 200 in all towards
    // the left, which is what uncovers the buttons.
    const QPoint from = testinput::centreInWindow(cell) + QPoint(100, 0);
    testinput::drag(table()->viewport(), testinput::Pointer::mouse, from, from - QPoint(200, 0), 10);
    ASSERT_TRUE(cellOf(id)->isSwipeOpen());

    const int before = rebound;
    // Three more reloads of the row, so a swipe that closes on a later batch is caught as well:
    // with 1 counted before, the wait ends at 4.
    ASSERT_TRUE(waitUntil([&] { return rebound >= before + 3; }));
    // The reloads may have put the row in another cell, so the earlier pointer is not used again.
    cell = cellOf(id);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isSwipeOpen());
    ASSERT_EQ(cell->swipeButtonWidgets().size(), 2);
    ui::Button* trash = cell->swipeButtonWidgets().at(0);
    EXPECT_TRUE(trash->isVisible());
    EXPECT_FALSE(cellOf(QStringLiteral("2002"))->isSwipeOpen());

    // Sent to the window and not to the button, so Qt picks the widget under the pointer. A button
    // that is drawn but covered by the row would then open a page instead of the alert.
    QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, testinput::centreInWindow(trash));
    ASSERT_NE(keyWindow->topAlert(), nullptr) << "the trash asks; no page opened";
    // One controller on the stack means no detail page was pushed.
    EXPECT_EQ(navigation->viewControllers().size(), 1);
    answerAlert(0); // delete
    ASSERT_TRUE(waitUntil([this] { return rows().size() == 1 && !loadingShown(); }));
    EXPECT_EQ(rows(), QStringList { "0:2002" });
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(WatchlistScreen, NoDeleteConfirmationWhileAnAlertIsOnTop)
{
    open();
    auto* other = new ui::AlertController(QStringLiteral("Other"), std::nullopt);
    other->addAction(ui::AlertAction(QStringLiteral("OK"), ui::AlertAction::Style::Cancel));
    navigation->present(other, false);
    KeyWindow::settle();
    ASSERT_EQ(keyWindow->topAlert(), other);
    // The click goes straight to the button widget, so it gets there although an alert lies over
    // the page.
    swipeButton(QStringLiteral("2001"), 0);
    EXPECT_EQ(keyWindow->topAlert(), other);
    answerAlert(0);
    // With the other alert closed nothing may be left on top: the confirmation was dropped, not
    // queued for later.
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
    EXPECT_EQ(rows(), kDemoRows);
}

TEST_F(WatchlistScreen, ReturningFromADetailPageReloadsWithoutTheIndicatorAndRestoresTheOffsetOnce)
{
    open();
    // Scrolled a little, the first row still under the pointer.
    table()->setContentOffset(QPointF(0, 40));
    KeyWindow::settle();
    // Read back from the table, so the later checks compare with the offset it really took and not
    // with the 40 asked for.
    const double saved = table()->contentOffset().y();
    ASSERT_GT(saved, 0);
    const int before = watchlistRequests();
    const QPointF centre = table()->rectForRow({ 0, 0 }).center() - table()->contentOffset();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(40, int(centre.y())));
    KeyWindow::settle();
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    ASSERT_TRUE(vc->currentTopOffset());
    // Moves the covered table away from the saved offset. Without this it would still stand there,
    // and the restoring could not be seen.
    table()->setContentOffset(QPointF(0, 0));

    navigation->popViewController(false);
    KeyWindow::settle();
    // Checked right after the return and again once the offset is back, so the indicator is looked
    // for on both sides of the reload.
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(waitUntil([&] { return watchlistRequests() == before + 1; }));
    EXPECT_EQ(*vc->currentTopOffset(), saved);
    ASSERT_TRUE(waitUntil([&] { return table()->contentOffset().y() == saved; }));
    EXPECT_FALSE(loadingShown());

    // Scrolls to the top once more and reloads from the data at hand. An offset that was still
    // kept would move the table back to `saved`.
    table()->setContentOffset(QPointF(0, 0));
    presenter()->reloadData();
    EXPECT_EQ(table()->contentOffset().y(), 0) << "restored once only";
}

TEST_F(WatchlistScreen, SearchEventsSwitchTablesTitlesDimmingAndTheFeed)
{
    open();
    ASSERT_TRUE(waitUntil([this] { return liveFeedRunning(); }));
    // The count before any search; it must be unchanged when the emptied search ends, as that
    // shows the list already loaded.
    const int loads = watchlistRequests();

    // Beginning in an empty bar: dimmed, the search table, the feed stopped, the list asked for.
    beginSearch();
    EXPECT_EQ(emptyState(), QStringLiteral("(dimmed)"));
    EXPECT_EQ(shown(), presenter()->searchDataSource()->storage().get());
    EXPECT_FALSE(liveFeedRunning());
    ASSERT_TRUE(waitUntil([this] { return searchListLoaded(); }));
    // Beginning a search asks for the product list exactly once.
    EXPECT_EQ(productListRequests(), 1);
    EXPECT_EQ(vc->title(), QStringLiteral("Watchlist"));
    presenter()->reloadData();
    EXPECT_EQ(emptyState(), QStringLiteral("(dimmed)")) << "reloads leave the dimming";

    // The first character: no dimming, titled "Search".
    QTest::keyClicks(search()->textField(), QStringLiteral("al"));
    EXPECT_EQ(vc->title(), QStringLiteral("Search"));
    // Waits for rows too: the dimming can go before the first results are in, and `results` must
    // not be taken from an empty table.
    ASSERT_TRUE(waitUntil([this] { return emptyState() == std::nullopt && !rows().isEmpty(); }));
    const QStringList results = rows();

    // Ending with text keeps the results.
    search()->endEditing();
    KeyWindow::settle();
    EXPECT_EQ(shown(), presenter()->searchDataSource()->storage().get());
    EXPECT_EQ(rows(), results);

    // Ending with an emptied bar: the watchlist again, its feed restarted, nothing asked.
    beginSearch();
    search()->textField()->selectAll();
    QTest::keyClick(search()->textField(), Qt::Key_Backspace);
    // The field is emptied before editing ends, and that order decides the outcome: ending with
    // text keeps the search table, as just checked.
    search()->endEditing();
    KeyWindow::settle();
    EXPECT_EQ(shown(), watchlistStorage());
    EXPECT_EQ(vc->title(), QStringLiteral("Watchlist"));
    EXPECT_TRUE(waitUntil([this] { return liveFeedRunning(); }));
    EXPECT_EQ(watchlistRequests(), loads);
    EXPECT_EQ(rows(), kDemoRows);

    // A bar that stayed empty keeps the dimming after the end; Cancel removes it and reloads.
    search()->cancelButton()->click();
    KeyWindow::settle();
    // The list that Cancel reloads lands before the next search begins: its arrival shows the
    // list again, dimming or not.
    ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
    beginSearch();
    search()->endEditing();
    KeyWindow::settle();
    EXPECT_EQ(emptyState(), QStringLiteral("(dimmed)"));
    EXPECT_EQ(shown(), watchlistStorage());
    // Editing has ended but the search has not: only Cancel leaves this state, and the steps below
    // rely on its button still being there.
    ASSERT_TRUE(search()->isActive()) << "Cancel still shows";
    const int beforeCancel = watchlistRequests();
    search()->cancelButton()->click();
    KeyWindow::settle();
    EXPECT_EQ(emptyState(), std::nullopt);
    // Unlike ending with an emptied bar, Cancel asks the service again, and exactly once.
    EXPECT_TRUE(waitUntil([&] { return watchlistRequests() == beforeCancel + 1; }));
    EXPECT_TRUE(waitUntil([this] { return liveFeedRunning(); }));
    EXPECT_EQ(search()->text(), QString());
}

TEST_F(WatchlistScreen, AFailingProductListIsShownOnceAndTheSearchGoesOnAfterTheAlert)
{
    open();
    // Every product list request fails while the test runs.
    fault("GET", kProductsListRoute, 500, -1);
    // Settles on both sides of the network wait: the first lets pending events send their
    // requests, the second lets the replies take effect. A second alert or request would have
    // shown up by then.
    const auto settled = [this] {
        KeyWindow::settle();
        EXPECT_TRUE(testwait::waitForQuietNetwork(*transport_));
        KeyWindow::settle();
    };
    // Escape, then the OK button: either way the alert stays closed.
    for (const bool escape : { true, false }) {
        SCOPED_TRACE(escape ? "Escape" : "OK");
        const int before = productListRequests();
        // A real click instead of `beginSearch()`, so focus arrives the way it does for a user and
        // the alert opens while the field is being clicked.
        QTest::mouseClick(search()->textField(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return keyWindow->topAlert() != nullptr; }));
        settled();
        EXPECT_EQ(keyWindow->topAlert()->alertTitle(), QStringLiteral("Connection error"));
        if (escape) {
            QTest::keyClick(window()->windowHandle(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(keyWindow->topAlert()->buttonForAction(0), Qt::LeftButton);
        }
        ASSERT_TRUE(waitUntil([this] { return keyWindow->topAlert() == nullptr; }));
        settled();
        // Closing the alert gives focus back to the field. That must not count as the beginning of
        // a new search, which would ask again, fail again and bring up the alert without end;
        // hence also exactly one request more.
        EXPECT_EQ(keyWindow->topAlert(), nullptr) << "the alert came back";
        EXPECT_EQ(productListRequests(), before + 1);
        EXPECT_TRUE(search()->isEditing());
        EXPECT_EQ(QApplication::focusWidget(), search()->textField());
        // The keys go to the window, which passes them to the focused widget, so the text arrives
        // only if the field really has the focus.
        for (const char c : { 'g', 'o', 'l', 'd' }) {
            QTest::keyClick(window()->windowHandle(), c);
        }
        EXPECT_EQ(search()->text(), QStringLiteral("gold"));
        // Cancel ends this search; the next click begins another, which asks again.
        search()->cancelButton()->click();
        settled();
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
    }
}

TEST_F(WatchlistScreen, TheKeyboardMakesRoomAtTheBottomOfTheTable)
{
    open();
    beginSearch();
    ASSERT_TRUE(waitUntil([] { return ui::KeyboardObserver::instance()->isKeyboardShown(); }));
    // The inset is the keyboard's height less the tab bar's, as the table already ends above the
    // bar. A keyboard of 300 over a bar of 50 would need 250.
    EXPECT_EQ(table()->contentInset(),
              QMarginsF(0, 0, 0, ui::KeyboardObserver::keyboardHeight - WatchlistView::kTabBarHeight));
    search()->endEditing();
    ASSERT_TRUE(waitUntil([] { return !ui::KeyboardObserver::instance()->isKeyboardShown(); }));
    EXPECT_EQ(table()->contentInset(), QMarginsF());
}

TEST_F(WatchlistScreen, ATapOnARowOfEitherTableOpensThePageOfItsSection)
{
    open();
    // The section decides the page. Both fund sections, 1 and 2, lead to the same kind of page,
    // and the mini-future's name carries no second part.
    const struct {
        QString id;
        QString page;
    } cases[] = {
        { "2001", "Product details: underlyingInfo 2001, nonSpecified" },
        { "3001", "Product details: fundInfo 3001, nonSpecified" },
        { "3101", "Product details: fundInfo 3101, nonSpecified" },
        { "100001", "Warrant details: 100001, nonSpecified" },
        { "200001", "Mini-future details: 200001" },
        { "1001", "Product details: indexInfo 1001, nonSpecified" },
        { "4001", "Product details: currencyPairInfo 4001, nonSpecified" },
        { "5001", "Product details: preciousMetalInfo 5001, nonSpecified" },
        { "6001", "Product details: cryptoInfo 6001, nonSpecified" },
    };
    for (const auto& c : cases) {
        // Looked up anew for each product, since every return from a page reloads the list.
        const auto path = pathOf(c.id);
        ASSERT_TRUE(path) << c.id.toStdString();
        tapRow(*path);
        EXPECT_EQ(topPage(), c.page);
        EXPECT_FALSE(table()->indexPathForSelectedRow()) << "the row is deselected";
        uncoverAndAwaitReload([this] { navigation->popViewController(false); });
    }

    // Search rows: the same page for the same product, found by its title.
    beginSearch();
    ASSERT_TRUE(waitUntil([this] { return searchListLoaded(); }));
    for (const auto& c : cases) {
        // Taken from the search's own product list, so the typed text is sure to be a title the
        // filter can find.
        const QString title = searchTitleOf(c.id);
        ASSERT_FALSE(title.isEmpty()) << c.id.toStdString();
        typeSearch(title);
        // Both conditions are needed. `pathOf()` searches whichever table is shown, and all these
        // ids are in the watchlist too, so the id alone could be found in the wrong table.
        ASSERT_TRUE(waitUntil([&] {
            return shown() == presenter()->searchDataSource()->storage().get() && pathOf(c.id).has_value();
        })) << c.id.toStdString();
        // The keyboard goes first (its inset with it), so the rows stay where the tap lands.
        search()->endEditing();
        KeyWindow::settle();
        tapRow(*pathOf(c.id));
        EXPECT_EQ(topPage(), c.page) << "search row";
        // Returning reloads the watchlist's storage even while the search table is shown, so the
        // same wait works here.
        uncoverAndAwaitReload([this] { navigation->popViewController(false); });
    }
}

TEST_F(WatchlistScreen, ABatchAppliesEveryUpdateOfAProductInOrderAndIgnoresOthers)
{
    open();
    WatchlistCell* cell = cellOf(QStringLiteral("2001"));
    ASSERT_NE(cell, nullptr);
    ProductUpdateModel first;
    first.id = 2001;
    first.lastTraded = 11;
    first.priceChangePct = 0.01;
    // A copy with the same id and a later price. Applied in order the row ends at 22.00; applied
    // in reverse, or with only the first one kept, it would show 11.00.
    ProductUpdateModel second = first;
    second.lastTraded = 22;
    // Handed straight to the presenter, so the test decides what is in the batch and does not wait
    // for the feed.
    presenter()->receiveProductUpdates({ first, second });
    KeyWindow::settle();
    cell = cellOf(QStringLiteral("2001"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->priceLabel()->text(), QStringLiteral("22.00"));

    const QStringList before = rows();
    // An id that no row has. It must neither add a row nor put its price of 33 on another
    // product's row.
    ProductUpdateModel stranger = first;
    stranger.id = 987654;
    stranger.lastTraded = 33;
    presenter()->receiveProductUpdates({ stranger });
    KeyWindow::settle();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(cellOf(QStringLiteral("2001"))->priceLabel()->text(), QStringLiteral("22.00"));
}

TEST_F(WatchlistScreen, TheAlertButtonOpensTheEditorForASubscriberAtOnceAndOtherwiseAfterTheLogin)
{
    open();
    // Null until a navigation controller with the alert editor as its first page is presented, so
    // it can serve both as a check and as a condition to wait on. It also checks the full screen
    // style each time it finds one.
    const auto editor = [this]() -> SetAlertVC* {
        auto* presented = qobject_cast<ui::NavigationController*>(vc->presentedViewController());
        if (!presented) {
            return nullptr;
        }
        EXPECT_EQ(presented->modalPresentationStyle(), ui::ViewController::ModalPresentationStyle::FullScreen);
        return qobject_cast<SetAlertVC*>(presented->viewControllers().value(0));
    };

    swipeButton(QStringLiteral("2001"), 1);
    ASSERT_NE(editor(), nullptr);
    // The list must have reloaded before the next swipe, or the late reply would put back the old
    // offset and move the row away.
    uncoverAndAwaitReload([this] { vc->presentedViewController()->dismiss(false); });
    ASSERT_TRUE(waitUntil([&] { return vc->presentedViewController() == nullptr; }));

    presenter()->openSetAlert(QStringLiteral("424242"));
    KeyWindow::settle();
    EXPECT_EQ(vc->presentedViewController(), nullptr) << "an id not found opens nothing";

    // Changed after `open()`, so the button has to read the status when it is pressed and not when
    // the page is built.
    StoredSettings::setAuthStatus(AuthStatus::notRegistered);
    swipeButton(QStringLiteral("3101"), 1);
    auto* login = qobject_cast<AuthVC*>(keyWindowTopMostViewController());
    ASSERT_NE(login, nullptr);
    loginscreen::logIn(login);
    // The editor must follow the login by itself, with no second press of the button.
    ASSERT_TRUE(waitUntil([&] { return editor() != nullptr; }));
}
