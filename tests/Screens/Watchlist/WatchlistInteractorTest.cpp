// The watchlist's interactor against the local service and its feed: loading and sorting, the
// badge, the feed's subscription, the offline retry, removal, the alert editor's product and the
// application's background and foreground.

#include "WatchlistInteractorFixture.h"

#include "Library/BusinessLogic/Services/SocketsFacade/KSocket.h"
#include "Platform/Widgets/Application.h"

namespace {

using testwait::waitUntil;

// The titles of a section, "-" for a missing one.
template<typename Records>
QStringList titles(const Records& records)
{
    // The list gets one entry per record, in the records' order, so a missing title still takes
    // its place and an expected list also checks the count.
    QStringList result;
    for (const auto& record : records) {
        // The choice is made at compile time from the member's declared type, which decltype gives
        // without the const of the loop variable. The other branch is discarded, so value_or is
        // not compiled for records whose title is a plain QString.
        if constexpr (std::is_same_v<decltype(record.title), std::optional<QString>>) {
            result.append(record.title.value_or(QStringLiteral("-")));
        } else {
            result.append(record.title);
        }
    }
    return result;
}

TEST_F(WatchlistInteractorTest, EachSectionSortsByTitleStablyAndEveryLoadClearsTheBadge)
{
    // The cryptocurrencies show that case is ignored: by plain code points "Beta" and "Zeta" would
    // stand before "alpha". The shares show stability: "Alpha" and "alpha" are equal without case
    // and keep the order of the reply. The record without a title comes first.
    const QJsonObject sorted = sections({
        { "Underlyings",
          QJsonArray { record("Underlyings", 1, QStringLiteral("beta")),
                       record("Underlyings", 2, QStringLiteral("Alpha")),
                       record("Underlyings", 3, QStringLiteral("alpha")) } },
        { "Cryptos",
          QJsonArray { record("Cryptos", 11, QStringLiteral("Zeta")), record("Cryptos", 12, QStringLiteral("alpha")),
                       record("Cryptos", 13, std::nullopt), record("Cryptos", 14, QStringLiteral("Beta")) } },
        { "Etfs",
          QJsonArray { record("Etfs", 21, QStringLiteral("Émile")), record("Etfs", 22, QStringLiteral("Zug")),
                       record("Etfs", 23, QStringLiteral("emil")) } },
    });
    const struct {
        const char* name;
        QJsonObject reply;
        QStringList shares;
        QStringList cryptos;
        QStringList etfs;
    } cases[] = {
        { "sorted sections",
          sorted,
          { "Alpha", "alpha", "beta" },
          { "-", "alpha", "Beta", "Zeta" },
          // Code points, not a collation: é comes after z.
          { "emil", "Zug", "Émile" } },
        { "nine empty sections", sections(), {}, {}, {} },
    };
    build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The badge is raised again before each load, so the zero below must come from that load
        // and not from the one before it.
        ui::Application::shared()->setApplicationIconBadgeNumber(4);
        answerWatchlist(c.reply);
        load();
        // endsWith compares the whole last event. The number is the sum of the three sections, so
        // the first case waits for "load 10" and the second for "load 0". The "load 10" left from
        // the first case does not end the second wait early.
        ASSERT_TRUE(waitUntil([&] {
            return output->events.endsWith(
                QStringLiteral("load %1").arg(c.shares.size() + c.cryptos.size() + c.etfs.size()));
        }));
        EXPECT_EQ(ui::Application::shared()->applicationIconBadgeNumber(), 0);
        const WatchlistItems& items = output->loaded.back();
        EXPECT_EQ(titles(items.underlyings), c.shares);
        EXPECT_EQ(titles(items.cryptos), c.cryptos);
        EXPECT_EQ(titles(items.etf), c.etfs);
        // The records the interactor keeps must match those it handed to the output. They are
        // compared through the identifiers that a subscription is built from.
        EXPECT_EQ(WatchlistInteractor::subscriptionIdentifiers(*interactor->watchlistItems()),
                  WatchlistInteractor::subscriptionIdentifiers(items));
    }
}

TEST_F(WatchlistInteractorTest, AReplyWithoutOneOfItsSectionsFailsWithTheMappingError)
{
    // sections() without arguments gives nine empty sections, which load without an error.
    // Removing the key is a different case: the section is absent, not empty.
    QJsonObject reply = sections();
    reply.remove("Cryptos");
    answerWatchlist(reply);
    load();
    // The events are read without a wait, so the failure has to be delivered by the time load()
    // returns.
    EXPECT_EQ(output->events, QStringList { "fail 901" });
    EXPECT_FALSE(interactor->watchlistItems().has_value());
    EXPECT_FALSE(interactor->liveUpdates().isRetryPending()) << "online, the error is only shown";
    // A load that failed leaves no watchlist to subscribe to, so neither a stop nor a run may
    // reach the socket.
    EXPECT_TRUE(socketLog.isEmpty());
}

TEST_F(WatchlistInteractorTest, EveryStartStopsTheSocketAndSubscribesTheWatchlistInSubscriptionOrder)
{
    // Real intervals: the batches come every 3 s.
    LiveListUpdates::setTimeScale(1);
    // The interactor is used before the first load here, so it is built explicitly. The tests that
    // begin with load() touch it only afterwards.
    build();
    interactor->startUpdates();
    EXPECT_TRUE(socketLog.isEmpty()) << "nothing before the first load";

    load();
    // The load event and the running feed are awaited together, since the log is compared next and
    // must already hold the run.
    ASSERT_TRUE(waitUntil([&] { return output->events.contains(QStringLiteral("load 9")) && feedRunning(); }));
    // Warrants, mini-futures, shares, ETFs, mutual funds, indices, pairs, metals, cryptocurrencies.
    const QString topics = QStringLiteral("p100001,p200001,p002001,p003001,p003101,p001001,p004001,p005001,p006001");
    // A topic is "p" and the identifier padded to six digits, so share 2001 becomes p002001. The
    // stop is logged even on this first start, ahead of the run.
    EXPECT_EQ(socketLog, (QStringList { "stop", "run " + topics }));
    SocketsManager& manager = facade()->subscriber().socketManager();
    // The interval can still read 0 at this point, so the test waits for a value before it
    // compares it.
    ASSERT_TRUE(waitUntil([&] { return manager.pollIntervalMs() != 0; }));
    EXPECT_EQ(manager.pollIntervalMs(), K::Socket::pollIntervalMs(K::Socket::UpdateModeType::hell)) << "fast mode";
    // The combiners are reached through the implementation class, and the assertion below guards
    // the dereferences that follow.
    auto* impl = dynamic_cast<SocketsFacadeImpl*>(facade());
    ASSERT_NE(impl, nullptr);
    EXPECT_DOUBLE_EQ(impl->productTimeoutCombiner().interval(), 3.0);
    EXPECT_DOUBLE_EQ(impl->candlestickTimeoutCombiner().interval(), 3.0);

    // A start while running stops the socket and subscribes again on the same facade.
    const SocketsFacade* before = facade();
    socketLog.clear();
    interactor->startUpdates();
    EXPECT_EQ(socketLog, (QStringList { "stop", "run " + topics }));
    EXPECT_EQ(facade(), before);
    EXPECT_EQ(facadesBuilt, 1);

    // Stopping stops a running socket only.
    socketLog.clear();
    // The second call finds nothing running and must add no second "stop" to the log.
    interactor->stopUpdates();
    interactor->stopUpdates();
    EXPECT_EQ(socketLog, QStringList { "stop" });
    EXPECT_FALSE(feedRunning());
}

TEST_F(WatchlistInteractorTest, LivePricesReachTheOutputWholeAndLeaveTheRecordsAlone)
{
    load();
    ASSERT_TRUE(waitUntil([&] { return feedRunning(); }));
    // The price 4321 marks this update, so the search below cannot mistake another price for it.
    ProductUpdateModel update;
    update.id = 2001;
    update.lastTraded = 4321;
    update.priceChangePct = 0.01;
    const QString topic = QStringLiteral("p002001");
    const QString body = QString::fromUtf8(QJsonDocument(update.encode()).toJson(QJsonDocument::Compact));
    // The output receives updates in batches, so the search goes through the batches received so
    // far and not just the last one.
    const auto arrived = [&] {
        for (const auto& batch : output->batches) {
            for (const ProductUpdateModel& u : batch) {
                if (u.id == 2001 && u.lastTraded == 4321) {
                    return true;
                }
            }
        }
        return false;
    };
    // Each round publishes the frame and then waits up to 200 ms for it. A frame that goes out
    // before the service has the subscription costs one round and not the test. Sending the same
    // price again does no harm, since the search needs a single match.
    ASSERT_TRUE(waitUntil([&] {
        EXPECT_EQ(
            service_->control("POST", "/_control/feed/publish", { { "frames", QJsonArray { topic, body } } }).status,
            200);
        return QTest::qWaitFor(arrived, 200);
    }));
    EXPECT_NE(interactor->watchlistItems()->underlyings.at(0).lastTraded, std::optional<double>(4321))
        << "the rows apply the prices, not the interactor";
}

TEST_F(WatchlistInteractorTest, OfflineAFailedLoadRetriesOnceAndAFailureMeanwhileAddsNoRetry)
{
    NetworkReachability::setForcedConnected(false);
    load();
    ASSERT_EQ(output->events.size(), 1);
    // Only the prefix is compared, so the test does not depend on which code an offline failure
    // carries.
    EXPECT_TRUE(output->events.at(0).startsWith(QStringLiteral("fail ")));
    EXPECT_TRUE(interactor->liveUpdates().isRetryPending());
    // A second failure while the retry is pending shows its error and adds no retry.
    load();
    EXPECT_EQ(output->events.size(), 2);
    NetworkReachability::setForcedConnected(true);
    ASSERT_TRUE(waitUntil([&] { return output->events.contains(QStringLiteral("load 9")); }));
    // Settling gives a surplus retry time to show itself before the requests are counted.
    KeyWindow::settle();
    // The two offline loads never reached the service, so the one request it has seen is the
    // retry. The three events are two failures and one load.
    EXPECT_EQ(routeRequests("GET", kWatchlistRoute).size(), 1) << "one retry";
    EXPECT_FALSE(interactor->liveUpdates().isRetryPending());
    EXPECT_EQ(output->events.size(), 3);

    // Online, a failure is only shown.
    fault("GET", kWatchlistRoute, 500);
    load();
    EXPECT_EQ(output->events.last(), QStringLiteral("fail 500"));
    EXPECT_FALSE(interactor->liveUpdates().isRetryPending());
}

TEST_F(WatchlistInteractorTest, ARemovalDropsTheProductOnlyOnceTheServiceHas)
{
    // The same identifier as a share and as a fund: both go.
    answerWatchlist(sections({
        { "Underlyings",
          QJsonArray { record("Underlyings", 2001, QStringLiteral("Share")),
                       record("Underlyings", 2002, QStringLiteral("Other")) } },
        { "Etfs", QJsonArray { record("Etfs", 2001, QStringLiteral("Fund")) } },
    }));
    load();
    ASSERT_TRUE(waitUntil([&] { return output->events.contains(QStringLiteral("load 3")); }));
    // The log is emptied so that the waits for a non-empty log below react to the removal and not
    // to the load.
    output->events.clear();

    // Refused: the error only.
    fault("DELETE", kWatchlistItemRoute, 500);
    interactor->removeItem(QStringLiteral("2001"));
    ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
    EXPECT_EQ(output->events, QStringList { "fail 500" });
    // A refused removal must leave no trace: the share stays in the list, the alert lookup still
    // finds it and no event is stored.
    EXPECT_EQ(interactor->watchlistItems()->underlyings.size(), 2u);
    EXPECT_TRUE(interactor->alertModuleType(QStringLiteral("2001")).has_value());
    EXPECT_TRUE(storedEvents().isEmpty());

    // Confirmed: the DELETE, then the local removal, the output and the event.
    output->events.clear();
    // The service's request log is cleared, so the count of DELETE requests below covers the
    // second removal alone.
    ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
    interactor->removeItem(QStringLiteral("2001"));
    // No event loop runs between the call and this check, so the answer cannot have been handled
    // yet.
    EXPECT_EQ(interactor->watchlistItems()->underlyings.size(), 2u) << "not before the service answered";
    ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
    EXPECT_EQ(output->events, QStringList { "remove 2001" });
    const QList<QJsonObject> deletes = routeRequests("DELETE", kWatchlistItemRoute);
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes.at(0).value("query").toObject().value("id").toArray().first().toString(), "2001");
    EXPECT_EQ(titles(interactor->watchlistItems()->underlyings), QStringList { "Other" });
    EXPECT_TRUE(interactor->watchlistItems()->etf.empty());
    // The lookup would fall back to the fund 2001 if only the share had gone, so an empty answer
    // confirms that both were dropped.
    EXPECT_FALSE(interactor->alertModuleType(QStringLiteral("2001")).has_value());
    EXPECT_EQ(storedEvents(),
              QStringList { QStringLiteral("2001 %1 %2")
                                .arg(int(K::Stats::EventType::removedFromWatchList))
                                .arg(int(K::Stats::SourceType::nonSpecified)) });
    // A new start shows which topics are left. It logs a stop and then a run, so the last entry is
    // the run with its topic list.
    socketLog.clear();
    interactor->startUpdates();
    EXPECT_FALSE(socketLog.last().contains(QStringLiteral("p002001")));
}

TEST_F(WatchlistInteractorTest, TheAlertLookupSearchesSharesFirstAndAnswersNothingForNoMatch)
{
    build();
    EXPECT_FALSE(interactor->alertModuleType(QStringLiteral("77")).has_value()) << "before the first load";
    // Identifier 77 stands in two sections, with the fund ahead of the share, so the share can win
    // only by the lookup's own order. The other identifiers occur once, one for each remaining
    // section.
    answerWatchlist(sections({
        { "Etfs", QJsonArray { record("Etfs", 77, QStringLiteral("Fund")) } },
        { "MutualFunds", QJsonArray { record("MutualFunds", 78, QStringLiteral("Mutual")) } },
        { "Underlyings", QJsonArray { record("Underlyings", 77, QStringLiteral("Share")) } },
        { "Warrants", QJsonArray { record("Warrants", 79, QStringLiteral("Warrant")) } },
        { "MiniFutures", QJsonArray { record("MiniFutures", 80, QStringLiteral("Mini")) } },
        { "Indexes", QJsonArray { record("Indexes", 81, QStringLiteral("Index")) } },
        { "CurrencyPairs", QJsonArray { record("CurrencyPairs", 82, QStringLiteral("Pair")) } },
        { "PreciousMetals", QJsonArray { record("PreciousMetals", 83, QStringLiteral("Gold/CHF")) } },
        { "Cryptos", QJsonArray { record("Cryptos", 84, QStringLiteral("Coin")) } },
    }));
    load();
    using Kind = K::AlertModuleType::Kind;
    const struct {
        const char* id;
        std::optional<Kind> kind;
    } cases[] = {
        { "77", Kind::underlying },    { "78", Kind::fund },   { "79", Kind::warrant },
        { "80", Kind::miniFuture },    { "81", Kind::index },  { "82", Kind::currencyPair },
        { "83", Kind::preciousMetal }, { "84", Kind::crypto }, { "85", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto type = interactor->alertModuleType(QString::fromLatin1(c.id));
        // This assertion makes the dereference of c.kind below valid: past it, both optionals are
        // set or both are empty, as for 85.
        ASSERT_EQ(type.has_value(), c.kind.has_value());
        if (type) {
            EXPECT_EQ(type->kind(), *c.kind);
            EXPECT_EQ(type->productId(), QString::fromLatin1(c.id));
        }
    }
    EXPECT_EQ(routeRequests("GET", kWatchlistRoute).size(), 1) << "the lookup loads nothing";
}

TEST_F(WatchlistInteractorTest, BackgroundDropsTheFeedAndForegroundSubscribesAgainOnlyOnTop)
{
    load();
    ASSERT_TRUE(feedRunning());
    ui::Application::shared()->finishLaunching();
    // The covered round comes first and leaves the feed stopped. The round on top therefore also
    // shows that the return to the foreground subscribes without a feed that ran before.
    const struct {
        const char* name;
        bool onTop;
    } cases[] = { { "covered", false }, { "on top", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        output->onTop = c.onTop;
        // The count is taken anew in each round, so the check below means one new facade per
        // return to the foreground.
        const int facades = facadesBuilt;
        window()->hide();
        ASSERT_TRUE(waitUntil([&] { return facade() == nullptr; }));
        socketLog.clear();
        interactor->startUpdates();
        EXPECT_TRUE(socketLog.isEmpty()) << "no facade in the background";
        window()->show();
        ASSERT_TRUE(waitUntil([&] { return facade() != nullptr; }));
        // An unwanted subscription of the covered screen gets time to appear before the feed's
        // state is checked.
        KeyWindow::settle();
        EXPECT_EQ(facadesBuilt, facades + 1);
        EXPECT_EQ(feedRunning(), c.onTop);
        // The single request is the load at the start of the test, and it stays the only one
        // through both rounds.
        EXPECT_EQ(routeRequests("GET", kWatchlistRoute).size(), 1) << "the watchlist is not reloaded";
    }
}

} // namespace
