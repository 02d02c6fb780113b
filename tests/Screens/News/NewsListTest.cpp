/*
 * Drives the news list screen, built through its own assembly, against a local service and checks
 * its rows, requests, paging state and indicators. Each test starts from a signed-in subscriber
 * and a cleared request log, then deletes items or plants faults and opens the list with open() or
 * openLoaded(). Such preparation has to come first, because opening the list already sends the
 * request for the first page. Answers arrive asynchronously, so the tests wait with spinUntil() or
 * waitForRows() before they read the storage, the interactor's pagination or the log of requests.
 */
#include "ScreenFixture.h"
#include "support/QuietNetwork.h"

#include "Controllers/MainWorkflow/News/ApplicationLogic/Interactor/NewsInteractor.h"
#include "Controllers/MainWorkflow/News/ApplicationLogic/NewsModuleInterface.h"
#include "Controllers/MainWorkflow/News/ApplicationLogic/NewsPresenter.h"
#include "Controllers/MainWorkflow/News/NewsAssembly.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsCell.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsCellViewModel.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsDateView.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsController.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsVC.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsVC.h"
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/News/NewsServiceFactoryImpl.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/DateFormatters.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/NoConnectionView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/ViewLook.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QTest>

namespace {

// Serves both to plant faults and holds and to pick requests out of the service's log, so one path
// ties the two together.
constexpr const char* kList = "/api/News";
// The demo news, newest first.
constexpr int kFirstId = 501;
// Both ends count, so the demo data holds 541 - 501 + 1 = 41 items: two full pages of twenty and
// one item more.
constexpr int kLastId = 541;

// An unset channel or read mark leaves its key out of the object instead of writing 0, false or
// null, so a test can tell a missing value from a zero one.
QJsonObject newsItem(int id, const QString& headline, std::optional<int> channel, std::optional<bool> wasRead)
{
    // The date is the same for every item; the cell test turns the same number of seconds back
    // into a date to get its expected texts.
    QJsonObject item { { "Id", id }, { "Headline", headline }, { "PublishDate", 1700000000 } };
    if (channel) {
        item.insert("ChannelId", *channel);
    }
    if (wasRead) {
        item.insert("WasRead", *wasRead);
    }
    return item;
}

// The list as the developer menu opens it: built through its assembly and pushed on a navigation
// stack, for the demo subscriber signed in on the local service.
class NewsList : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signInOnService();
        // Cleared last, after signing in, so that what the tests count starts with the list's own
        // requests.
        service_->control("DELETE", "/_control/requests");
    }

    // Deletes the items with ids in [from, to] on the service, as the subscriber.
    static void deleteOnService(int from, int to)
    {
        auto service = NewsServiceFactoryImpl().makeNewsContentService();
        // Both bounds are included, and each deletion is awaited before the next is sent, so the
        // items are gone when the loop ends. A failed ASSERT leaves this helper only; the calling
        // test goes on.
        for (int id = from; id <= to; ++id) {
            ASSERT_TRUE(awaitEvent(service->deleteNews(QString::number(id))).value.has_value()) << id;
        }
    }

    NewsVC* build()
    {
        // Building does not show anything: the list is neither placed in a window nor stored in
        // vc. One test uses this to get a second list that is subscribed but never appears.
        NewsModule module = assemblyFactory.makeNewsAssembly()->buildModule();
        EXPECT_TRUE(module.moduleInterface != nullptr);
        return qobject_cast<NewsVC*>(module.viewController);
    }

    void open()
    {
        // Sets vc and navigation, which most helpers below use without a null check, so this has
        // to run before them. It returns without waiting for the first page; openLoaded() adds
        // that wait.
        vc = build();
        ASSERT_NE(vc, nullptr);
        navigation = new ui::NavigationController(vc);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
        ui::Layout::layoutIfNeeded(vc->view());
        KeyWindow::settle();
    }
    // Opened, with the first page answered.
    void openLoaded(int rows)
    {
        open();
        ASSERT_TRUE(waitForRows(rows));
    }
    bool waitForRows(int rows)
    {
        // The row count alone could be met by rows of an earlier load while a new page is still on
        // its way, so settled() is part of the condition. The layout is brought up to date even
        // when the wait fails.
        const bool shown = spinUntil([&] { return settled() && storage()->totalNumberOfItems() == rows; });
        KeyWindow::settle();
        ui::Layout::layoutIfNeeded(vc->view());
        return shown;
    }
    // No page is loading and every request has been answered.
    bool settled() const
    {
        // A reply can have left the transport and still be in decoding, so no requests in flight
        // is not enough by itself.
        return !interactor()->isLoadingData() && transport_->requestsInFlight() == 0 && ReplyDecoding::idle();
    }

    // Looked up through vc on each call instead of being cached, so the helpers follow whichever
    // list was opened last.
    ui::MemoryStorage* storage() const { return vc->controller()->manager()->storage(); }
    ui::TableView* table() const { return vc->controller()->tableView(); }
    std::shared_ptr<NewsPresenter> presenter() const
    {
        // Casts to the concrete class to reach interactor(), from which the tests read the
        // pagination and the retry timer.
        return std::dynamic_pointer_cast<NewsPresenter>(vc->eventHandler);
    }
    std::shared_ptr<NewsInteractor> interactor() const
    {
        return std::dynamic_pointer_cast<NewsInteractor>(presenter()->interactor());
    }
    std::shared_ptr<NewsCellViewModel> row(int index) const
    {
        // The list has its rows in section 0, so the index is simply the row within that section.
        return std::dynamic_pointer_cast<NewsCellViewModel>(storage()->item({ 0, index }));
    }
    NewsCell* cell(int index) const { return qobject_cast<NewsCell*>(table()->cellForRow({ 0, index })); }
    QStringList rowIds() const
    {
        QStringList ids;
        for (int i = 0; i < storage()->totalNumberOfItems(); ++i) {
            ids.append(row(i)->item.id);
        }
        return ids;
    }

    // The page numbers asked for, in order.
    QStringList pagesAsked() const
    {
        QStringList pages;
        // The log gives each query parameter as an array, of which the first value is taken. Every
        // test that calls this also checks, for each logged request, that the page size is 20.
        for (const QJsonObject& request : requests("GET", kList)) {
            const QJsonObject query = request.value("query").toObject();
            EXPECT_EQ(query.value("filter.pageSize").toArray().first().toString(), QStringLiteral("20"));
            pages.append(query.value("filter.pageNumber").toArray().first().toString());
        }
        return pages;
    }

    void scrollToEnd()
    {
        // The offset is the whole content height, further down than the last position that still
        // fills the viewport, so the end is reached whatever the window's height. The next page is
        // only triggered here; callers wait for it themselves.
        table()->setContentOffset(QPointF(0, table()->contentSize().height()));
        KeyWindow::settle();
    }

    bool loadingShown() const
    {
        // A view that has not been made counts as not shown, so the null test comes before
        // isVisible().
        return vc->animatedActivityIndicatorIfMade() && vc->animatedActivityIndicatorIfMade()->isVisible();
    }
    bool errorShown() const
    {
        // A failure can show as the no-connection view or as an alert; either one counts.
        return (vc->noConnectionViewIfMade() && vc->noConnectionViewIfMade()->isVisible()) || keyWindow->topAlert();
    }
    static bool networkActivityShown()
    {
        // Settles first, so that a change of the indicator that is still queued is seen.
        KeyWindow::settle();
        return ui::Application::shared()->isNetworkActivityIndicatorVisible();
    }
    std::optional<QStringList> emptyTexts() const
    {
        // No value means that the empty view is not showing, which differs from an empty list:
        // that would be a visible view without labels.
        QWidget* empty = emptyView(*table());
        if (!empty || !empty->isVisible()) {
            return std::nullopt;
        }
        QStringList texts;
        for (auto* label : empty->findChildren<ui::Label*>()) {
            texts.append(label->text());
        }
        return texts;
    }

    // Swipes the row open and taps its delete button.
    void tapDelete(int index)
    {
        NewsCell* shown = cell(index);
        ASSERT_NE(shown, nullptr);
        // Opens the swipe directly instead of dragging, but then clicks the real button widget.
        // The tap only brings up the confirmation; answerAlert() has to follow before anything is
        // deleted.
        shown->showSwipe();
        ASSERT_EQ(shown->swipeButtonWidgets().size(), 1);
        QTest::mouseClick(shown->swipeButtonWidgets().first(), Qt::LeftButton);
        KeyWindow::settle();
        EXPECT_FALSE(shown->isSwipeOpen()) << "the buttons close after the tap";
    }
    void answerAlert(int action)
    {
        ASSERT_TRUE(spinUntil([this] { return keyWindow->topAlert() != nullptr; }));
        // A QPointer turns null when the alert is destroyed, so the wait below can test it without
        // touching a dead object. The wait also ends when another alert takes its place, such as
        // the error after a refused deletion.
        const QPointer<ui::AlertController> alert = keyWindow->topAlert();
        QTest::mouseClick(alert->buttonForAction(action), Qt::LeftButton);
        KeyWindow::settle();
        spinUntil([this, alert] { return !alert || keyWindow->topAlert() != alert; });
    }

    // Borrowed pointers: neither may be used once the window's root controller has been taken
    // away, until open() sets them again.
    ui::NavigationController* navigation = nullptr;
    NewsVC* vc = nullptr;
};

// Deleting ids 528 to 541 takes 14 of the 41 items away and leaves 501 to 527. Page 0 then has 20
// items and page 1 has 7, fewer than the page size, which tells the list that nothing follows.
TEST_F(NewsList, PagesOfTwentyAppendUntilAShortPage)
{
    // 27 items: a full page, then 7.
    deleteOnService(kLastId - 13, kLastId);
    openLoaded(20);
    EXPECT_EQ(vc->title(), QStringLiteral("News \u2013 Overview"));
    EXPECT_NE(vc->phoneButton(), nullptr);
    EXPECT_EQ(pagesAsked(), QStringList { "0" });
    // After a full page the counters describe the next request: page 1, starting at item 20.
    EXPECT_EQ(interactor()->pagination().page, 1);
    EXPECT_EQ(interactor()->pagination().start, 20);
    EXPECT_TRUE(interactor()->pagination().hasMoreNext);
    EXPECT_FALSE(emptyTexts().has_value());
    EXPECT_FALSE(networkActivityShown());
    EXPECT_EQ(table()->rectForRow({ 0, 0 }).height(), 66);
    // Kept to be compared by pointer after the second page: appending has to leave this very
    // object in place, which comparing ids alone would not show.
    const auto firstRow = row(0);

    scrollToEnd();
    ASSERT_TRUE(waitForRows(27));
    EXPECT_EQ(pagesAsked(), (QStringList { "0", "1" }));
    EXPECT_FALSE(interactor()->pagination().hasMoreNext);
    // A short page leaves the number at 1 and only ends the paging. A full second page moves it on
    // to 2, as the test with the held page shows.
    EXPECT_EQ(interactor()->pagination().page, 1);
    EXPECT_TRUE(row(0) == firstRow) << "the second page is appended";
    QStringList expected;
    for (int id = kFirstId; id < kFirstId + 27; ++id) {
        expected.append(QString::number(id));
    }
    EXPECT_EQ(rowIds(), expected);
    EXPECT_FALSE(networkActivityShown());
    // Only the rows that show have cells.
    EXPECT_LT(table()->cellWidgetCount(), 20);

    // The end again: no further page.
    table()->setContentOffset(QPointF(0, 0));
    KeyWindow::settle();
    // The list was already at its end, so only coming back from the top makes this a new arrival
    // there.
    scrollToEnd();
    ASSERT_TRUE(spinUntil([this] { return settled(); }));
    EXPECT_EQ(pagesAsked(), (QStringList { "0", "1" }));
    EXPECT_FALSE(networkActivityShown());
}

TEST_F(NewsList, AnEmptyFirstPageShowsNoNewsFound)
{
    deleteOnService(kFirstId, kLastId);
    // A list that is still waiting for its answer has no rows either, so here it is settled()
    // inside waitForRows() that makes the test wait for the reply.
    openLoaded(0);
    EXPECT_EQ(emptyTexts(), QStringList { QStringLiteral("No news found") });
    EXPECT_FALSE(interactor()->pagination().hasMoreNext);
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(errorShown());
}

TEST_F(NewsList, EveryAppearanceReloadsTheFirstPage)
{
    openLoaded(20);
    scrollToEnd();
    ASSERT_TRUE(waitForRows(40));

    // An item's page over the list, then back.
    navigation->pushViewController(new ui::ViewController(), false);
    KeyWindow::settle();
    navigation->popViewController(false);
    KeyWindow::settle();
    // The count falls from 40 to 20 because page 0 replaces both loaded pages instead of
    // refreshing them in place; paging starts over from there.
    ASSERT_TRUE(waitForRows(20));
    EXPECT_EQ(pagesAsked(), (QStringList { "0", "1", "0" }));
    EXPECT_EQ(rowIds().first(), QString::number(kFirstId));
}

TEST_F(NewsList, NewsNotificationsReloadEverySubscribedListUntilItCloses)
{
    openLoaded(20);
    scrollToEnd();
    ASSERT_TRUE(waitForRows(40));
    // A second list, built and never shown, is subscribed too.
    QPointer<NewsVC> second = build();
    ASSERT_EQ(newsUpdateNotifier->subscribers().size(), 2U);
    // Drops the requests made so far, so that the two reloads below are the only entries.
    service_->control("DELETE", "/_control/requests");

    newsUpdateNotifier->notifySubscribers();
    ASSERT_TRUE(waitForRows(20));
    // waitForRows() looks only at the shown list, so the second list's request needs a wait of its
    // own.
    ASSERT_TRUE(spinUntil([this] { return requests("GET", kList).size() == 2; }));
    EXPECT_EQ(pagesAsked(), (QStringList { "0", "0" }));

    // Closed lists leave the notifier; a notification then asks for nothing.
    delete second;
    // The shown list goes with the window's root, while the second one was never placed in a
    // window and had to be deleted by hand.
    window()->setRootViewController(nullptr);
    KeyWindow::settle();
    // From here on settled() and waitForRows() cannot be used, as they go through vc; the
    // remaining waits rely on the transport alone.
    vc = nullptr;
    EXPECT_TRUE(newsUpdateNotifier->subscribers().empty());
    // A late request of the closed lists must not be taken for one caused by the next
    // notification, so the log is cleared only once the network is quiet.
    ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
    service_->control("DELETE", "/_control/requests");
    newsUpdateNotifier->notifySubscribers();
    KeyWindow::settle();
    EXPECT_EQ(transport_->requestsInFlight(), 0);
    EXPECT_TRUE(requests("GET", kList).isEmpty());
}

TEST_F(NewsList, APageLandingAfterAResetIsAppendedAndNoPageIsAskedForTwice)
{
    openLoaded(20);
    // Leaves the request for page 1 unanswered until release(), so that everything in between
    // happens during a load.
    hold("GET", kList, 1);
    scrollToEnd();
    ASSERT_TRUE(interactor()->isLoadingData());
    // While page 1 loads: an appearance, a news notification and the end of the list again.
    presenter()->viewDidSetup();
    // Each of these triggers finds a load under way and sends nothing; otherwise the log would
    // hold more than pages 0 and 1 at the end.
    newsUpdateNotifier->notifySubscribers();
    presenter()->loadNextPage();
    presenter()->loadNextPage();
    release();
    ASSERT_TRUE(waitForRows(40));
    EXPECT_EQ(pagesAsked(), (QStringList { "0", "1" }));
    EXPECT_EQ(rowIds().first(), QString::number(kFirstId)) << "page 1 did not replace the rows";
    const QStringList ids = rowIds();
    // The set drops duplicates, so 40 distinct ids in 40 rows mean that page 1 was appended
    // exactly once.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 40) << "no row twice";
    // Page 1 was full as well, so the counter has moved on to page 2.
    EXPECT_EQ(interactor()->pagination().page, 2);
    EXPECT_FALSE(networkActivityShown());
}

TEST_F(NewsList, AnOpenedItemIsMarkedRead)
{
    openLoaded(20);
    ASSERT_EQ(row(2)->item.wasRead, false);
    // Bold marks an unread item and light a read one. The weight is compared with brandFont()'s
    // own, so the test does not depend on the number behind it.
    ASSERT_EQ(cell(2)->titleLabel()->font().weight(), brandFont(16, BrandFontWeight::bold).weight());

    const QRectF rect = table()->rectForRow({ 0, 2 });
    // rectForRow() answers in content coordinates while the click needs viewport ones, hence the
    // subtraction of the content offset.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, (rect.center() - table()->contentOffset()).toPoint());
    KeyWindow::settle();
    auto* page = qobject_cast<NewsDetailsVC*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(table()->indexPathForSelectedRow().has_value());
    // The page tells the list once its item is shown, before the list appears again.
    ASSERT_TRUE(spinUntil([this] { return row(2)->item.wasRead == true; }));
    KeyWindow::settle();
    EXPECT_EQ(cell(2)->titleLabel()->font().weight(), brandFont(16, BrandFontWeight::light).weight());
    EXPECT_EQ(row(3)->item.wasRead, false);

    navigation->popViewController(false);
    KeyWindow::settle();
    // Just after the pop nothing may be loading yet, so settled() could hold too early. Waiting
    // for the second list request as well makes sure that the reloaded rows are the ones checked.
    ASSERT_TRUE(spinUntil([this] { return settled() && requests("GET", kList).size() == 2; }));
    EXPECT_EQ(row(2)->item.wasRead, true) << "the service keeps the mark";
}

TEST_F(NewsList, DeletionNeedsTheConfirmationAndTheServicesAnswer)
{
    struct Case {
        const char* name;
        int answer;  // 0 Delete, 1 Cancel
        int failure; // a status for the deletion, 0 for none
        bool removed;
    };
    const Case cases[] = {
        { "cancelled", 1, 0, false },
        { "refused by the service", 0, 500, false },
        { "confirmed", 0, 0, true },
    };
    openLoaded(20);
    // The cases share one list. The first two leave the top row in place, so the same item is
    // tried until the confirmed case removes it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service_->control("DELETE", "/_control/requests");
        const QString id = row(0)->item.id;
        if (c.failure) {
            fault("DELETE", qPrintable(QStringLiteral("/api/News/") + id), c.failure);
        }
        tapDelete(0);
        ui::AlertController* alert = keyWindow->topAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertTitle(), QStringLiteral("Are you sure you want to delete the item from news?"));
        ASSERT_EQ(alert->actions().size(), 2);
        EXPECT_EQ(alert->actions()[0].title(), QStringLiteral("Delete"));
        EXPECT_EQ(alert->actions()[0].style(), ui::AlertAction::Style::Destructive);
        EXPECT_EQ(alert->actions()[1].title(), QStringLiteral("Cancel"));
        answerAlert(c.answer);
        // Waits for the loading indicator to go as well, since this operation is a deletion and
        // not a page load.
        ASSERT_TRUE(spinUntil(
            [this] { return transport_->requestsInFlight() == 0 && ReplyDecoding::idle() && !loadingShown(); }));
        KeyWindow::settle();
        EXPECT_EQ(rowIds().contains(id), !c.removed);
        // Cancelling sends nothing, whereas a refused deletion has been sent once and still leaves
        // its row in the list.
        EXPECT_EQ(requests("DELETE", QStringLiteral("/api/News/") + id).size(), c.answer == 0 ? 1 : 0);
        if (c.failure) {
            EXPECT_TRUE(errorShown());
            // An alert left open would be in the way of the next case's confirmation, so it is
            // closed here.
            if (keyWindow->topAlert()) {
                answerAlert(0);
            }
        }
    }
    // One of three attempts succeeded, so 20 - 1 = 19 rows remain; the gap is not filled from the
    // next page.
    EXPECT_EQ(storage()->totalNumberOfItems(), 19);
}

TEST_F(NewsList, ADeletionRemovesEveryRowOfTheItemAndTheLastShowsTheEmptyText)
{
    // One page of the same item twice.
    fault("GET", kList, 200, 1,
          QJsonArray { newsItem(501, QStringLiteral("Twice"), 1, false),
                       newsItem(501, QStringLiteral("Twice"), 1, false) });
    // A fault with status 200 and a body acts as a prepared page for one request. Its two rows
    // have the same id, and the list shows both without merging them.
    openLoaded(2);
    EXPECT_EQ(rowIds(), (QStringList { "501", "501" }));
    // Only the second row is tapped, yet both disappear, because rows are removed by the item's id
    // and not by position. A reload would have brought the demo items back instead.
    tapDelete(1);
    answerAlert(0);
    ASSERT_TRUE(waitForRows(0));
    EXPECT_EQ(emptyTexts(), QStringList { QStringLiteral("No news found") });
}

TEST_F(NewsList, RowsShowDateHeadlineAndTheirChannelsLabel)
{
    struct Case {
        std::optional<int> channel;
        std::optional<bool> wasRead;
        QString type; // empty: no label
        QString background;
        QColor textColor;
        BrandFontWeight title;
    };
    const QColor grey = colorFromHex(QStringLiteral("717C7D"));
    // Channels 1, 3 and 4 have a label; 0, 2 and a missing channel have none. An item without a
    // read mark counts as unread, so the third case expects a bold title.
    const Case cases[] = {
        { 1, true, QStringLiteral("EQUITY"), QStringLiteral("f9f9f9"), grey, BrandFontWeight::light },
        { 3, false, QStringLiteral("FX/PM"), QStringLiteral("#141e55"), Qt::white, BrandFontWeight::bold },
        { 4, std::nullopt, QStringLiteral("FUNDS"), QStringLiteral("f9f9f9"), grey, BrandFontWeight::bold },
        { 0, true, {}, {}, {}, BrandFontWeight::light },
        { 2, true, {}, {}, {}, BrandFontWeight::light },
        { std::nullopt, true, {}, {}, {}, BrandFontWeight::light },
    };
    QJsonArray page;
    int id = 900;
    for (const Case& c : cases) {
        // Ids run from 900 to 905, so every row is a different item and row i belongs to case i.
        page.append(newsItem(id++, QStringLiteral("Headline"), c.channel, c.wasRead));
    }
    fault("GET", kList, 200, 1, page);
    openLoaded(int(std::size(cases)));
    const QDateTime published = QDateTime::fromSecsSinceEpoch(1700000000);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[std::size_t(i)];
        SCOPED_TRACE(i);
        NewsCell* shown = cell(i);
        ASSERT_NE(shown, nullptr);
        // The expected text comes from the same shared formatters as the app's, so the check holds
        // in whatever time zone the test runs.
        EXPECT_EQ(shown->dateView()->dayLabel()->text(), DateFormatters::shared().day.string(published));
        EXPECT_EQ(shown->dateView()->monthLabel()->text(), DateFormatters::shared().month.string(published).toUpper());
        EXPECT_EQ(shown->titleLabel()->font().weight(), brandFont(16, c.title).weight());
        EXPECT_EQ(shown->newsTypeLabel()->isVisible(), !c.type.isEmpty());
        if (!c.type.isEmpty()) {
            EXPECT_EQ(shown->newsTypeLabel()->text(), c.type);
            EXPECT_EQ(shown->newsTypeLabel()->textColor(), c.textColor);
            EXPECT_EQ(ui::ViewLook::of(shown->newsTypeLabel())->backgroundColor(), colorFromHex(c.background));
        }
        const std::vector<ui::SwipeButton>& buttons = shown->rightSwipeButtons();
        ASSERT_EQ(buttons.size(), 1U);
        EXPECT_EQ(buttons[0].imageName, QStringLiteral("watchlistDelete"));
        EXPECT_TRUE(buttons[0].title.isEmpty());
        EXPECT_EQ(buttons[0].backgroundColor, colorFromHex(QStringLiteral("e9e9e9")));
        EXPECT_EQ(buttons[0].contentInsets, QMargins(12, 0, 12, 0));
    }
    // A row bound again to an item without a type hides the label it showed.
    NewsCell* reused = cell(0);
    // Row 0 showed EQUITY and row 4 has channel 2, which has no label. Since cells are reused,
    // update() has to hide what the previous item left behind.
    reused->update(row(4));
    EXPECT_FALSE(reused->newsTypeLabel()->isVisible());
}

TEST_F(NewsList, OfflineAFailedPageIsRetriedOnceThreeSecondsLater)
{
    // Shortens the delay before the retry to a tenth, from 3 s to 300 ms, so that the test need
    // not wait the full time.
    LiveListUpdates::setTimeScale(0.1);
    NetworkReachability::setForcedConnected(false);
    // Uses open() and not openLoaded(), because offline no rows will come to wait for.
    open();
    ASSERT_TRUE(spinUntil([this] { return settled() && errorShown(); }));
    EXPECT_FALSE(networkActivityShown());
    ASSERT_TRUE(interactor()->offlineRetry().isPending());
    EXPECT_EQ(interactor()->offlineRetry().pendingInterval(), 300) << "3.0 s, scaled by 0.1";
    // Triggers meanwhile fail or are refused, and add no retry.
    presenter()->viewDidSetup();
    presenter()->loadNextPage();
    ASSERT_TRUE(spinUntil([this] { return settled(); }));
    EXPECT_TRUE(interactor()->offlineRetry().isPending());
    // While offline the attempts fail before they reach the service, so its log stays empty.
    EXPECT_TRUE(requests("GET", kList).isEmpty());

    NetworkReachability::setForcedConnected(true);
    // Nothing triggers a load after the connection returns, so these rows come from the pending
    // retry, and the log then shows a single request for page 0.
    ASSERT_TRUE(waitForRows(20));
    EXPECT_FALSE(interactor()->offlineRetry().isPending());
    EXPECT_EQ(pagesAsked(), QStringList { "0" });
    // The scale is static and outlives this list, so it goes back to normal for the tests that
    // follow.
    LiveListUpdates::setTimeScale(1);
}

TEST_F(NewsList, UnauthorizedAndClientFailuresShowNothing)
{
    enum class Failure { unauthorized, dropped, serverError };
    struct Case {
        const char* name;
        Failure failure;
        bool shown;
    };
    const Case cases[] = {
        { "401", Failure::unauthorized, false },
        { "connection dropped", Failure::dropped, false },
        { "server error", Failure::serverError, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switch (c.failure) {
        // A count of -1 keeps the fault in place for every request, so a repeated attempt fails in
        // the same way.
        case Failure::unauthorized: fault("GET", kList, 401, -1); break;
        case Failure::dropped:
            ASSERT_EQ(service_->control("POST", "/_control/drop", { { "path", kList }, { "count", -1 } }).status, 200);
            break;
        case Failure::serverError: fault("GET", kList, 500, -1); break;
        }
        open();
        // settled() also holds before the first request has gone out, so a logged request is
        // required too.
        ASSERT_TRUE(spinUntil([this] { return settled() && requests("GET", kList).size() > 0; }));
        KeyWindow::settle();
        EXPECT_FALSE(networkActivityShown());
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(errorShown(), c.shown);
        EXPECT_EQ(storage()->totalNumberOfItems(), 0);
        // A failed load is not an empty result: no rows are there, but the text for an empty list
        // must not appear.
        EXPECT_FALSE(emptyTexts().has_value());
        // The list is closed before the fault is lifted, so it cannot load a page successfully
        // between two cases.
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
        service_->control("POST", "/_control/clear");
        service_->control("DELETE", "/_control/requests");
    }
}

} // namespace
