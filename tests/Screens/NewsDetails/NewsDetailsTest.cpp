/*
 * Opens the news item page the way its openers do and checks the shown item, the back button, the
 * layout and the readings left in the statistics store. Uploads of statistics are made to fail, so
 * a finished reading stays in the store, where storedReadings() finds it. A reading is stored only
 * once it has ended, so tests leave or cover the page before they expect one. Most tests go
 * through open() or openLoaded() and close the page by popping it or by clearing the window's
 * root; one swaps in a service without items, and the date text is tested without any page.
 */
#include "ScreenFixture.h"
#include "support/QuietNetwork.h"

#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/NewsDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsAssembly.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsModuleDelegate.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/Cell/NewsTextExpandableCell.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/Cell/NewsTextExpandableCellViewModel.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsController.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsDateView.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsVC.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsView.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/News/NewsServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsStorage.h"
#include "Library/Extensions/DateFormatters.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Library/UI/ReusableViews/NoConnectionView.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "support/GermanLocale.h"

#include "Platform/Core/ApplicationLifecycle.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Source = K::Stats::SourceType;

// Chosen for its length: the headline takes three lines in the band test and the text more than
// one, which the layout checks rely on.
const QString kLongItem = QStringLiteral("541");

// The news list's side: the ids it was told were read.
class NewsList : public NewsDetailsModuleDelegate
{
public:
    // Appends instead of overwriting, so an item reported twice would show as a second entry.
    void didReadNews(const QString& id) override { read.append(id); }
    QStringList read;
};

// How an opener configures the page.
enum class Opener { notification, list, developerMenu };

// The page opened as its openers open it, for the demo subscriber signed in on the local service:
// pushed on a navigation stack below a titled page. Statistics uploads fail, so every reading
// stays in the statistics store for the test to read.
class NewsDetails : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        signInOnService();
        // Comes before the first page is opened, so no reading can be uploaded and removed from
        // the store before a test has looked at it.
        keepReadings();
        service_->control("DELETE", "/_control/requests");
    }

    // The count of -1 lets every upload fail. Clearing the service's controls removes this rule
    // too, so a test that does so has to call this again.
    void keepReadings() { fault("POST", "/api/Statistics/Save", 500, -1); }

    // The page below: titled, untitled, or none (the page is the stack's root).
    enum class Below { titled, untitled, none };

    void open(Opener opener, const QString& id = kLongItem, Below below = Below::titled)
    {
        // The callback configures the module while it is being built, before the page enters a
        // window, so the id is already set when the page first appears.
        vc = qobject_cast<NewsDetailsVC*>(assemblyFactory.makeNewsDetailsAssembly()->buildModule(
            [&](const std::shared_ptr<NewsDetailsModuleInterface>& module) {
                switch (opener) {
                case Opener::notification:
                    // Only this opener names a source. Its readings are stored with source 1,
                    // while those of the list, which leaves the default, have source 0.
                    module->setSourceType(Source::pushNotification);
                    module->setNewsId(id);
                    break;
                case Opener::list:
                    module->setNewsId(id);
                    module->setModuleDelegate(list);
                    break;
                // Sets nothing at all, so the id passed to open() has no effect for this opener.
                case Opener::developerMenu: break;
                }
            }));
        ASSERT_NE(vc, nullptr);
        // As the root of its stack the page has nothing below it to go back to or to take a title
        // from.
        if (below == Below::none) {
            navigation = new ui::NavigationController(vc);
            window()->setRootViewController(navigation);
        } else {
            ui::ViewController* page = below == Below::titled
                ? new PlaceholderVC(QStringLiteral("Watchlist"), assemblyFactory.serviceFactory()->makeErrorHandler())
                : new ui::ViewController();
            if (below == Below::untitled) {
                page->setTitle(QString());
            }
            navigation = new ui::NavigationController(page);
            window()->setRootViewController(navigation);
            // The page below is shown and settled before the news page is pushed over it, as it
            // would be in use.
            KeyWindow::settle();
            navigation->pushViewController(vc, false);
        }
        KeyWindow::settle();
        ui::Layout::layoutIfNeeded(vc->view());
        KeyWindow::settle();
    }
    void openLoaded(Opener opener, const QString& id = kLongItem, Below below = Below::titled)
    {
        open(opener, id, below);
        // A loaded item makes exactly one row, so the row count tells when the load is complete.
        // The layout is then repeated, because the row's text has changed the heights.
        ASSERT_TRUE(spinUntil([this] { return storage()->totalNumberOfItems() == 1; }));
        KeyWindow::settle();
        ui::Layout::layoutIfNeeded(vc->view());
        KeyWindow::settle();
    }

    ui::MemoryStorage* storage() const { return vc->controller()->manager()->storage(); }
    ui::TableView* table() const { return vc->controller()->tableView(); }
    NewsDetailsView* view() const { return vc->contentView(); }
    bool loadingShown() const
    {
        return vc->animatedActivityIndicatorIfMade() && vc->animatedActivityIndicatorIfMade()->isVisible();
    }
    bool noConnectionShown() const { return vc->noConnectionViewIfMade() && vc->noConnectionViewIfMade()->isVisible(); }
    // An empty text means that there is no back button at all, which no titled case can be
    // mistaken for.
    QString backTitle() const { return vc->backButton() ? vc->backButton()->textLabel()->text() : QString(); }

    static NewsDomainModel item(const QString& id)
    {
        // Loads the item independently of the page, as a reference to compare with. The outer
        // value is missing when the request fails and the inner one when no item exists; both give
        // a default model, so a caller should check the id first.
        const auto loaded = awaitEvent(NewsServiceFactoryImpl().makeNewsContentService()->loadNewsDetails(id));
        return loaded.value && *loaded.value ? **loaded.value : NewsDomainModel();
    }

    // The stored readings, as "id source", oldest first; only finished ones are stored.
    static QStringList storedReadings()
    {
        QStringList readings;
        if (const auto report = StatsStorage().zelStats()) {
            for (const RealmNews& reading : report->news) {
                // A reading without both dates, or with an end before its start, gets a suffix.
                // The comparison with a plain "541 1" then fails and its message tells why.
                const bool whole = reading.startDate && reading.endDate && *reading.startDate <= *reading.endDate;
                readings.append(QStringLiteral("%1 %2%3")
                                    .arg(reading.newsId)
                                    .arg(reading._sourceType)
                                    .arg(whole ? QString() : QStringLiteral(" (dates missing)")));
            }
        }
        return readings;
    }

    static void clearStore()
    {
        StatsStorage storage;
        // Deletes what the store reports at this moment. Since uploads fail, readings would
        // otherwise add up from one case to the next.
        if (const auto report = storage.zelStats()) {
            storage.deleteWith(*report);
        }
    }

    // Minimised and restored, as an opened notification leaves the window.
    void toBackgroundAndBack()
    {
        window()->showMinimized();
        // The window's state changes asynchronously, so each direction waits until the application
        // itself reports the new state.
        ASSERT_TRUE(spinUntil(
            [] { return ui::Application::shared()->applicationState() == ui::Application::State::Background; }));
        window()->showNormal();
        ASSERT_TRUE(
            spinUntil([] { return ui::Application::shared()->applicationState() == ui::Application::State::Active; }));
        KeyWindow::settle();
    }

    std::shared_ptr<NewsList> list = std::make_shared<NewsList>();
    ui::NavigationController* navigation = nullptr;
    NewsDetailsVC* vc = nullptr;
};

} // namespace

TEST_F(NewsDetails, OpenedPagesShowTheItemAndTellOnlyTheList)
{
    // Fetched before the page is opened, and the id is checked at once, so that a failed fetch
    // cannot pass for an expected item with empty fields.
    const NewsDomainModel expected = item(kLongItem);
    ASSERT_EQ(expected.id, kLongItem);
    for (const Opener opener : { Opener::notification, Opener::list }) {
        SCOPED_TRACE(opener == Opener::list ? "from the list" : "from a notification");
        // The recorder belongs to the fixture and is shared by both cases, so the first case's
        // entries have to go.
        list->read.clear();
        openLoaded(opener);
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(view()->titleLabel()->text(), expected.headline);
        EXPECT_EQ(window()->windowTitle(), expected.headline);

        ASSERT_EQ(storage()->numberOfSections(), 1);
        const auto row = std::dynamic_pointer_cast<NewsTextExpandableCellViewModel>(storage()->item({ 0, 0 }));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->item, expected);
        auto* cell = dynamic_cast<NewsTextExpandableCell*>(table()->cellForRow({ 0, 0 }));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->expandableTextLabel()->text(), expected.text);
        EXPECT_EQ(cell->expandableTextLabel()->attributedText().lineHeightMultiple(), 1.5);
        // The whole text shows: the row is as high as the wrapped text and its insets.
        const int labelWidth = cell->expandableTextLabel()->width();
        EXPECT_GT(cell->expandableTextLabel()->lineCount(labelWidth), 1);
        // heightForWidth() is the height the text needs at the label's real width; a smaller label
        // would cut it off.
        EXPECT_GE(cell->expandableTextLabel()->height(), cell->expandableTextLabel()->heightForWidth(labelWidth));
        // The 16 and 27 are the insets around the text, and the 1 allows for rounding. With a
        // label 100 high, the row has to be higher than 16 + 27 + 100 - 1 = 142.
        EXPECT_GT(table()->rectForRow({ 0, 0 }).height(), 16 + 27 + cell->expandableTextLabel()->height() - 1);

        const QList<ui::BarButtonItem> right = vc->navigationItem()->rightBarButtonItems();
        ASSERT_EQ(right.size(), 1);
        ASSERT_NE(vc->dateView(), nullptr);
        EXPECT_EQ(right.first().customView(), vc->dateView());
        EXPECT_EQ(vc->dateView()->size(), QSize(55, 24));
        EXPECT_EQ(vc->dateView()->dateLabel()->text(),
                  NewsDetailsDateView::text(expected.publishDate, DateFormatters::shared()));
        EXPECT_EQ(backTitle(), QStringLiteral("Watchlist"));

        // Only the list's opener registers a delegate, so the notification case records nothing
        // although the same item was loaded.
        EXPECT_EQ(list->read, opener == Opener::list ? QStringList { kLongItem } : QStringList());
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(NewsDetails, TheListHearsTheLoadedItemsIdNotTheConfiguredOne)
{
    // The service reads the path's number: "0541" is item 541.
    openLoaded(Opener::list, QStringLiteral("0541"));
    EXPECT_EQ(list->read, QStringList { kLongItem });
    // Leaving the page ends the reading and thereby stores it, so the pop has to come before the
    // store is read.
    navigation->popViewController(false);
    KeyWindow::settle();
    EXPECT_EQ(storedReadings(), QStringList { QStringLiteral("0541 0") }) << "the reading keeps the configured id";
}

TEST_F(NewsDetails, TheBackButtonNamesThePageBelow)
{
    const struct {
        const char* name;
        Below below;
        QString title;
    } cases[] = {
        { "below a titled page", Below::titled, QStringLiteral("Watchlist") },
        { "below an untitled page", Below::untitled, QStringLiteral("Back") },
        { "first of its stack", Below::none, QStringLiteral("Back") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Does not wait for the item, because the button's title depends on the page below and not
        // on what is loaded.
        open(Opener::notification, kLongItem, c.below);
        EXPECT_EQ(backTitle(), c.title);
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }

    open(Opener::notification);
    QTest::mouseClick(vc->backButton(), Qt::LeftButton);
    KeyWindow::settle();
    // The stack held the page below and this one; only the first is left.
    EXPECT_EQ(navigation->viewControllers().size(), 1) << "back pops the page";
}

TEST_F(NewsDetails, AReadingRunsFromTheLoadUntilThePageIsLeft)
{
    const struct {
        const char* name;
        Opener opener;
        bool byBackButton;
        QString reading;
    } cases[] = {
        { "notification, back button", Opener::notification, true, QStringLiteral("541 1") },
        { "notification, covered", Opener::notification, false, QStringLiteral("541 1") },
        { "list, back button", Opener::list, true, QStringLiteral("541 0") },
        { "list, covered", Opener::list, false, QStringLiteral("541 0") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its reading in the store, and the check below expects exactly
        // one.
        clearStore();
        openLoaded(c.opener);
        // The item has loaded by now, so the reading has begun, but it is stored only when it
        // ends.
        EXPECT_TRUE(storedReadings().isEmpty()) << "the reading is still open";
        if (c.byBackButton) {
            QTest::mouseClick(vc->backButton(), Qt::LeftButton);
        } else {
            // Covering the page ends the reading as well, although the page stays on the stack.
            navigation->pushViewController(new ui::ViewController(), false);
        }
        KeyWindow::settle();
        EXPECT_EQ(storedReadings(), QStringList { c.reading });
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(NewsDetails, BecomingActiveStartsAReadingOnlyForAListPageOnTop)
{
    ui::Application::shared()->finishLaunching();
    const struct {
        const char* name;
        Opener opener;
        bool covered;
        bool readsOnReturn;
        int source;
    } cases[] = {
        { "notification, on top", Opener::notification, false, false, 1 },
        { "list, on top", Opener::list, false, true, 0 },
        { "list, covered", Opener::list, true, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearStore();
        openLoaded(c.opener);
        // The cover ends the reading that began with the load, so this case already has its single
        // reading before the window is minimised.
        if (c.covered) {
            navigation->pushViewController(new ui::ViewController(), false);
            KeyWindow::settle();
        }
        // The desktop may restore a window in more than one step: each time the application
        // becomes active counts.
        QSignalSpy activations(ApplicationLifecycle::shared(), &ApplicationLifecycle::didBecomeActive);
        toBackgroundAndBack();
        ASSERT_GE(activations.count(), 1);
        if (c.covered) {
            // Coming back to the page inside the application starts none either.
            navigation->popViewController(false);
            KeyWindow::settle();
        }
        // Takes the news page itself off the stack, which ends a reading that is still open.
        navigation->popViewController(false);
        KeyWindow::settle();
        const QString reading = QStringLiteral("541 %1").arg(c.source);
        // The load gives one reading, and a list page on top adds one for each activation. With
        // two activations that makes 1 + 2 = 3 entries of "541 0", while the notification case
        // stays at one.
        const qsizetype expected = 1 + (c.readsOnReturn ? activations.count() : 0);
        EXPECT_EQ(storedReadings(), QStringList(expected, reading));
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(NewsDetails, WithoutAnIdNothingLoadsAndNoIndicatorShows)
{
    ui::Application::shared()->finishLaunching();
    open(Opener::developerMenu);
    EXPECT_FALSE(loadingShown());
    // Becoming active is another chance for the page to start loading, so the check is repeated
    // after the return.
    toBackgroundAndBack();
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(storage()->totalNumberOfItems(), 0);
    EXPECT_TRUE(view()->titleLabel()->text().isEmpty());
    EXPECT_TRUE(vc->navigationItem()->rightBarButtonItems().isEmpty());
    navigation->popViewController(false);
    KeyWindow::settle();
    // Without a path the helper covers every GET, so this rules out any load and not just one of
    // this item.
    EXPECT_TRUE(requests(QStringLiteral("GET")).isEmpty());
    EXPECT_TRUE(storedReadings().isEmpty());
}

namespace {

// A news service that finds no item: the service's stream ends with no value, which the REST
// service itself never sends (it answers 404).
class NoNewsItemService : public NewsContentService
{
public:
    Single<std::vector<NewsDomainModel>> loadNews(const std::optional<QString>&, const Paging&, bool) override
    {
        return Single<std::vector<NewsDomainModel>>::just({});
    }
    Single<std::optional<NewsDomainModel>> loadNewsDetails(const QString&) override
    {
        // Counts the calls so that the test can tell a load that has finished without an item from
        // one that has not begun.
        ++requests;
        return Single<std::optional<NewsDomainModel>>::just(std::nullopt);
    }
    Single<Unit> deleteNews(const QString&) override { return Single<Unit>::just(Unit {}); }
    Single<std::vector<NewsDomainModel>> loadLatestNews() override
    {
        return Single<std::vector<NewsDomainModel>>::just({});
    }
    Single<NewsDomainModel> loadNewsDetailsWithoutForbiddenHandling(const QString&) override
    {
        return Single<NewsDomainModel>::failure(ErrorBuilder(K::ErrorsConstant::notFound));
    }
    // Static because the factory creates the service and the test never holds the instance. It
    // counts over the whole process, so waiting for exactly 1 relies on a single load.
    inline static int requests = 0;
};

// Replaces the news service only; every other service still comes from the base class.
class NoNewsServiceFactory : public ServiceFactoryImpl
{
public:
    std::unique_ptr<NewsContentService> makeNewsContentService() override
    {
        return std::make_unique<NoNewsItemService>();
    }
};

} // namespace

TEST_F(NewsDetails, AnAbsentItemLeavesNoIndicatorAndShowsNothing)
{
    // A factory of the test's own instead of the fixture's, as the replaced service has to be in
    // place when the module is built.
    AssemblyFactoryImpl factory(std::make_shared<NoNewsServiceFactory>());
    vc = qobject_cast<NewsDetailsVC*>(factory.makeNewsDetailsAssembly()->buildModule(
        [](const std::shared_ptr<NewsDetailsModuleInterface>& module) { module->setNewsId(kLongItem); }));
    ASSERT_NE(vc, nullptr);
    navigation = new ui::NavigationController(new ui::ViewController());
    window()->setRootViewController(navigation);
    navigation->pushViewController(vc, false);
    // No indicator shows before the load begins either, so the request is awaited first; only then
    // does its absence mean that the load has ended.
    ASSERT_TRUE(spinUntil([] { return NoNewsItemService::requests == 1; }));
    ASSERT_TRUE(spinUntil([this] { return !loadingShown(); }));
    KeyWindow::settle();
    EXPECT_EQ(storage()->totalNumberOfItems(), 0);
    EXPECT_TRUE(view()->titleLabel()->text().isEmpty());
    // A missing item is not treated as an error, so no alert appears.
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
    navigation->popViewController(false);
    KeyWindow::settle();
    // The page was opened and left, but a reading starts only with a loaded item.
    EXPECT_TRUE(storedReadings().isEmpty());
}

TEST_F(NewsDetails, AFailedLoadEndsTheIndicatorAndOnlyAnErrorWithAReplyIsShown)
{
    const struct {
        const char* name;
        const char* control;
        bool shown;
    } cases[] = {
        { "dropped connection", "/_control/drop", false },
        { "server error", "/_control/fault", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(service_->control("POST", "/_control/clear").status, 200);
        // The clearing above also removed the rule that lets uploads fail, so it is set up anew
        // for each case.
        keepReadings();
        // Every try fails: the HTTP client repeats a request over a dropped connection once.
        const QJsonObject rule { { "method", "GET" }, { "path", "/api/News/541" }, { "status", 500 }, { "count", -1 } };
        ASSERT_EQ(service_->control("POST", c.control, rule).status, 200);
        // The wait below looks for a request in the log, which must not be one from the previous
        // case.
        service_->control("DELETE", "/_control/requests");
        open(Opener::list);
        ASSERT_TRUE(spinUntil([this] { return !requests("GET", "/api/News/541").isEmpty(); }));
        // A logged request may still be repeated, so the outcome is judged only when the network
        // has gone quiet.
        ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
        KeyWindow::settle();
        if (c.shown) {
            ASSERT_TRUE(spinUntil([this] { return keyWindow->topAlert() != nullptr; }));
        } else {
            EXPECT_EQ(keyWindow->topAlert(), nullptr);
            EXPECT_FALSE(noConnectionShown());
        }
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(storage()->totalNumberOfItems(), 0);
        EXPECT_TRUE(list->read.isEmpty());
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
        // Neither failure started a reading, although the page had been opened and closed.
        EXPECT_TRUE(storedReadings().isEmpty());
    }
}

TEST_F(NewsDetails, ALongHeadlineMakesTheBandTallerAndTheTableStartsBelowIt)
{
    struct Band {
        int lines;
        QRectF header;
        QRectF table;
    };
    // Returns plain numbers and rectangles, because the page they were measured on is closed
    // before the function ends.
    auto measure = [this](const QString& id) {
        openLoaded(Opener::notification, id);
        ui::Label* title = view()->titleLabel();
        Band band { title->lineCount(title->width()), ui::Layout::frame(view()->headerView()),
                    ui::Layout::frame(table()) };
        EXPECT_EQ(ui::Layout::frame(title).top(), band.header.top() + 6);
        // The title keeps 6 free above and 12 below within the band. In a band 60 high it would
        // reach from 6 to 48, so the band grows with the headline.
        EXPECT_EQ(ui::Layout::frame(title).bottom(), band.header.height() - 12);
        EXPECT_GE(title->height(), title->heightForWidth(title->width())) << "the whole headline shows";
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
        return band;
    };
    const Band short_ = measure(QStringLiteral("501"));
    const Band long_ = measure(kLongItem);
    EXPECT_EQ(long_.lines, 3);
    EXPECT_LT(short_.lines, long_.lines);
    EXPECT_GT(long_.header.height(), short_.header.height());
    for (const Band& band : { short_, long_ }) {
        EXPECT_EQ(band.header.top(), 0);
        // The rectangles use floating-point edges, where the bottom is exactly top plus height, so
        // equality means that the table touches the band with neither gap nor overlap.
        EXPECT_EQ(band.table.top(), band.header.bottom());
    }
}

TEST_F(NewsDetails, TheTableKeepsTheTabBarAndTheInsetFreeAsMeasuredAtTheFirstLayout)
{
    for (const int bottomInset : { 0, 34 }) {
        SCOPED_TRACE(bottomInset);
        // Set before the page opens, because the first layout fixes the insets for good.
        window()->setSafeAreaInsets(QMargins(0, 0, 0, bottomInset));
        openLoaded(Opener::notification);
        const qreal height = ui::Layout::frame(view()).height();
        const QRectF header = ui::Layout::frame(view()->headerView());
        // The table leaves 49 for the tab bar and the bottom inset on top of that. With a view 700
        // high and an inset of 34 it ends at 700 - 49 - 34 = 617.
        EXPECT_EQ(ui::Layout::frame(table()).bottom(), height - 49 - vc->safeAreaInsets().bottom());
        EXPECT_EQ(vc->safeAreaInsets().bottom(), bottomInset);

        // Constraints are made once: later insets move nothing.
        window()->setSafeAreaInsets(QMargins(0, 20, 0, bottomInset + 10));
        KeyWindow::settle();
        ui::Layout::layoutIfNeeded(vc->view());
        KeyWindow::settle();
        EXPECT_EQ(ui::Layout::frame(view()->headerView()), header);
        // Still uses the first inset: with 34 at the start and 44 now, the table keeps 49 + 34 =
        // 83 free and not 93.
        EXPECT_EQ(ui::Layout::frame(table()).bottom(), ui::Layout::frame(view()).height() - 49 - bottomInset);
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST(NewsDetailsDateView, DayAndCapitalisedMonthInTheDevicesZoneWhateverTheLanguage)
{
    // The zone can move the day: 03:00 UTC on 1 January is 22:00 on 31 December in New York, and
    // 20:00 UTC on 31 May is 05:00 on 1 June in Tokyo. Kiritimati is 14 hours ahead, so late on
    // the 11th in UTC is already the 12th there.
    const struct {
        const char* utc;
        const char* zone;
        const char* text;
    } cases[] = {
        { "2024-01-01T12:00:00Z", "UTC", "1 JAN" },
        { "2024-03-07T09:30:00Z", "Europe/Zurich", "7 MAR" },
        { "2024-01-01T03:00:00Z", "America/New_York", "31 DEC" },
        { "2024-05-31T20:00:00Z", "Asia/Tokyo", "1 JUN" },
        { "2024-10-03T00:00:00Z", "Europe/Berlin", "3 OCT" },
        { "2024-12-11T23:59:59Z", "Pacific/Kiritimati", "12 DEC" },
    };
    // Stays in force until the test ends. The month has to remain English under it: a German text
    // would have OKT or DEZ where OCT and DEC are expected.
    const GermanLocale german;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utc);
        // Built for each case's zone instead of using the shared formatters, so the result does
        // not depend on the zone of the machine.
        const DateFormatters formatters { QTimeZone(QByteArray(c.zone)) };
        const QDateTime date = QDateTime::fromString(QString::fromLatin1(c.utc), Qt::ISODate);
        EXPECT_EQ(NewsDetailsDateView::text(date, formatters), QString::fromLatin1(c.text));
    }
}
