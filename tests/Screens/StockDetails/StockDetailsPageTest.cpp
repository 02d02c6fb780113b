// The product detail page built through its assembly and pushed onto a navigation stack in the
// key window, against the local service and its feed (no random moves: a test publishes the
// updates it needs).

#include "Auth/LoginScreen.h"
#include "DetailsPage/DetailsPageFixture.h"
#include "StockDetails/DetailPageName.h"
#include "StockDetails/FeedPublishing.h"

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleInput.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceVC.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceView.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertController.h"
#include "Controllers/MainWorkflow/SetAlert/UserInterface/View/View/SetAlertVC.h"
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/Interactor/StockDetailsInteractor.h"
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/StockDetailsPresenter.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsWireframe.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsBarView.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsVC.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsView.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleInput.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacade.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCell.h"
#include "Library/UI/ReusableViews/Cell/ItemDetailsInfoCell/ItemDetailsInfoCell.h"
#include "Library/UI/ReusableViews/Pager/PagerButtonsView.h"
#include "Library/UI/ReusableViews/Pager/PagerButtonsViewButton.h"
#include "Library/UI/ReusableViews/Pager/PagerCollectionController.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/MetalTypeView.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/Switch.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "support/Waits.h"

#include <QJsonArray>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testwait::waitUntil;
using ModuleType = K::StockDetails::ModuleType;
using K::Stats::SourceType;

// Works a whole product page from the outside: each test prepares the service, opens or pushes a
// page for one module type, then compares what the page shows with the record and the requests
// sent. The page under test lives in vc, and the helpers reach its product, pager, title and
// prices through it, so vc must point at the right page before they are called. Service edits,
// held answers and sign-in come before the page is opened, since the record is fetched as soon as
// the page is up. Arrivals are asynchronous, so results are polled with waitUntil.
class StockDetailsPage : public DetailsPageTest<StockDetailsVC, StockDetailsPresenter, StockDetailsInteractor>
{
protected:
    // The route of a module type's record.
    static QString route(const ModuleType& type)
    {
        // Funds and underlyings have a trailing slash, the other four kinds do not:
        // underlyingInfo("2001") gives "/api/Underlying/2001/", indexInfo("1001") gives
        // "/api/Index/1001". The switch has no default label, so a compiler can warn when a new
        // kind is added without its route.
        switch (type.kind) {
        case ModuleType::Kind::fundInfo: return "/api/Fund/" + type.id + "/";
        case ModuleType::Kind::underlyingInfo: return "/api/Underlying/" + type.id + "/";
        case ModuleType::Kind::indexInfo: return "/api/Index/" + type.id;
        case ModuleType::Kind::currencyPairInfo: return "/api/CurrencyPair/" + type.id;
        case ModuleType::Kind::preciousMetalInfo: return "/api/PreciousMetal/" + type.id;
        case ModuleType::Kind::cryptoInfo: return "/api/Crypto/" + type.id;
        }
        // Reached only when the kind matches no case above; the route is then a null string.
        return {};
    }

    // The service's next answer for the record is the record as it stands, edited.
    void answerEdited(const ModuleType& type, const Edit& edit) { DetailsPageTest::answerEdited(route(type), edit); }

    // Builds the page through its assembly and pushes it onto the stack.
    StockDetailsVC* push(const std::optional<ModuleType>& type, SourceType source = SourceType::nonSpecified)
    {
        // Returns without waiting for the record, so a caller can look at the page while its
        // request is still held.
        return DetailsPageTest::push(assemblyFactory.makeStockDetailsAssembly()->buildModule(type, source));
    }
    // Opens the page and waits until the record has been shown.
    void open(const ModuleType& type, SourceType source = SourceType::nonSpecified)
    {
        // Set before the wait below, because product() goes through vc to find the interactor.
        vc = push(type, source);
        // The ASSERT macros return from the enclosing function, which must therefore be void. That
        // is why open() hands the page over in vc instead of returning it.
        ASSERT_TRUE(vc);
        ASSERT_TRUE(waitUntil([&] { return product().has_value(); })) << "the record arrives";
        // The wait ends the moment the interactor holds the record, which can be before the page
        // has caught up, so events are settled before the caller reads any view.
        KeyWindow::settle();
    }

    // Empty until the record arrives. It is a reference to the interactor's own state, so calling
    // it again inside a polling lambda sees the newest value.
    const std::optional<StockDetailsInteractor::Product>& product() const { return interactor()->product(); }
    QStringList pagerTitles() const
    {
        QStringList titles;
        // Reads the labels the user sees, in button order, so comparing the result with a list
        // checks the order of the pages as well as their names.
        for (PagerButtonsViewButton* button : vc->contentView()->pagerView()->buttonsView()->buttons()) {
            titles.append(button->textLabel()->text());
        }
        return titles;
    }
    QString shownTitle() const { return vc->contentView()->titleLabel()->text(); }
    // Whether the performance page asked for a series of the product.
    bool seriesRequested(const QString& id) const
    {
        // Only the start of the path is compared, so whatever follows the id is accepted. The ids
        // used here all have four digits, so none is the beginning of another. Call
        // clearRequests() before opening the page, or a request left by an earlier page for the
        // same id counts too.
        for (const QJsonObject& request : requests(QStringLiteral("GET"))) {
            if (request.value("path").toString().startsWith("/api/PerformanceSeries/" + id)) {
                return true;
            }
        }
        return false;
    }
    // QPixmap has no comparison by content, so both are converted to QImage, whose operator==
    // compares the pictures themselves.
    static bool same(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }
    // Status 200 only says that the service took the update. It reaches the page later, so callers
    // wait for the price afterwards.
    void publish(const ProductUpdateModel& update) { EXPECT_EQ(publishUpdate(*service_, update), 200); }
    // The performance page's price, as its summary row shows it.
    QString shownPrice() const
    {
        // Each step tolerates absence: value(0) on an empty list is null, and so is a cast to the
        // wrong type. The result is then an empty string, which lets a polling test try again
        // instead of crashing.
        auto* performance = qobject_cast<PerformanceVC*>(vc->pages().value(0));
        auto* info = performance
            ? dynamic_cast<ItemDetailsInfoCell*>(performance->contentView()->tableView()->cellForRow({ 0, 0 }))
            : nullptr;
        return info ? info->lastTradedLabel()->text() : QString();
    }
    double recordPrice() const
    {
        // The optional is dereferenced, so the record must have arrived first. A product of
        // another kind, or a share without a last price, gives 0, so tests wait for prices other
        // than 0.
        const auto* share = std::get_if<UnderlyingDomainModel>(&*product());
        return share ? share->lastTraded.value_or(0) : 0;
    }
};

} // namespace

// Runs one table row after another through the same window. The rows show where the title comes
// from: a fund uses its name and falls back to its title, an index shows its title even when it
// has a name. For a cryptocurrency the name decides about the bar and the title is separate, so
// "DOGE/USD" as name loses the bar while the page is still called "Bitcoin".
TEST_F(StockDetailsPage, EachKindShowsItsPagesTitleBadgeAndBar)
{
    // An empty edit leaves the record as the service has it; an empty badge or bar means that the
    // view must not exist at all. The pages are listed in pager order, Performance first.
    const struct {
        const char* name;
        ModuleType type;
        Edit edit;
        QStringList pages;
        QString title;
        QString badge; // the metal's name, when a badge shows
        QString bar;   // the currency's name, when a bar shows
    } cases[] = {
        { "a fund with a name",
          ModuleType::fundInfo("3101"),
          [](QJsonObject& r) { r.insert("Name", "Fund by its name"); },
          { "Performance" },
          "Fund by its name",
          {},
          {} },
        { "a fund without one",
          ModuleType::fundInfo("3101"),
          [](QJsonObject& r) {
              // Both fields are changed so that the expected text can only come from the title:
              // with the name gone, "Fund by its title" must appear.
              r.remove("Name");
              r.insert("Title", "Fund by its title");
          },
          { "Performance" },
          "Fund by its title",
          {},
          {} },
        { "a share",
          ModuleType::underlyingInfo("2001"),
          [](QJsonObject& r) { r.insert("Name", "Share AG"); },
          { "Performance", "Warrants", "Mini Futures" },
          "Share AG",
          {},
          {} },
        { "an index with a name",
          ModuleType::indexInfo("1001"),
          [](QJsonObject& r) {
              // Name and title differ on purpose. If the page preferred the name, "Not shown"
              // would turn up and fail the row.
              r.insert("Name", "Not shown");
              r.insert("Title", "Index title");
          },
          { "Performance", "Warrants", "Mini Futures" },
          "Index title",
          {},
          {} },
        { "a currency pair", ModuleType::currencyPairInfo("4001"), {}, { "Performance" }, "EUR/CHF", {}, {} },
        { "gold", ModuleType::preciousMetalInfo("5001"), {}, { "Performance" }, "XAU/CHF", "GOLD", {} },
        { "silver", ModuleType::preciousMetalInfo("5002"), {}, { "Performance" }, "XAG/CHF", "SILVER", {} },
        { "platinum", ModuleType::preciousMetalInfo("5003"), {}, { "Performance" }, "XPT/CHF", "PLATINUM", {} },
        { "palladium", ModuleType::preciousMetalInfo("5004"), {}, { "Performance" }, "XPD/CHF", "PALLADIUM", {} },
        { "an unknown metal",
          ModuleType::preciousMetalInfo("5001"),
          [](QJsonObject& r) { r.insert("Title", "XRH/CHF"); },
          { "Performance" },
          "XRH/CHF",
          {},
          {} },
        { "bitcoin", ModuleType::cryptoInfo("6001"), {}, { "Performance" }, "Bitcoin", {}, "BITCOIN" },
        { "an unknown ticker",
          ModuleType::cryptoInfo("6001"),
          [](QJsonObject& r) { r.insert("Name", "DOGE/USD"); },
          { "Performance" },
          "Bitcoin",
          {},
          {} },
        { "a cryptocurrency without a name",
          ModuleType::cryptoInfo("6001"),
          [](QJsonObject& r) { r.remove("Name"); },
          { "Performance" },
          "Bitcoin",
          {},
          {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit has to be in place before open(), which triggers the fetch it applies to.
        if (c.edit) {
            answerEdited(c.type, c.edit);
        }
        // Ids 3101, 5001 and 6001 occur in several rows. Without clearing, the series request of
        // an earlier row would satisfy the check at the end of this one.
        clearRequests();
        open(c.type);
        EXPECT_EQ(pagerTitles(), c.pages);
        EXPECT_EQ(vc->pages().size(), c.pages.size());
        // Equal counts do not prove that the pager holds these pages, so the first item's
        // container is compared with the first page's own view.
        EXPECT_EQ(vc->contentView()->pagerView()->controller()->items().front().containerView,
                  vc->pages().front()->view());
        EXPECT_EQ(shownTitle(), c.title);
        EXPECT_EQ(window()->windowTitle(), c.title) << "the desktop window names the page on top";
        EXPECT_FALSE(loadingShown());

        // This accessor reports the badge without creating it, so null really means that no metal
        // was recognised. "XRH/CHF" still appears as the title but gets no badge.
        MetalTypeView* badge = vc->contentView()->metalTypeViewIfMade();
        EXPECT_EQ(badge != nullptr, !c.badge.isEmpty()) << "the badge is made only for a known metal";
        if (badge) {
            EXPECT_EQ(badge->name()->text(), c.badge);
            EXPECT_TRUE(badge->isVisible());
        }
        // The bar carries its own text: for bitcoin it reads "BITCOIN" while the page title stays
        // "Bitcoin".
        StockDetailsBarView* bar = vc->contentView()->detailsBarViewIfMade();
        EXPECT_EQ(bar != nullptr, !c.bar.isEmpty()) << "the bar is made only for a known ticker";
        if (bar) {
            EXPECT_EQ(bar->titleLabel()->text(), c.bar);
            EXPECT_FALSE(bar->iconImageView()->pixmap().isNull());
            EXPECT_TRUE(bar->isVisible());
        }
        // The performance page asks for the product's series.
        EXPECT_TRUE(waitUntil([&] { return seriesRequested(c.type.id); }));
        // Back to the root before the next row, so each page is pushed onto the same stack. The
        // window title returning to "List" shows that it follows the page on top in both
        // directions.
        navigation->popToRootViewController(false);
        KeyWindow::settle();
        EXPECT_EQ(window()->windowTitle(), QStringLiteral("List"));
    }
}

// The record does arrive here, so open() succeeds, but without a title the page treats it as
// nothing to show: no title, no bar, no series request, and dataLoadedOnce() stays false although
// product() has a value.
TEST_F(StockDetailsPage, ACryptocurrencyWithoutTitleStopsTurningAndShowsNothing)
{
    const ModuleType type = ModuleType::cryptoInfo("6001");
    answerEdited(type, [](QJsonObject& r) { r.remove("Title"); });
    clearRequests();
    open(type);
    // open() only waits for the record, and the indicator may stop a little later, so that is
    // waited for separately.
    ASSERT_TRUE(waitUntil([&] { return !loadingShown(); }));
    EXPECT_EQ(shownTitle(), QString());
    EXPECT_EQ(vc->contentView()->detailsBarViewIfMade(), nullptr);
    EXPECT_FALSE(vc->dataLoadedOnce());
    // An absent request proves something only after pending events have had a chance to send it.
    KeyWindow::settle();
    EXPECT_FALSE(seriesRequested(QStringLiteral("6001"))) << "the performance page stays empty";
}

TEST_F(StockDetailsPage, APageWithoutProductShowsNoPagesAndNoIndicator)
{
    clearRequests();
    // Uses push() because open() waits for a record, and without a module type none would come.
    vc = push(std::nullopt);
    ASSERT_TRUE(vc);
    EXPECT_TRUE(vc->pages().isEmpty());
    EXPECT_TRUE(pagerTitles().isEmpty());
    EXPECT_FALSE(loadingShown());
    // Gives a wrongly started request time to show up before the list is found empty.
    KeyWindow::settle();
    EXPECT_TRUE(requests("GET").isEmpty());
}

TEST_F(StockDetailsPage, TheBarHoldsBackThenPhoneWatchlistAndSetAlertFromTheRightEdge)
{
    open(ModuleType::underlyingInfo("2002"));
    EXPECT_EQ(vc->navigationItem()->leftBarButtonItems().size(), 1) << "the back button";
    expectPhoneWatchlistAndSetAlertFromTheRightEdge();
    // All three buttons must have the same fixed size, whatever image they carry.
    for (ProgressButton* button : { vc->phoneButton(), vc->watchlistNavigationButton(), vc->setAlertButton() }) {
        EXPECT_EQ(button->size(), QSize(44, 44));
    }
    EXPECT_TRUE(same(vc->setAlertButton()->image(ui::Button::State::normal),
                     navigationBarImage(NavigationBarButtonType::setAlert)));
    EXPECT_TRUE(same(vc->setAlertButton()->image(ui::Button::State::highlighted),
                     navigationBarSelectedImage(NavigationBarButtonType::setAlert)));

    // The watchlist button: unselected and pressed show its normal image, selected its selected
    // image, also while pressed.
    ProgressButton* watchlist = vc->watchlistNavigationButton();
    const QPixmap normal = navigationBarImage(NavigationBarButtonType::watchlist);
    const QPixmap selected = navigationBarSelectedImage(NavigationBarButtonType::watchlist);
    EXPECT_FALSE(watchlist->isSelected()) << "2002 is not on the watchlist";
    EXPECT_TRUE(same(watchlist->currentImage(), normal));
    // A press without a release keeps the button in its pressed state, so currentImage() can be
    // read during the touch.
    QTest::mousePress(watchlist, Qt::LeftButton);
    EXPECT_TRUE(same(watchlist->currentImage(), normal));
    QTest::mouseRelease(watchlist, Qt::LeftButton, {}, QPoint(-5, -5)); // released outside: no tap
    // Selected directly and not through a tap, so only the choice of image is tested, with no
    // login or watchlist request involved.
    watchlist->setSelected(true);
    EXPECT_TRUE(same(watchlist->currentImage(), selected));
    QTest::mousePress(watchlist, Qt::LeftButton);
    EXPECT_TRUE(same(watchlist->currentImage(), selected));
    QTest::mouseRelease(watchlist, Qt::LeftButton, {}, QPoint(-5, -5));
}

TEST_F(StockDetailsPage, ALongTitleShrinksToFitTheStrip)
{
    const ModuleType type = ModuleType::underlyingInfo("2001");
    answerEdited(type, [](QJsonObject& r) {
        r.insert("Name", "Vereinigte Alpenländische Präzisionswerkzeug- und Maschinenbau Holding AG");
    });
    open(type);
    ui::Label* title = vc->contentView()->titleLabel();
    // The frame is only meaningful after layout, and the width read from it is used by every check
    // below.
    ui::Layout::layoutIfNeeded(vc->contentView());
    const qreal width = ui::Layout::frame(title).width();
    // The label is 32 narrower than the strip: a strip 390 wide leaves 358 for the title.
    EXPECT_DOUBLE_EQ(width, ui::Layout::frame(vc->contentView()->containerView()).width() - 32);
    // The three checks belong together. A scale below 1 proves that the text shrank, one line that
    // it did not wrap, and the last that shrinking was enough to avoid cutting it off.
    EXPECT_LT(title->appliedFontScale(), 1.0);
    EXPECT_EQ(title->lineCount(width), 1);
    EXPECT_FALSE(title->isTruncated(width));
}

TEST_F(StockDetailsPage, ASubscribersWatchlistTapSendsTheRequestAndFollowsTheFlag)
{
    signInOnService();
    open(ModuleType::underlyingInfo("2002"));
    // The shared helper does the tapping and calls back with the state it expects, so the
    // interactor's flag is compared along with the button.
    expectWatchlistAddThenRemove([&](bool selected) { EXPECT_EQ(interactor()->isInWatchList(), selected); });
}

TEST_F(StockDetailsPage, WithoutAWatchlistFlagATapSendsNothingAndShowsNoIndicator)
{
    signInOnService();
    const ModuleType type = ModuleType::underlyingInfo("2002");
    // Without this field the page cannot tell whether to add or remove, and the tap must do
    // nothing.
    answerEdited(type, [](QJsonObject& r) { r.remove("IsInWatchList"); });
    open(type);
    EXPECT_FALSE(vc->watchlistNavigationButton()->isSelected());
    clearRequests();
    tap(vc->watchlistNavigationButton());
    // Checked straight after the tap, before events are settled, so an indicator that appears only
    // briefly is not missed.
    EXPECT_FALSE(loadingShown());
    KeyWindow::settle();
    EXPECT_TRUE(watchlistRequests().isEmpty());
}

// Nobody is signed in, so the tap is answered with the login and the toggle waits behind it. After
// logging in, the button becomes selected without a second tap.
TEST_F(StockDetailsPage, ANonSubscribersWatchlistTapLogsInFirstThenTheToggleRuns)
{
    open(ModuleType::underlyingInfo("2002"));
    clearRequests();
    tap(vc->watchlistNavigationButton());
    auto* login = qobject_cast<AuthVC*>(keyWindowTopMostViewController());
    ASSERT_NE(login, nullptr) << "the login comes first";
    EXPECT_TRUE(watchlistRequests().isEmpty());
    EXPECT_TRUE(feedRunning()) << "the login's sheet leaves the page shown";
    loginscreen::logIn(login);
    ASSERT_TRUE(waitUntil([&] { return vc->watchlistNavigationButton()->isSelected(); }));
    // Exactly one POST: the postponed toggle runs once, and it adds.
    EXPECT_EQ(watchlistRequests(), QStringList { "POST" });
}

TEST_F(StockDetailsPage, ANonSubscribersSetAlertTapLogsInFirstThenTheEditorOpens)
{
    open(ModuleType::underlyingInfo("2002"));
    tap(vc->setAlertButton());
    auto* login = qobject_cast<AuthVC*>(keyWindowTopMostViewController());
    ASSERT_NE(login, nullptr) << "the login comes first";
    // The editor must not be opened behind the login already; it may appear only once the login
    // has succeeded.
    EXPECT_EQ(editor(), nullptr);
    loginscreen::logIn(login);
    ASSERT_NE(loadedEditor(), nullptr) << "the editor opens after the login, without a second tap";
}

TEST_F(StockDetailsPage, SetAlertOpensTheEditorOnceLoadedAndItsSaveSelectsTheWatchlistButton)
{
    signInOnService();
    // Before the load: nothing.
    hold("GET", "/api/Underlying/2002/", 1);
    // open() cannot be used, since it would wait for the very record that is being held back.
    vc = push(ModuleType::underlyingInfo("2002"));
    ASSERT_FALSE(product().has_value());
    tap(vc->setAlertButton());
    EXPECT_EQ(vc->presentedViewController(), nullptr);
    release();
    ASSERT_TRUE(waitUntil([&] { return product().has_value(); }));
    KeyWindow::settle();
    vc->setAlertButton()->setActionTimeoutDelay(0); // every tap counts

    // Deleting in the editor leaves the button alone.
    tap(vc->setAlertButton());
    auto* presented = qobject_cast<ui::NavigationController*>(vc->presentedViewController());
    ASSERT_NE(presented, nullptr) << "the editor in its own navigation controller";
    EXPECT_EQ(presented->modalPresentationStyle(), ui::ViewController::ModalPresentationStyle::FullScreen);
    SetAlertVC* alertEditor = loadedEditor();
    ASSERT_NE(alertEditor, nullptr);
    EXPECT_FALSE(feedRunning()) << "the editor covers the page";
    // No alert is switched on, so the checkmark leads to the question whether to delete instead of
    // a plain save.
    tap(alertEditor->checkmarkButton());
    ASSERT_TRUE(waitUntil([&] { return keyWindow->topAlert() != nullptr; })) << "nothing chosen: delete?";
    // Action 1 goes through with the deletion, after which the editor closes by itself.
    tap(keyWindow->topAlert()->buttonForAction(1));
    // The editor must be gone before the next tap on the page, and the button's state is final
    // only then.
    ASSERT_TRUE(waitUntil([&] { return vc->presentedViewController() == nullptr; }));
    EXPECT_FALSE(vc->watchlistNavigationButton()->isSelected());

    // Saving selects it, without a watchlist request.
    clearRequests();
    tap(vc->setAlertButton());
    // Fetched again because the second tap presents a new editor; the pointer from the first round
    // must not be used any more.
    alertEditor = loadedEditor();
    ASSERT_NE(alertEditor, nullptr);
    // Switching on the first row gives the checkmark something to save, so this time no question
    // comes up.
    auto* row = dynamic_cast<SliderCell*>(alertEditor->controller()->tableView()->cellForRow({ 0, 0 }));
    ASSERT_NE(row, nullptr);
    tap(row->selectionSwitch());
    tap(alertEditor->checkmarkButton());
    ASSERT_TRUE(waitUntil([&] { return vc->presentedViewController() == nullptr; }));
    EXPECT_TRUE(vc->watchlistNavigationButton()->isSelected());
    EXPECT_EQ(interactor()->isInWatchList(), true);
    EXPECT_TRUE(watchlistRequests().isEmpty());
    // Saving the alert put 2002 on the service's watchlist. It is taken off again because other
    // tests expect 2002 to start out unselected.
    ASSERT_TRUE(awaitEvent(assemblyFactory.serviceFactory()->makeWatchlistContentService()->removeFromWatchlist(
                               QStringLiteral("2002")))
                    .value);
}

TEST_F(StockDetailsPage, TheFeedRunsWhileThePageShowsAndComesBackAfterTheBackground)
{
    signInOnService();
    open(ModuleType::underlyingInfo("2001"));
    ASSERT_TRUE(waitUntil([&] { return feedRunning(); })) << "started on appearance";

    // Covered by the editor: stopped; uncovered: running again.
    tap(vc->setAlertButton());
    ASSERT_NE(loadedEditor(), nullptr);
    // The editor is presented full screen and stops the feed, unlike the login sheet, which leaves
    // it running.
    EXPECT_FALSE(feedRunning());
    vc->dismiss(false);
    KeyWindow::settle();
    ASSERT_TRUE(waitUntil([&] { return feedRunning(); }));

    // Background and foreground on top: a new facade that runs.
    ui::Application::shared()->finishLaunching();
    // Kept only to be compared with the later facade. It is not dereferenced, because the
    // interactor lets go of this one in the background.
    SocketsFacade* before = interactor()->liveUpdates().socketsFacade();
    window()->hide();
    // The facade must be seen to disappear before the window returns; otherwise the wait for a
    // running feed could be met by the old one.
    ASSERT_TRUE(waitUntil([&] { return interactor()->liveUpdates().socketsFacade() == nullptr; }));
    window()->show();
    ASSERT_TRUE(waitUntil([&] { return feedRunning(); }));
    EXPECT_NE(interactor()->liveUpdates().socketsFacade(), before);

    // Left: stopped.
    navigation->popToRootViewController(false);
    KeyWindow::settle();
}

TEST_F(StockDetailsPage, EveryUpdateOfABatchReachesThePerformancePageInOrder)
{
    open(ModuleType::underlyingInfo("2001"));
    ASSERT_TRUE(waitUntil([&] {
        // An update published in an earlier round may arrive between two rounds; then there is no
        // need to publish again.
        if (recordPrice() == 100) {
            return true;
        }
        publish(priceUpdate(2001, 100));
        // An update sent before the page's subscription is in place may never reach it, so the
        // price 100 is published again about every 200 ms until the record shows it. From then on
        // the feed is known to be connected, and the updates below need no repeating.
        return QTest::qWaitFor([&] { return recordPrice() == 100; }, 200);
    }));
    // The record changes first and the page follows, so each has its own wait. Comparing only the
    // start leaves room for text after the number.
    ASSERT_TRUE(waitUntil([&] { return shownPrice().startsWith(QStringLiteral("100.00")); }));
    // Three at once, as a rule in one batch: the page ends on the newest.
    for (double price : { 101.0, 102.0, 103.0 }) {
        // No waiting between the three, so that they can arrive together.
        publish(priceUpdate(2001, price));
    }
    // The order shows in the last value: applied out of order, the record would come to rest on
    // 101 or 102, and this wait would run out.
    ASSERT_TRUE(waitUntil([&] { return recordPrice() == 103; }));
    ASSERT_TRUE(waitUntil([&] { return shownPrice().startsWith(QStringLiteral("103.00")); }));
}

// The list pages are built for every kind, even where the pager does not show them, so their
// inputs can be checked on each. Their module types are the same throughout and only the product
// id differs.
TEST_F(StockDetailsPage, ListPagesGetTheIdOfSharesFundsAndIndicesOnlyAndOpeningsAreIndependent)
{
    const struct {
        ModuleType type;
        bool getsId;
    } cases[] = {
        { ModuleType::fundInfo("3101"), true },           { ModuleType::underlyingInfo("2001"), true },
        { ModuleType::indexInfo("1001"), true },          { ModuleType::currencyPairInfo("4001"), false },
        { ModuleType::preciousMetalInfo("5001"), false }, { ModuleType::cryptoInfo("6001"), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.id.toStdString());
        // The ids are handed over while the module is built, so there is no need to wait for a
        // record.
        vc = push(c.type);
        const StockDetailsWireframe& wireframe = *presenter()->wireframe();
        EXPECT_EQ(wireframe.warrantsModule().input->moduleType(), K::Warrants::ModuleType::productWarrants);
        EXPECT_EQ(wireframe.miniFutureModule().input->moduleType(), K::MiniFutures::ModuleType::underlying);
        // Using an optional keeps "no id given" apart from an empty id: 2001 is passed on, while
        // the currency pair 4001 must give nullopt.
        const std::optional<QString> id = c.getsId ? std::optional<QString>(c.type.id) : std::nullopt;
        EXPECT_EQ(wireframe.warrantsModule().input->productId(), id);
        EXPECT_EQ(wireframe.miniFutureModule().input->productId(), id);
        navigation->popToRootViewController(false);
        KeyWindow::settle();
    }

    // The same product twice: two modules that share nothing.
    StockDetailsVC* first = push(ModuleType::underlyingInfo("2001"));
    StockDetailsVC* second = push(ModuleType::underlyingInfo("2001"));
    ASSERT_TRUE(first && second);
    // presenter() and interactor() answer for the page in vc, so it is pointed at each page in
    // turn to collect both sets.
    vc = first;
    const auto firstPresenter = presenter();
    const auto firstInteractor = interactor();
    vc = second;
    EXPECT_NE(presenter(), firstPresenter);
    EXPECT_NE(interactor(), firstInteractor);
    EXPECT_NE(presenter()->wireframe(), firstPresenter->wireframe());
    EXPECT_NE(interactor()->liveUpdates().socketsFacade(), firstInteractor->liveUpdates().socketsFacade());
    EXPECT_NE(presenter()->wireframe()->performanceModule().viewController,
              firstPresenter->wireframe()->performanceModule().viewController);
    // product() belongs to the second page here. Waiting for both shows that the first still loads
    // its record while covered by the second.
    ASSERT_TRUE(waitUntil([&] { return product().has_value() && firstInteractor->product().has_value(); }));
}

TEST_F(StockDetailsPage, TheStripAndThePagerFollowNewSafeAreaInsets)
{
    open(ModuleType::fundInfo("3101"));
    // Without the bar the page's top reaches into the window's top inset.
    navigation->setNavigationBarHidden(true, false);
    KeyWindow::settle();
    StockDetailsView* view = vc->contentView();
    // QMargins takes left, top, right, bottom, so the second entry is 44 at the top and 34 at the
    // bottom. The last one is smaller again, which shows that the layout also moves back and does
    // not only grow.
    for (const QMargins& insets : { QMargins(0, 0, 0, 0), QMargins(0, 44, 0, 34), QMargins(0, 20, 0, 0) }) {
        SCOPED_TRACE(insets.top());
        window()->setSafeAreaInsets(insets);
        KeyWindow::settle();
        ui::Layout::layoutIfNeeded(view);
        // The page's own insets are read back first, so a failure tells whether the inset did not
        // arrive or the layout ignored it.
        const QMargins shown = vc->safeAreaInsets();
        EXPECT_EQ(shown.top(), insets.top());
        const QRectF strip = ui::Layout::frame(view->containerView());
        const QRectF pager = ui::Layout::frame(view->pagerView());
        EXPECT_DOUBLE_EQ(strip.top(), shown.top());
        EXPECT_DOUBLE_EQ(strip.height(), StockDetailsView::kStripHeight);
        EXPECT_DOUBLE_EQ(strip.width(), view->width());
        // The pager fills what the strip leaves. With 44 and 34, the strip starts at 44, the pager
        // begins kStripHeight below that and ends 34 above the bottom of the view.
        EXPECT_DOUBLE_EQ(pager.top(), strip.bottom());
        EXPECT_DOUBLE_EQ(pager.bottom(), view->height() - shown.bottom());
    }
}
