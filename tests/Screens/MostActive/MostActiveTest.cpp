// The Most Active tab against the local service and its feed: a subscriber signed in for real,
// the module built through its assembly on a navigation stack (or through the tab bar's gate).
// The feed endpoint is read once per process from the bundle: CTest runs every case in a process
// of its own.

#include "ScreenFixture.h"
#include "Screens/Auth/LoginScreen.h"
#include "StockDetails/DetailPageName.h"

#include "Application/TraderCallDependenciesImpl.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSource.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/Interactor/MostActiveInteractor.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/MostActivePresenter.h"
#include "Controllers/MainWorkflow/MostActiveModule/MostActiveAssembly.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/Cell/MostActiveCell.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveVC.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveView.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssembly.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarButton.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/TraderCallDependencies.h"
#include "Library/BusinessLogic/Services/Common/ReplyDecoding.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"
#include "Library/BusinessLogic/Services/User/UserServiceFactoryImpl.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TableView.h"
#include "support/HeldDecoding.h"
#include "support/Waits.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

// Catches the "tel:" addresses the application hands to the desktop, while it exists.
class MostActiveTelRecorder : public QObject
{
    Q_OBJECT

public:
    // Qt keeps one handler per scheme for the whole process and calls it by the slot's name, which
    // is why the class needs Q_OBJECT and the moc include at the end.
    MostActiveTelRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("tel"), this, "handle"); }
    // Gives the scheme back, so that later "tel:" addresses go to the desktop again.
    ~MostActiveTelRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("tel")); }

    QList<QUrl> dialled;

public slots:
    void handle(const QUrl& url) { dialled.append(url); }
};

namespace {

using testwait::waitUntil;

// Shared by the canned answers, the held replies and requestCount(), so that they all mean the
// same request.
constexpr const char* kRoute = "/api/Warrants/MostActive";

QJsonObject record(int id, const QString& title, const QJsonValue& volume, const QJsonValue& company = {})
{
    QJsonObject o {
        { "Id", id }, { "Title", title }, { "PriceBid", 1.0 }, { "PriceAsk", 1.1 }, { "PriceChangePct", 0.01 }
    };
    // Only an undefined value leaves the key out. QJsonValue() is null, and so is the default
    // company, so both are sent as a JSON null.
    if (!volume.isUndefined()) {
        o.insert("TradedVolume", volume);
    }
    if (!company.isUndefined()) {
        o.insert("CompanyName", company);
    }
    return o;
}

class MostActive : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Comes before any screen is built, because the endpoint is read once and a later change
        // would not be seen. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(useServiceFeed(folder));
        // Batches every 0.3 s instead of 3 s.
        LiveListUpdates::setTimeScale(0.1);
    }

    void TearDown() override
    {
        // The scale is static and outlives the fixture, so it is put back by hand. The steps undo
        // SetUp in reverse order.
        LiveListUpdates::setTimeScale(1);
        forgetServiceFeed();
        ScreenTest::TearDown();
    }

    // A subscriber's session from the service, as a login leaves it.
    void signIn() { signInOnService(loginscreen::kSubscriber); }

    // Builds the module and shows it as the root of a navigation stack in the key window.
    void show()
    {
        // The cast gives null if the assembly builds another kind of controller, and the assertion
        // below reports it before the helpers go through vc.
        vc = qobject_cast<MostActiveVC*>(assemblyFactory.makeMostActiveAssembly()->buildModule());
        ASSERT_NE(vc, nullptr);
        navigation = new ui::NavigationController(vc);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
    }

    // Hides the list under a plain page, or shows it again.
    void cover()
    {
        // The list stays in the stack below the new page, so the module and its data live on and
        // only its appearance ends.
        navigation->pushViewController(new ui::ViewController(), false);
        KeyWindow::settle();
    }
    void uncover()
    {
        navigation->popViewController(false);
        KeyWindow::settle();
    }

    MostActiveInteractor& interactor() const
    {
        // The returned reference does not keep the interactor alive: it holds only while the
        // screen's event handler has its own shared pointer, so it should not be kept beyond the
        // screen.
        return *std::dynamic_pointer_cast<MostActiveInteractor>(vc->eventHandler()->interactor());
    }
    const ui::MemoryStorage& storage() const { return *vc->eventHandler()->dataSource()->storage(); }
    // Returns the view models themselves and not copies, so a row kept by a test shows later
    // updates. Without a list the result is empty.
    std::vector<std::shared_ptr<MostActiveCellViewModel>> rows() const
    {
        std::vector<std::shared_ptr<MostActiveCellViewModel>> result;
        if (storage().numberOfSections() > 0) {
            for (const auto& item : storage().items(0)) {
                result.push_back(std::static_pointer_cast<MostActiveCellViewModel>(item));
            }
        }
        return result;
    }
    // The section appears with the first list, even an empty one, so this means "a list has
    // arrived" and not "there are rows".
    bool loaded() const { return storage().numberOfSections() > 0; }
    bool feedRunning() const
    {
        // There is no facade while the application is in the background, so the null check has to
        // come before the subscriber is asked.
        SocketsFacade* facade = interactor().liveUpdates().socketsFacade();
        return facade && facade->subscriber().socketManager().isRunning();
    }
    // A request counts as soon as it is sent, even while its reply is held back, so tests can wait
    // for 1 and then act before the list arrives.
    int requestCount() const { return int(requests(QStringLiteral("GET"), QString::fromLatin1(kRoute)).size()); }
    bool indicatorShown() const
    {
        // An indicator that was not made yet is null and counts as not shown.
        auto* indicator = vc->animatedActivityIndicatorIfMade();
        return indicator && indicator->isVisible();
    }
    MostActiveCell* cell(int row) const
    {
        // Null as long as the table has no cell for the row, so tests wait for a cell before they
        // read or click it.
        return dynamic_cast<MostActiveCell*>(vc->contentView()->tableView()->cellForRow({ 0, row }));
    }
    // Empty while the top page is no detail page, which lets a test wait for the navigation by
    // waiting for a text.
    QString topTitle() const { return detailPageName(navigation->topViewController()); }
    void publish(int id)
    {
        // A status of 200 only says that the service took the command; the volume reaches the row
        // later through the feed, so callers still have to wait for it.
        ASSERT_EQ(service_->control("POST", "/_control/feed/publish", { { "productId", id } }).status, 200);
    }

    // The folder is removed with the fixture object, which happens after TearDown has let go of
    // the feed settings.
    QTemporaryDir folder;
    // Plain pointers that do not keep the screen alive. Once the window's root is cleared the
    // controllers are destroyed, so these must not be used until show() sets them again.
    MostActiveVC* vc = nullptr;
    ui::NavigationController* navigation = nullptr;
};

TEST_F(MostActive, ASubscriberOpensTheTabThroughTheGateAndSeesTheTopTen)
{
    TabBarVC* tabBar = assemblyFactory.makeTabBarAssembly()->buildModule(window());
    KeyWindow::settle();
    // The raw value serves as the button's position, the selected index and the position of the
    // controller, so the order of the enumeration has to match the order of the tabs.
    const int tab = K::TabBar::rawValue(K::TabBar::ButtonType::mostActive);
    QTest::mouseClick(tabBar->buttonsArray().at(tab), Qt::LeftButton);
    KeyWindow::settle();
    auto* login = qobject_cast<AuthVC*>(keyWindowTopMostViewController());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(requestCount(), 0) << "nothing is asked before the login";
    loginscreen::logIn(login);
    // The tab is not clicked a second time: the gate has to carry on to the chosen tab by itself
    // once the login is through.
    ASSERT_TRUE(waitUntil([&] { return tabBar->selectedIndex() == tab; }));
    // This test does not call show(), so it fills in the two members itself; loaded(), rows() and
    // the other helpers go through them.
    navigation = qobject_cast<ui::NavigationController*>(tabBar->viewControllers().at(tab));
    vc = qobject_cast<MostActiveVC*>(navigation->viewControllers().value(0));
    ASSERT_NE(vc, nullptr);
    ASSERT_TRUE(waitUntil([&] { return loaded() && feedRunning(); }));
    EXPECT_TRUE(waitUntil([&] { return !indicatorShown(); }));
    EXPECT_EQ(requestCount(), 1);
    EXPECT_TRUE(vc->dataLoadedOnce());
    EXPECT_EQ(vc->navigationItem()->title(), QStringLiteral("Most Active"));
    ASSERT_EQ(vc->navigationItem()->rightBarButtonItems().size(), 1);
    EXPECT_EQ(vc->navigationItem()->rightBarButtonItems().at(0).customView(), vc->phoneButton());

    const auto all = rows();
    ASSERT_EQ(all.size(), 10u);
    // Compares neighbours, so nine comparisons cover ten rows. Both volumes must be present before
    // they are dereferenced, and equal ones are allowed.
    for (std::size_t i = 1; i < all.size(); ++i) {
        ASSERT_TRUE(all[i - 1]->item.model.tradedVolume && all[i]->item.model.tradedVolume);
        EXPECT_GE(*all[i - 1]->item.model.tradedVolume, *all[i]->item.model.tradedVolume);
    }
    auto* header = vc->contentView()->tableView()->findChild<SettingsHeaderView*>();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    MostActiveCell* first = nullptr;
    // The lambda stores the cell it finds, so the wait and the lookup are one step.
    ASSERT_TRUE(waitUntil([&] { return (first = cell(0)) != nullptr; }));
    EXPECT_EQ(first->numberLabel()->text(), QStringLiteral("1"));
    EXPECT_EQ(first->titleLabel()->text(), all[0]->item.model.title);
    // The cast cuts off a fraction, so this expectation fits whole volumes only. Rounding is
    // checked with the canned lists below.
    EXPECT_EQ(first->tradedVolumeLabel()->text(), QString::number(qint64(*all[0]->item.model.tradedVolume)));
    EXPECT_EQ(first->height(), 52);
}

TEST_F(MostActive, RowsOfCannedLists)
{
    signIn();
    // In the first case 12.5, none, 12.4, 12.5 and 1234567890 are ordered by the exact volume:
    // "big", then "alpha" before "Beta" by title, then "gamma", and "delta" last. Only the text is
    // rounded, to 13, 13 and 12. In the second case 0.5 and 2.5 must show 1 and 3, where rounding
    // halves to even would give 0 and 2.
    const struct {
        const char* name;
        QJsonArray list;
        QStringList titles, ranks, volumes, companies;
    } cases[] = {
        { "volumes, ties and a warrant without volume",
          { record(1, "Beta", 12.5, "Beta Co"), record(2, "delta", QJsonValue()), record(3, "gamma", 12.4),
            record(4, "alpha", 12.5, QJsonValue::Null), record(5, "big", 1234567890.0, "Big Co") },
          { "big", "alpha", "Beta", "gamma", "delta" },
          { "1", "2", "3", "4", "5" },
          { "1234567890", "13", "13", "12", "" },
          { "Big Co", "", "Beta Co", "", "" } },
        { "half away from zero",
          { record(1, "a", 0.5), record(2, "b", 2.5) },
          { "b", "a" },
          { "1", "2" },
          { "3", "1" },
          { "", "" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With status 200 and a body, fault() serves as a canned answer. It is set for one
        // request, so each case brings its own list.
        fault("GET", kRoute, 200, 1, c.list);
        show();
        // Waits for the last expected row as well, since the loop below uses the cells without a
        // null check.
        ASSERT_TRUE(waitUntil([&] { return loaded() && cell(int(c.titles.size()) - 1) != nullptr; }));
        QStringList titles, ranks, volumes, companies;
        for (int i = 0; i < int(c.titles.size()); ++i) {
            MostActiveCell* row = cell(i);
            titles.append(row->titleLabel()->text());
            ranks.append(row->numberLabel()->text());
            volumes.append(row->tradedVolumeLabel()->text());
            companies.append(row->subTitleLabel()->text());
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(ranks, c.ranks);
        EXPECT_EQ(volumes, c.volumes);
        EXPECT_EQ(companies, c.companies);
        EXPECT_EQ(emptyView(*vc->contentView()->tableView()), nullptr);
        // Closes this case's screen. The next show() then builds a new module, which loads its own
        // list instead of keeping this one.
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(MostActive, AnEmptyListShowsNoWarrantsFoundUnderTheHeader)
{
    signIn();
    fault("GET", kRoute, 200, 1, QJsonArray());
    show();
    ASSERT_TRUE(waitUntil([&] { return loaded(); }));
    EXPECT_EQ(storage().numberOfItems(0), 0);
    QWidget* empty = emptyView(*vc->contentView()->tableView());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    // Collects the text of every label, so an additional message would fail the comparison as
    // well.
    QStringList texts;
    for (auto* label : empty->findChildren<QWidget*>()) {
        if (auto* text = qobject_cast<ui::Label*>(label)) {
            texts.append(text->text());
        }
    }
    EXPECT_EQ(texts, QStringList { QStringLiteral("No warrants found") });
    EXPECT_TRUE(waitUntil([&] { return feedRunning(); })) << "an empty list is a list";
}

TEST_F(MostActive, AListArrivingAfterTheFirstAppearanceStartsTheFeedThen)
{
    signIn();
    // The reply stays back until release(), which gives the test a steady state between the
    // request and the list.
    hold("GET", kRoute, 1);
    show();
    ASSERT_TRUE(waitUntil([&] { return requestCount() == 1; }));
    EXPECT_TRUE(indicatorShown());
    EXPECT_FALSE(feedRunning());
    release();
    ASSERT_TRUE(waitUntil([&] { return loaded(); }));
    EXPECT_TRUE(waitUntil([&] { return feedRunning(); }));
    // The ids for the feed come with the list, so they must be set by the time the feed runs.
    EXPECT_EQ(interactor().warrantsIds()->size(), 10);
    EXPECT_EQ(requestCount(), 1) << "the first show sends one request";
}

TEST_F(MostActive, AListArrivingWhileHiddenStartsNothingUntilTheNextAppearance)
{
    signIn();
    hold("GET", kRoute, 1);
    show();
    ASSERT_TRUE(waitUntil([&] { return requestCount() == 1; }));
    // Covered while the request is still open, so the list arrives at a screen that is not
    // visible.
    cover();
    release();
    ASSERT_TRUE(waitUntil([&] { return loaded(); }));
    // Gives a wrongly started feed the time to show itself; a check right after the list arrived
    // could pass too early.
    KeyWindow::settle();
    EXPECT_FALSE(feedRunning());
    uncover();
    EXPECT_TRUE(waitUntil([&] { return feedRunning(); }));
    EXPECT_EQ(requestCount(), 1);
}

TEST_F(MostActive, LeavingStopsTheFeedAndReturningStartsItWithTheSameIds)
{
    signIn();
    show();
    ASSERT_TRUE(waitUntil([&] { return loaded() && feedRunning(); }));
    // A copy, because the comparison after each return would otherwise read the same object twice.
    const QStringList ids = *interactor().warrantsIds();
    // The second round shows that a feed that was stopped and started once can be stopped and
    // started again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        cover();
        EXPECT_FALSE(feedRunning());
        uncover();
        EXPECT_TRUE(waitUntil([&] { return feedRunning(); }));
        EXPECT_EQ(*interactor().warrantsIds(), ids);
    }
    EXPECT_EQ(requestCount(), 1) << "the list is loaded once";
}

TEST_F(MostActive, ALiveVolumeRebindsItsRowOnly)
{
    signIn();
    show();
    // Waiting for the tenth cell makes sure that the table is laid out, since cell(4) is used
    // below without a null check.
    ASSERT_TRUE(waitUntil([&] { return loaded() && feedRunning() && cell(9) != nullptr; }));
    const auto all = rows();
    // The shared view model is changed in place by the feed, so the waits below can watch its
    // volume directly.
    const auto target = all[4];
    const double before = *target->item.model.tradedVolume;
    std::vector<QString> ranksBefore;
    for (const auto& row : all) {
        ranksBefore.push_back(row->item.model.id);
    }
    // Publishes again until the volume moves. A round waits 200 ms, less than the 0.3 s between
    // batches, so one batch may hold several updates for this warrant; the last one counts. The
    // check at the top avoids another publish once the change is in.
    ASSERT_TRUE(waitUntil([&] {
        if (target->item.model.tradedVolume != before) {
            return true;
        }
        publish(target->item.model.id.toInt());
        return QTest::qWaitFor([&] { return target->item.model.tradedVolume != before; }, 200);
    })) << "the warrant's volume arrives from the feed";
    EXPECT_TRUE(target->isUpdated);
    // The model changes before the label, so the text is waited for. The expected text is built
    // anew on each try, because a further update may still arrive.
    EXPECT_TRUE(waitUntil([&] {
        return cell(4)->tradedVolumeLabel()->text() == QString::number(qint64(*target->item.model.tradedVolume));
    }));
    std::vector<QString> ranksAfter;
    for (const auto& row : rows()) {
        ranksAfter.push_back(row->item.model.id);
    }
    // The new volume may belong at another rank, yet the ids must stand as before: live updates
    // never sort the list again.
    EXPECT_EQ(ranksAfter, ranksBefore) << "ranks and order never change";
}

TEST_F(MostActive, BackgroundAndForeground)
{
    signIn();
    show();
    ASSERT_TRUE(waitUntil([&] { return loaded() && feedRunning(); }));
    ui::Application::shared()->finishLaunching();
    const struct {
        const char* name;
        bool covered;
    } cases[] = { { "list on top", false }, { "under another page", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.covered) {
            cover();
        }
        // Hiding the window puts the application in the background, where the facade itself is
        // dropped and not just stopped.
        window()->hide();
        ASSERT_TRUE(waitUntil([&] { return interactor().liveUpdates().socketsFacade() == nullptr; }));
        // This is the window's show(), not the fixture's: the same module comes back to the
        // foreground with its list.
        window()->show();
        ASSERT_TRUE(waitUntil([&] { return interactor().liveUpdates().socketsFacade() != nullptr; }));
        KeyWindow::settle();
        // The facade returns in both cases, but the feed runs only if the list is on top. Under
        // another page it waits for the next appearance.
        EXPECT_EQ(feedRunning(), !c.covered);
        if (c.covered) {
            // Also leaves the list on top again, as the test began.
            uncover();
            EXPECT_TRUE(waitUntil([&] { return feedRunning(); })) << "the next appearance starts it";
        }
    }
}

TEST_F(MostActive, AFailedFirstRequestIsAskedAgainOnTheNextAppearance)
{
    signIn();
    // Only the first request fails, so the one sent by the next appearance gets the service's real
    // list.
    fault("GET", kRoute, 500, 1);
    show();
    ASSERT_TRUE(waitUntil([&] { return keyWindow->topAlert() != nullptr; })) << "the failure is shown";
    keyWindow->topAlert()->dismiss(false);
    KeyWindow::settle();
    // A failure must not be retried by itself; only a new appearance may ask again.
    EXPECT_EQ(requestCount(), 1) << "the first show sends one request";
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(loaded());
    EXPECT_FALSE(feedRunning());

    // The second reply is held, otherwise the list could arrive before the indicator is checked.
    hold("GET", kRoute, 1);
    // Covering and uncovering makes the list appear anew, and without a list that sends the
    // request again.
    cover();
    uncover();
    EXPECT_TRUE(indicatorShown());
    release();
    ASSERT_TRUE(waitUntil([&] { return loaded() && !indicatorShown(); }));
    EXPECT_TRUE(waitUntil([&] { return feedRunning(); }));
    // The failed request and the repeated one.
    EXPECT_EQ(requestCount(), 2);

    // Once a list is there, appearances ask for nothing.
    cover();
    uncover();
    // Lets a request that should not be sent show up before the count is read.
    KeyWindow::settle();
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(MostActive, ATapOpensTheWarrantsDetailsAndStopsTheFeed)
{
    signIn();
    show();
    ASSERT_TRUE(waitUntil([&] { return loaded() && feedRunning() && cell(2) != nullptr; }));
    // Read before the tap, so the title is compared with the row that was clicked.
    const QString id = rows()[2]->item.model.id;
    MostActiveCell* row = cell(2);
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    ASSERT_TRUE(waitUntil([&] { return !topTitle().isEmpty(); }));
    EXPECT_EQ(topTitle(), QStringLiteral("Warrant details: %1, nonSpecified").arg(id));
    // The details page now covers the list, which stops the feed just as cover() does.
    EXPECT_FALSE(feedRunning());
}

TEST_F(MostActive, ThePhoneButtonCallsThroughTheGate)
{
    MostActiveTelRecorder recorder;
    // Installed for the whole process, so the last line of the test takes it out again.
    TraderCallDependencies::install(std::make_shared<TraderCallDependenciesImpl>());
    signIn();
    // The number to dial is read from the stored settings: the text set here must come back
    // unchanged after "tel:".
    Keychain::shared().set(QString::fromLatin1(StoredSettings::kPhoneKey), QStringLiteral("+41440000001"));
    show();
    ASSERT_TRUE(waitUntil([&] { return loaded(); }));
    QTest::mouseClick(vc->phoneButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return recorder.dialled.size() == 1; }));
    EXPECT_EQ(recorder.dialled.at(0), QUrl(QStringLiteral("tel:+41440000001")));

    // Someone who is no subscriber gets the login first.
    StoredSettings::setAuthStatus(AuthStatus::notConfirmed);
    // The click is repeated on each try until the login is the topmost controller, so one click
    // without effect does not fail the test.
    ASSERT_TRUE(waitUntil([&] {
        QTest::mouseClick(vc->phoneButton(), Qt::LeftButton);
        KeyWindow::settle();
        return qobject_cast<AuthVC*>(keyWindowTopMostViewController()) != nullptr;
    }));
    // Still the one call from before: the gate must stop the dialling and not merely show the
    // login on top of it.
    EXPECT_EQ(recorder.dialled.size(), 1);
    // The login is closed so that it does not stay open over the list when the test ends.
    loginscreen::tapClose(qobject_cast<AuthVC*>(keyWindowTopMostViewController()));
    KeyWindow::settle();
    TraderCallDependencies::install(nullptr);
}

TEST_F(MostActive, AListArrivingAfterTheScreenClosedIsNotRead)
{
    signIn();
    QJsonArray list;
    for (int i = 0; i < 2000; ++i) {
        list.append(record(100 + i, QStringLiteral("W %1").arg(i), i));
    }
    fault("GET", kRoute, 200, 1, list);
    // The decoding thread is held, so the reply waits there while the screen closes.
    HeldDecoding held;
    // The counters run on for the whole process, so the test compares with their values before the
    // screen was shown.
    const ReplyDecoding::Counts before = ReplyDecoding::counts();
    show();
    // The screen may close only after the reply has been handed to the decoding. Closed earlier,
    // it would test a request cut short and not a reply that is waiting.
    ASSERT_TRUE(waitUntil([&] { return ReplyDecoding::counts().handedOver > before.handedOver; }));
    // A QPointer turns null when its object is destroyed, which the plain vc member cannot show.
    QPointer<MostActiveVC> closed = vc;
    window()->setRootViewController(nullptr);
    KeyWindow::settle();
    ASSERT_TRUE(waitUntil([&] { return closed.isNull(); }));
    // Released only once the controller is gone, so the decoding gets its turn with no one left to
    // take the list.
    held.release();
    ASSERT_TRUE(waitUntil([&] { return ReplyDecoding::counts().dropped > before.dropped; }));
    // The reply must be counted as dropped and not as read: its 2000 records are never decoded for
    // a closed screen.
    EXPECT_EQ(ReplyDecoding::counts().read, before.read);
}

} // namespace

#include "MostActiveTest.moc"
