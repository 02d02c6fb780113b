// A page of pairs against the local service and its feed: loading per currency, retries, the
// feed and the life cycle, taps.

#include "PairsPageFixture.h"
#include "support/QuietNetwork.h"

namespace {

using K::Pairs::ContentType;
using K::Pairs::Currency;
using testwait::waitUntil;

// Four requests are expected for three taps: the page asks for CHF by itself, then USD, EUR and
// CHF follow. CHF is tapped last because a tap on the tab already selected sends no request.
TEST_F(PairsPage, EachCurrencyIsAskedOnTheRouteOfThePage)
{
    for (const ContentType type : { ContentType::currency, ContentType::preciousMetal }) {
        SCOPED_TRACE(routeOf(type));
        show(type);
        ASSERT_TRUE(waitUntil([&] { return quotes() == QLatin1String("CHF"); }));
        EXPECT_TRUE(vc->dataLoadedOnce());
        for (const Currency currency : { Currency::usd, Currency::eur, Currency::chf }) {
            // The list is indexed by the enum's raw value, so it stands in the order CHF, USD, EUR
            // and not in the order of the taps above.
            const QString code = QStringList { "CHF", "USD", "EUR" }.at(int(currency));
            tapTab(currency);
            ASSERT_TRUE(waitUntil([&] { return quotes() == code; })) << code.toStdString();
            EXPECT_EQ(headerView()->selectedTab(), currency);
        }
        QStringList asked;
        for (const QJsonObject& request : listRequests(type)) {
            asked.append(selectedIn(request));
        }
        EXPECT_EQ(asked, QStringList({ "CHF", "USD", "EUR", "CHF" }));
        // The page is taken down before the service's record of requests is emptied, so the next
        // content type starts with a new page and a clean count.
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
    }
}

TEST_F(PairsPage, TheSelectedTabSendsNothingAnotherMarksItselfAtOnceAndTheOldRowsStay)
{
    show();
    ASSERT_TRUE(waitUntil([&] { return quotes() == QLatin1String("CHF"); }));
    tapTab(Currency::chf);
    KeyWindow::settle();
    // The one request is that of the first load; the tap on CHF added none.
    EXPECT_EQ(listRequests().size(), 1);

    // The hold is set after the first load, so the request it catches is the one for USD.
    hold("GET", "/api/CurrencyPairs", 1);
    tapTab(Currency::usd);
    KeyWindow::settle();
    EXPECT_EQ(headerView()->selectedTab(), Currency::usd) << "marked before the answer";
    // The rows are compared after the request has reached the service, so they are known to be the
    // old ones kept during a load and not rows seen before it began.
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == 2; }));
    EXPECT_EQ(quotes(), QStringLiteral("CHF")) << "the old rows stay while the answer is on its way";
    release();
    ASSERT_TRUE(waitUntil([&] { return quotes() == QLatin1String("USD"); }));
    EXPECT_EQ(headerView()->selectedTab(), Currency::usd);
}

TEST_F(PairsPage, AnAnswerForACurrencyNoLongerSelectedIsDropped)
{
    show();
    ASSERT_TRUE(waitUntil([&] { return quotes() == QLatin1String("CHF"); }));
    // Every list the service shows afterwards, one line per reload.
    QStringList shown;
    // Connected after the first list, so CHF's own load is not recorded. Checking the final rows
    // alone would miss a USD list shown briefly before EUR.
    QObject::connect(dataSource().storage().get(), &ui::MemoryStorage::updated, vc, [&] { shown.append(quotes()); });
    // Both answers wait until the second currency is chosen; they come in either order.
    hold("GET", "/api/CurrencyPairs", 2);
    // The counts include the first CHF load: 2 means USD is waiting at the service, 3 that EUR has
    // joined it. Without the first wait, EUR could be chosen before USD's request was on its way.
    tapTab(Currency::usd);
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == 2; }));
    tapTab(Currency::eur);
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == 3; }));
    release();
    ASSERT_TRUE(waitUntil([&] { return quotes() == QLatin1String("EUR"); }));
    // EUR on the page does not prove that USD's answer has come. Waiting for a quiet network lets
    // a late USD answer arrive before the check, so it cannot slip in unseen afterwards.
    ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
    EXPECT_FALSE(shown.contains(QStringLiteral("USD"))) << shown.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(headerView()->selectedTab(), Currency::eur);
}

TEST_F(PairsPage, AnOfflineFailureRetriesOnceWithTheCurrencySelectedWhenItFires)
{
    // Offline, every load fails before it reaches the service.
    NetworkReachability::setForcedConnected(false);
    show();
    // The failed first load, for CHF, is what schedules the retry; the currency changes only after
    // that, so a retry that remembered its original currency would ask for CHF.
    ASSERT_TRUE(waitUntil([&] { return live().isRetryPending(); }));
    // Another tab while the retry is pending: it fails too and adds no retry.
    presenter().currencyChanged(Currency::eur);
    KeyWindow::settle();
    EXPECT_TRUE(rows().empty());
    NetworkReachability::setForcedConnected(true);
    ASSERT_TRUE(waitUntil([&] { return !rows().empty(); }));
    EXPECT_EQ(quotes(), QStringLiteral("EUR"));
    const QList<QJsonObject> asked = listRequests();
    // The offline loads never got as far as the service, so its record holds the retry alone. A
    // second retry, added by the failed EUR load, would make this 2.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(selectedIn(asked.first()), QStringLiteral("EUR"));
    EXPECT_FALSE(live().isRetryPending());
}

TEST_F(PairsPage, AnOnlineFailureIsShownNotRetriedAndLeavesThePageEmptyUntilAnotherCurrency)
{
    // The fault is spent on one request: the first load gets the 500, and the USD load at the end
    // is answered normally.
    fault("GET", "/api/CurrencyPairs", 500, 1);
    show();
    ASSERT_TRUE(waitUntil([&] { return keyWindow->topAlert() != nullptr; })) << "the failure is shown";
    EXPECT_FALSE(live().isRetryPending());
    keyWindow->topAlert()->dismiss(false);
    KeyWindow::settle();
    // The tabs belong to the section's header, so with no section there is nothing to tap. That is
    // why the next currency is chosen through the presenter below.
    EXPECT_EQ(dataSource().storage()->numberOfSections(), 0) << "neither rows nor tabs";
    EXPECT_FALSE(feedRunning());
    EXPECT_EQ(listRequests().size(), 1);

    presenter().currencyChanged(Currency::usd);
    ASSERT_TRUE(waitUntil([&] { return quotes() == QLatin1String("USD"); }));
}

TEST_F(PairsPage, TheFeedStartsWithTheFirstListInTheFastModeAndRestartsForEveryList)
{
    hold("GET", "/api/PreciousMetals", 1);
    show(ContentType::preciousMetal);
    ASSERT_TRUE(waitUntil([&] { return listRequests(ContentType::preciousMetal).size() == 1; }));
    KeyWindow::settle();
    // The facade already exists while the list is held back, so its presence does not mean the
    // feed runs; the two are checked apart.
    ASSERT_NE(live().socketsFacade(), nullptr);
    EXPECT_FALSE(feedRunning()) << "nothing to subscribe before the first list";
    release();

    ASSERT_TRUE(waitUntil([&] { return !rows().empty() && feedRunning(); }));
    SocketsManager& manager = live().socketsFacade()->subscriber().socketManager();
    // A starting feed counts as running; its poll timer exists once the connection is made.
    ASSERT_TRUE(waitUntil([&] { return manager.pollIntervalMs() != 0; }));
    // An interval of 0 means there is no poll timer yet, hence the wait above before the mode's
    // interval is compared.
    EXPECT_EQ(manager.pollIntervalMs(), K::Socket::pollIntervalMs(K::Socket::UpdateModeType::hell));
    auto* facade = dynamic_cast<SocketsFacadeImpl*>(live().socketsFacade());
    ASSERT_NE(facade, nullptr);
    // The expected value is one second multiplied by the time scale, so the check holds whatever
    // scale the tests run at.
    EXPECT_DOUBLE_EQ(facade->productTimeoutCombiner().interval(), 1.0 * LiveListUpdates::timeScale());

    // A page hidden under another: the feed stops, and a new list starts it for its own rows.
    navigation->pushViewController(new ui::ViewController(), false);
    KeyWindow::settle();
    EXPECT_FALSE(feedRunning());
    // The hidden page is driven through the presenter, as its tabs are covered. The new list alone
    // must start the feed, because no appearance happens here.
    presenter().currencyChanged(Currency::usd);
    ASSERT_TRUE(waitUntil([&] { return quotes() == QLatin1String("USD") && feedRunning(); }));
    const auto row = rows().front();
    // The price is noted before anything is published, so a different value later shows that an
    // update reached the row of the new USD list.
    const double before = row->fields().lastTraded;
    ASSERT_TRUE(publishUntil(row->fields().id, [&] { return rows().front()->fields().lastTraded != before; }))
        << "the new rows' prices arrive";

    // Back on top: the appearance starts it; a disappearance stops it again.
    navigation->popViewController(false);
    KeyWindow::settle();
    EXPECT_TRUE(feedRunning());
    navigation->pushViewController(new ui::ViewController(), false);
    KeyWindow::settle();
    EXPECT_FALSE(feedRunning());
}

// Going to the background drops the sockets facade altogether, and coming back makes one again.
// Whether its feed then runs depends on the page being on top. Both cases use the same page, and
// the details page pushed in the second one stays there.
TEST_F(PairsPage, BackgroundAndForeground)
{
    show();
    ASSERT_TRUE(waitUntil([&] { return !rows().empty() && feedRunning(); }));
    ui::Application::shared()->finishLaunching();
    const struct {
        const char* name;
        bool detailsOnTop;
    } cases[] = { { "parent on top", false }, { "under a details page", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.detailsOnTop) {
            navigation->pushViewController(new ui::ViewController(), false);
            KeyWindow::settle();
        }
        window()->hide();
        // The wait for null matters: without it, the wait after showing the window could be met by
        // the old facade before the page had reacted.
        ASSERT_TRUE(waitUntil([&] { return live().socketsFacade() == nullptr; }));
        window()->show();
        ASSERT_TRUE(waitUntil([&] { return live().socketsFacade() != nullptr; }));
        KeyWindow::settle();
        // Under a details page the facade is back but its feed stays stopped, as nothing of the
        // page is visible.
        EXPECT_EQ(feedRunning(), !c.detailsOnTop);
    }
}

TEST_F(PairsPage, ATapOpensTheDetailsOfItsKind)
{
    const struct {
        ContentType type;
        const char* kind;
    } cases[] = { { ContentType::currency, "currencyPairInfo" }, { ContentType::preciousMetal, "preciousMetalInfo" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        show(c.type);
        ASSERT_TRUE(waitUntil([&] { return !rows().empty(); }));
        // The second row is tapped, so code that opened the first row whatever was tapped would
        // show the wrong id.
        const qint64 id = rows().at(1)->fields().id;
        QWidget* cell = nullptr;
        // A row can be in the storage before the table has made its cell. The assignment inside
        // the condition keeps the cell that was found for the click below.
        ASSERT_TRUE(waitUntil([&] {
            return (cell = vc->contentView()->tableView()->cellForRow({ 0, 1 })) && cell->isVisible();
        }));
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        ASSERT_TRUE(waitUntil([&] { return !topTitle().isEmpty(); }));
        // For a currency pair with id 7 the title would read "Product details: currencyPairInfo 7,
        // nonSpecified", which checks the kind and the id together.
        EXPECT_EQ(topTitle(),
                  QStringLiteral("Product details: %1 %2, nonSpecified").arg(QLatin1String(c.kind)).arg(id));
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

} // namespace
