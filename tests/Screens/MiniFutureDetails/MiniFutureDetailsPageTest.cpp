// The mini-future details page built through its assembly and pushed onto a navigation stack in
// the key window, against the local service and its feed (no random moves: a test publishes the
// frames it needs).

#include "Auth/LoginScreen.h"
#include "ScreenFixture.h"
#include "StockDetails/DetailPageName.h"
#include "StockDetails/FeedPublishing.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsDataProvider.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssembly.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/MiniFutureDetailsController.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/MiniFutureDetailsView.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/ParametersView.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertController.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertVC.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacade.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCell.h"
#include "Library/UI/ReusableViews/Cell/DetailsParameterCell/DetailsParameterCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/View/ItemDetailsInfoCellContainerView.h"
#include "Library/UI/ReusableViews/Cell/TradedVolumeCell/TradedVolumeCell.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/CategoryTypeView.h"
#include "Library/UI/ReusableViews/View/StrikeTypeView.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "support/Waits.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using testwait::waitUntil;

// Edits a record's JSON before the service answers with it.
using Edit = std::function<void(QJsonObject&)>;

// 200001 is a long open-end mini-future on the demo subscriber's watchlist; 200002 a short one on
// no watchlist.
const QString kWatched = QStringLiteral("200001");
const QString kUnwatched = QStringLiteral("200002");

// A subscription takes a moment to reach the publisher, and a batch comes every 3 s.
constexpr std::chrono::milliseconds kFeedDeadline = std::chrono::seconds(30);

// Each test starts with a placeholder list at the root of the stack and puts the page on top of
// it. Most helpers read `vc`, which is set by open() or by the test itself from push(), so one of
// the two has to come first.
class MiniFutureDetailsPage : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(useServiceFeed(folder));
        // With the rate at zero the figures stay where a test put them. With random moves, exact
        // comparisons such as "Closing=3.25" could be overwritten between the update and the
        // check.
        ASSERT_EQ(service_->control("POST", "/_control/feed/rate", { { "perSecond", 0 } }).status, 200);
        list = new PlaceholderVC(QStringLiteral("List"), assemblyFactory.serviceFactory()->makeErrorHandler());
        navigation = new ui::NavigationController(list);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
    }

    void TearDown() override
    {
        // The feed goes before the base fixture is torn down, the reverse of the order in SetUp().
        forgetServiceFeed();
        ScreenTest::TearDown();
    }

    // The service's next answer for the mini-future is its record as it stands, edited.
    void answerEdited(const QString& id, const Edit& edit)
    {
        const QString route = QStringLiteral("api/MiniFutures/") + id;
        // This request goes out before the prepared answer is installed, so it reads the service's
        // own record and does not use that answer up. For the same reason edits do not pile up: a
        // second call starts again from the unedited record.
        const auto reply = awaitEvent(NetworkTransport::shared()->requestWith(
            route, HTTPMethod::get, URLEncoding::methodDependent, std::nullopt, {}, true, false));
        ASSERT_TRUE(reply.value.has_value());
        QJsonObject record = reply.value->toObject();
        edit(record);
        // The transport takes the route without a leading slash, the fault needs it with one. The
        // bytes stay in a local because constData() points into them during the call below.
        const QByteArray path = ("/" + route).toUtf8();
        // The count of 1 covers a single answer, so the call has to come right before the load it
        // is meant for. Loads after that one get the service's own record again.
        fault("GET", path.constData(), 200, 1, record);
    }

    // Builds the page through its assembly and pushes it onto the stack.
    MiniFutureDetailsController* push(const QString& id)
    {
        // Returns as soon as the page is on the stack and does not wait for its record. Tests that
        // look at the loading state or at a failed load therefore use push() and not open().
        auto* page = qobject_cast<MiniFutureDetailsController*>(
            assemblyFactory.makeMiniFutureDetailsAssembly()->buildModule(id));
        EXPECT_NE(page, nullptr);
        navigation->pushViewController(page, true);
        KeyWindow::settle();
        return page;
    }
    // Opens the page and waits until the record has been shown.
    void open(const QString& id = kWatched)
    {
        // Stored before the wait, because the condition below reads `vc`. The ASSERT macros need a
        // function returning void, which is why the page is handed over in the member and not as a
        // result.
        vc = push(id);
        ASSERT_TRUE(vc);
        ASSERT_TRUE(waitUntil([&] { return vc->viewModel().has_value(); })) << "the record arrives";
        KeyWindow::settle();
    }
    void closePage()
    {
        // Popped without animation, so the list is on top again when the next case opens its page.
        // `vc` is not cleared here; the next open() or push() gives it a new value.
        navigation->popToRootViewController(false);
        KeyWindow::settle();
    }

    MiniFutureDetailsView* view() const { return vc->contentView(); }
    bool feedRunning() const
    {
        // The facade can be null, for instance once the app has gone to the background, and that
        // counts as not running.
        SocketsFacade* facade = vc->dataProvider()->liveUpdates().socketsFacade();
        return facade && facade->subscriber().socketManager().isRunning();
    }
    bool loadingShown() const
    {
        // The indicator may not have been made yet; a null one counts as not shown.
        return vc->animatedActivityIndicatorIfMade() && vc->animatedActivityIndicatorIfMade()->isVisible();
    }
    // The grid's rows as lines: the price row by its bid, the others as "Title=value".
    QStringList grid() const
    {
        QStringList lines;
        for (QWidget* row : view()->parametersView()->rows()) {
            // A row of none of these three types adds no line, so a test that expects twelve lines
            // also proves that each row is of a known type.
            if (auto* info = dynamic_cast<ItemDetailsInfoCell*>(row)) {
                lines.append(QStringLiteral("bid ") + info->bidContainerView()->priceLabel()->text());
            } else if (auto* volume = dynamic_cast<TradedVolumeCell*>(row)) {
                lines.append(volume->titleLabel()->text() + QLatin1Char('=') + volume->valueLabel()->text());
            } else if (auto* figure = dynamic_cast<DetailsParameterCell*>(row)) {
                lines.append(figure->parameterNameLabel()->text() + QLatin1Char('=') + figure->valueLabel()->text());
            }
        }
        return lines;
    }
    // The grid's rows of the given titles ("TRADED VOLUME", "Leverage", ...), in the grid's order.
    QStringList figures(const QStringList& titles) const
    {
        QStringList found;
        for (const QString& row : grid()) {
            // The whole text before the first "=" has to match, so "Distance to stop-loss-level"
            // does not also find "Stop-loss-level". The price row has no "=" and is compared as a
            // whole, which keeps it out of the result.
            if (titles.contains(row.section(QLatin1Char('='), 0, 0))) {
                found.append(row);
            }
        }
        return found;
    }
    QStringList watchlistRequests() const
    {
        QStringList found;
        for (const QJsonObject& request : requests({}, QStringLiteral("/api/WatchListItem"))) {
            // Each request becomes a line such as "POST 200002". The log holds a query value as an
            // array, of which the first entry is taken.
            found.append(request.value("method").toString() + " "
                         + request.value("query").toObject().value("id").toArray().first().toString());
        }
        return found;
    }
    // Empties the service's log, so that a later watchlistRequests() holds just what was sent
    // after this point.
    void clearRequests() { ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200); }
    static void tap(QWidget* button)
    {
        // Settling afterwards lets the window react to the click but does not wait for an answer
        // from the service. Whatever depends on an answer needs a waitUntil() of its own.
        QTest::mouseClick(button, Qt::LeftButton);
        KeyWindow::settle();
    }
    // The cast is unchecked, so it has to change together with the type of button the page puts
    // there.
    ProgressButton* watchlistButton() const { return static_cast<ProgressButton*>(vc->watchlistNavigationButton()); }

    // The alert editor presented over the page, once its rows are there.
    SetAlertVC* loadedEditor() const
    {
        // Written anew on each poll, because the editor may appear some time after the tap, for
        // example once a login is done. It comes wrapped in a navigation controller of its own,
        // whose top screen is the one wanted.
        SetAlertVC* shown = nullptr;
        const bool loaded = waitUntil([&] {
            auto* presented = qobject_cast<ui::NavigationController*>(vc->presentedViewController());
            shown = presented ? qobject_cast<SetAlertVC*>(presented->topViewController()) : nullptr;
            return shown && shown->controller()->manager()->storage()->totalNumberOfItems() > 0;
        });
        KeyWindow::settle();
        // After a timeout `shown` may still point to an editor without rows, so the caller gets
        // null and can tell that it never finished loading.
        return loaded ? shown : nullptr;
    }

    // A member and not a local of SetUp(), because the directory is deleted with the object and
    // has to last until TearDown() has let go of the feed.
    QTemporaryDir folder;
    PlaceholderVC* list = nullptr;
    ui::NavigationController* navigation = nullptr;
    MiniFutureDetailsController* vc = nullptr;
};

// A live update of a mini-future with its own closing price and leverage, without traded volume
// and distance to the stop-loss level.
ProductUpdateModel movedPrices(qint64 id, double price)
{
    // Closing price and leverage are derived from the price, so each call gives figures that can
    // be told apart. A price of 3.5 gives an ask of 3.52, a closing of 3.25 and a leverage of 7; a
    // price of 5 gives 4.75 and 10.
    ProductUpdateModel update = priceUpdate(id, price);
    update.priceBid = price;
    update.priceAsk = price + 0.02;
    update.priceSettled = price - 0.25;
    update.leverage = price * 2;
    return update;
}

} // namespace

TEST_F(MiniFutureDetailsPage, TheHeaderShowsTheNamesAndTheLongOrShortBadgeInItsPlace)
{
    const struct {
        const char* name;
        Edit edit;
        const char* badge; // nullptr: none made
    } cases[] = {
        { "a long one", [](QJsonObject& r) { r["StrikeType"] = "Long"; }, "LONG" },
        { "a short one", [](QJsonObject& r) { r["StrikeType"] = "Short"; }, "SHORT" },
        { "one without side", [](QJsonObject& r) { r.remove("StrikeType"); }, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Prepared before open(), since the page's own load has to be the request that receives
        // the edited record.
        answerEdited(kWatched, c.edit);
        open();
        EXPECT_EQ(view()->previousProductLabel()->text(), vc->viewModel()->domainModel.name.value_or(QString()));
        // A missing name becomes an empty text in the comparison above, which would then pass with
        // nothing on the screen. This line rules that out.
        EXPECT_FALSE(view()->previousProductLabel()->text().isEmpty());
        EXPECT_EQ(view()->titleLabel()->text(), vc->viewModel()->domainModel.title);
        EXPECT_TRUE(vc->title().isEmpty()) << "the bar shows no title";
        EXPECT_EQ(window()->windowTitle(), vc->viewModel()->domainModel.title) << "the desktop window's title does";

        // Frames are valid only after a layout pass, so one is forced before any position is read.
        ui::Layout::layoutIfNeeded(view());
        const QRectF band = ui::Layout::frame(view()->containerView());
        EXPECT_EQ(band, QRectF(0, 0, 375, 83));
        EXPECT_EQ(ui::Layout::frame(view()->parametersView()).top(), band.bottom());
        const QRectF title = ui::Layout::frame(view()->titleLabel());
        EXPECT_DOUBLE_EQ(title.left(), 16);
        if (!c.badge) {
            EXPECT_EQ(view()->strikeTypeViewIfMade(), nullptr);
            EXPECT_EQ(view()->categoryTypeViewIfMade(), nullptr);
            // Without badges the title runs from 16 to 359, leaving the same margin of 16 on both
            // sides.
            EXPECT_DOUBLE_EQ(title.right(), 375 - 16) << "the whole band's width";
            // Updates never bring a side.
            vc->didReceiveUpdates({ movedPrices(200001, 3) });
            EXPECT_EQ(view()->strikeTypeViewIfMade(), nullptr);
        } else {
            ASSERT_NE(view()->strikeTypeViewIfMade(), nullptr);
            EXPECT_FALSE(view()->strikeTypeViewIfMade()->isHidden());
            EXPECT_EQ(view()->strikeTypeViewIfMade()->titleLabel()->text(), QLatin1String(c.badge));
            // The badge starts at 313 and is 46 wide, so it ends at 359, 16 before the right edge.
            EXPECT_EQ(ui::Layout::frame(view()->strikeTypeViewIfMade()), QRectF(375 - 62, 43, 46, 24));
            ASSERT_NE(view()->categoryTypeViewIfMade(), nullptr);
            EXPECT_TRUE(view()->categoryTypeViewIfMade()->isHidden());
            // The category badge is hidden but still laid out: it runs from 208 to 297, which
            // leaves 16 before the side badge at 313.
            EXPECT_EQ(ui::Layout::frame(view()->categoryTypeViewIfMade()), QRectF(375 - 167, 43, 89, 24));
            // The title ends at 192, 16 before the hidden category badge. Its place stays
            // reserved, so the title does not grow into it.
            EXPECT_DOUBLE_EQ(title.right(), 375 - 183);
        }
        closePage();
    }
}

TEST_F(MiniFutureDetailsPage, TheBackButtonNamesTheScreenBelowOrSaysBack)
{
    const struct {
        const char* below;
        const char* back;
    } cases[] = { { "", "Back" }, { "Watchlist", "Watchlist" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.back);
        // Set before the push, because the button's text is read right after it. An empty title
        // stands for a screen without a name.
        list->setTitle(QLatin1String(c.below));
        vc = push(kWatched);
        ASSERT_NE(vc->backButton(), nullptr);
        EXPECT_EQ(vc->backButton()->textLabel()->text(), QLatin1String(c.back));
        tap(vc->backButton());
        // The list has to be on top again before the next case renames it and pushes another page
        // over it.
        EXPECT_TRUE(waitUntil([&] { return navigation->topViewController() == list; }));
    }
}

TEST_F(MiniFutureDetailsPage, BeforeTheRecordTheButtonsDoNothingAndBatchesAreDropped)
{
    signInOnService();
    // The held answer keeps the page in its loading state for as long as the test needs, until
    // release() lets it through.
    hold("GET", "/api/MiniFutures/200001", 1);
    vc = push(kWatched);
    ASSERT_TRUE(vc);
    EXPECT_TRUE(loadingShown());
    clearRequests();
    tap(watchlistButton());
    tap(vc->setAlertButton());
    ProductUpdateModel early = movedPrices(200001, 7);
    // A volume that is easy to recognise. Had the page kept the early batch and applied it after
    // the load, 777 would show up in the volume row below.
    early.tradedVolume = 777;
    vc->didReceiveUpdates({ early });
    EXPECT_FALSE(vc->viewModel().has_value());
    EXPECT_TRUE(view()->parametersView()->rows().isEmpty());
    EXPECT_EQ(vc->presentedViewController(), nullptr);

    release();
    ASSERT_TRUE(waitUntil([&] { return vc->viewModel().has_value(); }));
    KeyWindow::settle();
    EXPECT_FALSE(loadingShown());
    // Checked again after the load, because taps that were merely put off would send their request
    // or open the editor now.
    EXPECT_TRUE(watchlistRequests().isEmpty());
    EXPECT_EQ(vc->presentedViewController(), nullptr);
    // The grid cuts the volume to a whole number and does not round it, so the expected text goes
    // through the same integer cast.
    const QString loadedVolume = QStringLiteral("TRADED VOLUME=")
        + QString::number(qint64(vc->viewModel()->domainModel.tradedVolume.value_or(0)));
    EXPECT_EQ(figures({ "TRADED VOLUME" }), QStringList { loadedVolume }) << "the early batch left nothing";
    EXPECT_TRUE(watchlistButton()->isSelected());

    // A batch after the record: its updates in order, the last one's figures stand.
    ProductUpdateModel first = movedPrices(200001, 4);
    first.tradedVolume = 1000;
    first.distanceToStopLossLevel = 0.0612;
    ProductUpdateModel last = movedPrices(200001, 5);
    last.tradedVolume = 3000;
    last.distanceToStopLossLevel = 0.0523;
    // The middle update has neither volume nor distance and sets both to zero on the way, and the
    // last one brings them to 3000 and 5.23%. Closing is 5 - 0.25 = 4.75 and leverage 5 * 2 = 10.
    vc->didReceiveUpdates({ first, movedPrices(200001, 6), last });
    EXPECT_EQ(
        figures({ "TRADED VOLUME", "Distance to stop-loss-level", "Closing", "Leverage" }),
        QStringList({ "TRADED VOLUME=3000", "Distance to stop-loss-level=5.23%", "Closing=4.75", "Leverage=10.00" }));
    EXPECT_EQ(vc->viewModel()->tradedVolume, 3000);
    // Still twelve rows after several updates: the grid replaces its rows and does not append to
    // them.
    EXPECT_EQ(grid().size(), 12);
}

TEST_F(MiniFutureDetailsPage, LivePricesMoveTheGridButNotThePriceRowAndFollowTheAppearance)
{
    open();
    ASSERT_TRUE(waitUntil([&] { return feedRunning(); })) << "started once shown";
    const QString loadedBid = grid().first();
    const MiniFutureDomainModel loaded = vc->viewModel()->domainModel;
    // Both figures have to start above zero. Otherwise the zeros expected after the update would
    // prove nothing.
    ASSERT_NE(figures({ "TRADED VOLUME" }), QStringList { "TRADED VOLUME=0" });
    ASSERT_NE(figures({ "Distance to stop-loss-level" }), QStringList { "Distance to stop-loss-level=0.00%" });

    // The feed's update lacks traded volume and distance: both go to 0.
    const ProductUpdateModel update = movedPrices(200001, 3.5);
    const QStringList expected { "TRADED VOLUME=0", "Distance to stop-loss-level=0.00%", "Closing=3.25",
                                 "Leverage=7.00" };
    const auto shown = [&] {
        return figures({ "TRADED VOLUME", "Distance to stop-loss-level", "Closing", "Leverage" });
    };
    // Each pass publishes the update again and watches the grid for up to 500 ms, since one sent
    // before the subscription is in place may be lost. Repeating it does no harm: the figures are
    // set, not added up, so the same update gives the same rows.
    ASSERT_TRUE(waitUntil(
        [&] {
            if (shown() == expected) {
                return true;
            }
            EXPECT_EQ(publishUpdate(*service_, update), 200);
            return QTest::qWaitFor([&] { return shown() == expected; }, 500);
        },
        kFeedDeadline))
        << shown().join(QLatin1Char(',')).toStdString();
    // The update carried a bid of 3.5, so an unchanged first row shows that live bids do not reach
    // it.
    EXPECT_EQ(grid().first(), loadedBid) << "the price row shows the record as loaded";
    EXPECT_EQ(vc->viewModel()->domainModel, loaded);

    // Another screen over the page stops the prices; back on top they run again.
    auto* above = new PlaceholderVC(QStringLiteral("Above"), assemblyFactory.serviceFactory()->makeErrorHandler());
    navigation->pushViewController(above, false);
    KeyWindow::settle();
    EXPECT_FALSE(feedRunning());
    navigation->popViewController(false);
    KeyWindow::settle();
    EXPECT_TRUE(waitUntil([&] { return feedRunning(); }));

    // Covered, then the background and the foreground: the page under the other screen subscribes
    // again.
    navigation->pushViewController(
        new PlaceholderVC(QStringLiteral("Above"), assemblyFactory.serviceFactory()->makeErrorHandler()), false);
    KeyWindow::settle();
    ASSERT_FALSE(feedRunning());
    ui::Application::shared()->finishLaunching();
    window()->hide();
    // The prices had already stopped when the page was covered, so feedRunning() cannot tell that
    // the background was reached. The facade going away can, and the window is shown again only
    // after that.
    ASSERT_TRUE(waitUntil([&] { return vc->dataProvider()->liveUpdates().socketsFacade() == nullptr; }));
    window()->show();
    EXPECT_TRUE(waitUntil([&] { return feedRunning(); }));
    // Makes sure that the page was still covered when its prices started again, so returning to
    // the top was not the cause.
    EXPECT_NE(navigation->topViewController(), vc);
}

TEST_F(MiniFutureDetailsPage, TheWatchlistButtonAsksTheServiceAndChangesOnlyOnItsAnswer)
{
    signInOnService();
    open(kUnwatched);
    ProgressButton* watchlist = watchlistButton();
    ASSERT_FALSE(watchlist->isSelected());
    watchlist->setActionTimeoutDelay(0); // every tap counts
    const struct {
        const char* request;
        bool selected;
    } taps[] = { { "POST 200002", true }, { "DELETE 200002", false } };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.request);
        clearRequests();
        // A slow answer leaves time to look at the button between the tap and the reply. Without
        // it the old state might be gone before the next check.
        delay(t.selected ? "POST" : "DELETE", "/api/WatchListItem", 1000, 1);
        tap(watchlist);
        EXPECT_EQ(watchlist->isSelected(), !t.selected) << "not before the answer";
        EXPECT_FALSE(loadingShown());
        ASSERT_TRUE(waitUntil([&] { return watchlist->isSelected() == t.selected; }));
        EXPECT_EQ(watchlistRequests(), QStringList { QLatin1String(t.request) });
        // The page's own record follows the button. The data provider's copy does not, as the
        // check after the loop shows.
        EXPECT_EQ(vc->viewModel()->isInWatchList, t.selected);
        EXPECT_EQ(navigation->topViewController(), vc) << "no login on the way";
    }
    EXPECT_EQ(vc->dataProvider()->miniFuture()->isInWatchList, false) << "the record as loaded";
}

TEST_F(MiniFutureDetailsPage, FailuresShowTheErrorAndChangeNothing)
{
    signInOnService();
    // A failed load: the indicator goes, the error shows, the page stays empty.
    fault("GET", "/api/MiniFutures/200001", 500);
    vc = push(kWatched);
    ASSERT_TRUE(waitUntil([&] { return keyWindow->topAlert() != nullptr; }));
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(view()->parametersView()->rows().isEmpty());
    EXPECT_FALSE(vc->viewModel().has_value());
    // The alert has to be dismissed here. If it stayed, the wait for the second error would end at
    // once on the first one.
    tap(keyWindow->topAlert()->buttonForAction(0));
    closePage();

    // A failed watchlist request: the error shows, the button and the record keep their state.
    open(kUnwatched);
    clearRequests();
    fault("POST", "/api/WatchListItem", 500);
    tap(watchlistButton());
    ASSERT_TRUE(waitUntil([&] { return keyWindow->topAlert() != nullptr; }));
    // Exactly one entry: the failed request is not sent a second time.
    EXPECT_EQ(watchlistRequests(), QStringList { "POST 200002" });
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(watchlistButton()->isSelected());
    EXPECT_FALSE(vc->viewModel()->isInWatchList);
}

TEST_F(MiniFutureDetailsPage, ANonSubscribersWatchlistTapGoesOutButSetAlertLogsInFirst)
{
    const QString guest = QStringLiteral("guest@example.com");
    addUser(guest, "NotConfirmed");
    signInOnService(guest);
    // The account on the service and the status stored in the app are set separately, and both
    // have to say that the user is not confirmed.
    StoredSettings::setAuthStatus(AuthStatus::notConfirmed);
    open(kUnwatched);
    clearRequests();

    // The watchlist request goes out as it is; the service refuses it.
    tap(watchlistButton());
    ASSERT_TRUE(waitUntil([&] { return keyWindow->topAlert() != nullptr; }));
    EXPECT_EQ(watchlistRequests(), QStringList { "POST 200002" });
    EXPECT_FALSE(watchlistButton()->isSelected());
    // The cast gives null for any screen other than the login, so the same lookup proves here that
    // no login came up and, further down, that one did.
    EXPECT_EQ(qobject_cast<AuthVC*>(keyWindowTopMostViewController()), nullptr) << "no login for the watchlist";
    tap(keyWindow->topAlert()->buttonForAction(0));

    // The alert editor needs a subscriber: the login first, then the editor.
    tap(vc->setAlertButton());
    auto* login = qobject_cast<AuthVC*>(keyWindowTopMostViewController());
    ASSERT_NE(login, nullptr);
    loginscreen::logIn(login);
    // The button is not tapped again after the login: the editor follows by itself.
    EXPECT_NE(loadedEditor(), nullptr);
}

TEST_F(MiniFutureDetailsPage, ASavedAlertSelectsTheWatchlistButtonWithoutARequest)
{
    signInOnService();
    open(kUnwatched);
    ASSERT_FALSE(watchlistButton()->isSelected());
    clearRequests();
    tap(vc->setAlertButton());
    SetAlertVC* editor = loadedEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(vc->presentedViewController()->modalPresentationStyle(),
              ui::ViewController::ModalPresentationStyle::FullScreen);
    EXPECT_FALSE(feedRunning()) << "the editor covers the page";
    // The editor's first row. The cast gives null if that cell is missing or of another type,
    // which the check below turns into a failure.
    auto* row = dynamic_cast<SliderCell*>(editor->controller()->tableView()->cellForRow({ 0, 0 }));
    ASSERT_NE(row, nullptr);
    tap(row->selectionSwitch());
    tap(editor->checkmarkButton());
    // The editor closes by itself after the save, and the button is looked at only when it has
    // gone.
    ASSERT_TRUE(waitUntil([&] { return vc->presentedViewController() == nullptr; }));
    EXPECT_TRUE(watchlistButton()->isSelected());
    EXPECT_TRUE(vc->viewModel()->isInWatchList);
    // The button is selected although no watchlist request was sent: the saved alert alone changed
    // the page's state.
    EXPECT_TRUE(watchlistRequests().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return feedRunning(); })) << "uncovered, the prices run again";
}

TEST_F(MiniFutureDetailsPage, TheBarHoldsPhoneWatchlistAndSetAlertFromTheRightEdge)
{
    signInOnService();
    open();
    // The list counts from the right edge inwards, so entry 0 is the outermost button.
    const QList<ui::BarButtonItem> items = vc->navigationItem()->rightBarButtonItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0).customView(), vc->phoneButton());
    EXPECT_EQ(items.at(1).customView(), vc->watchlistNavigationButton());
    EXPECT_EQ(items.at(2).customView(), vc->setAlertButton());
    // Positions are mapped to the window, because coordinates relative to different parents could
    // not be compared.
    const auto left = [&](QWidget* button) { return button->mapTo(window(), QPoint()).x(); };
    EXPECT_GT(left(vc->phoneButton()), left(watchlistButton()));
    EXPECT_GT(left(watchlistButton()), left(vc->setAlertButton()));
    EXPECT_TRUE(watchlistButton()->isSelected()) << "200001 is on the demo watchlist";
    EXPECT_EQ(detailPageName(vc), QStringLiteral("Mini-future details: 200001"));
}
