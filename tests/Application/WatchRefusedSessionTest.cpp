// The watch's requests against a refused session, in the launched application: those of the
// watchlist and the news fail with the forbidden error and leave the phone alone, the share lists
// bring up the login and are answered after it.
#include "LaunchFixture.h"
#include "support/QuietNetwork.h"

#include "Application/Watch/WatchKitAppHandler.h"
#include "Screens/Auth/LoginScreen.h"
#include "support/TestWatchSession.h"

namespace {

class WatchRefusedSessionTest : public LaunchFixture
{
protected:
    void SetUp() override
    {
        LaunchFixture::SetUp();
        watchSession = &session;
        launchSignedIn();
        if (HasFatalFailure()) {
            return;
        }
        // Start-up made the application's handler the delegate of a session that is supported.
        ASSERT_EQ(session.delegate(), appDelegate->appDependencies()->watchKitAppHandler());
        // The Equities tab's share lists ask the routes the watch asks: they stop once hidden, so
        // that every request counted below is the watch's.
        tabBar()->setSelectedIndex(1);
        settle();
        ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
        service_->control("DELETE", "/_control/requests");
    }

    void TearDown() override
    {
        session.joinDeliveries();
        LaunchFixture::TearDown();
    }

    AuthVC* login() const { return qobject_cast<AuthVC*>(topMost()); }

    TestWatchSession session;
};

TEST_F(WatchRefusedSessionTest, WatchlistAndNewsFailWithTheForbiddenErrorWithoutTheLogin)
{
    struct Row {
        const char* path;
        QVariantMap message;
    };
    const Row rows[] = {
        { "/api/WatchListInfo", { { "request", "watchlist" } } },
        { "/api/News", { { "request", "news" } } },
        { "/api/News/501", { { "request", "newsDetails" }, { "parameters", QVariantMap { { "id", "501" } } } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        signInAsSubscriber();
        fault("GET", row.path, 403);
        const auto delivery = session.send(row.message);
        ASSERT_TRUE(spinUntil([&delivery] { return delivery->replyCount() > 0; }));
        settle();
        const std::vector<QVariantMap> replies = delivery->replies();
        ASSERT_EQ(replies.size(), 1u);
        const QVariantMap error = replies.front().value("errorReplyKey").toMap();
        EXPECT_EQ(error.value("codeKey"), QVariant(403));
        EXPECT_EQ(error.value("descriptionKey").toString(),
                  ErrorBuilder(K::ErrorsConstant::forbidden).localizedDescription());
        EXPECT_EQ(login(), nullptr);
        EXPECT_EQ(requests(QStringLiteral("GET"), QString::fromLatin1(row.path)).size(), 1);
    }
}

TEST_F(WatchRefusedSessionTest, SharesBringUpTheLoginAndAreAnsweredAfterIt)
{
    fault("GET", "/api/Underlyings/SMI", 403);
    const auto delivery = session.send({ { "request", "smi" } });
    ASSERT_TRUE(spinUntil([this] { return login() != nullptr; }));
    EXPECT_EQ(delivery->replyCount(), 0);

    loginscreen::logIn(login());
    ASSERT_TRUE(spinUntil([&delivery] { return delivery->replyCount() > 0; }));
    ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
    settle();
    const std::vector<QVariantMap> replies = delivery->replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies.front().value("resultReplyKey").toList().isEmpty());
    // The watch's request before and after the login.
    EXPECT_EQ(requests(QStringLiteral("GET"), QStringLiteral("/api/Underlyings/SMI")).size(), 2);
}

} // namespace
