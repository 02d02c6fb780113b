/*
 * Checks three parts of the socket code without opening a connection: the topics a subscription
 * turns into, the poll interval of each update mode, and the endpoint taken from the application's
 * configuration. The first two compare plain values. The third changes process-wide state, the
 * configuration environment variable and the loaded main bundle, so it puts both back at its end
 * for the tests that follow.
 */
#include "Library/BusinessLogic/Services/SocketsFacade/KSocket.h"
#include "Platform/Core/Bundle.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using K::Socket::SubscriptionType;

namespace {

TEST(KSocket, TopicsOfSubscriptions)
{
    struct Case {
        const char* name;
        SubscriptionType subscription;
        std::optional<QStringList> topics;
    };
    // Identifiers are padded on the left with zeros to six characters behind the prefix, so "7"
    // becomes p000007, while the seven characters of "1234567" are neither padded nor cut. An
    // empty identifier list gives an empty topic list, but none() gives no list.
    const QList<Case> cases = {
        { "short identifier padded", SubscriptionType::products({ "7" }), QStringList { "p000007" } },
        { "candles", SubscriptionType::candlesticks({ "7", "1234" }), QStringList { "kwt000007", "kwt001234" } },
        { "empty identifier", SubscriptionType::products({ "" }), QStringList { "p000000" } },
        { "six characters unchanged", SubscriptionType::products({ "123456" }), QStringList { "p123456" } },
        { "longer identifiers kept whole", SubscriptionType::products({ "1234567" }), QStringList { "p1234567" } },
        { "order kept", SubscriptionType::products({ "2", "1" }), QStringList { "p000002", "p000001" } },
        { "no identifiers", SubscriptionType::products({}), QStringList {} },
        { "all", SubscriptionType::all(), QStringList { "" } },
        { "none", SubscriptionType::none(), std::nullopt },
    };
    for (const Case& c : cases) {
        // Comparing the optionals keeps "no topics" apart from "no list": an optional holding an
        // empty list does not equal std::nullopt.
        EXPECT_EQ(c.subscription.topics(), c.topics) << c.name;
    }
}

TEST(KSocket, PollIntervals)
{
    EXPECT_EQ(K::Socket::pollIntervalMs(K::Socket::UpdateModeType::normal), 1000);
    EXPECT_EQ(K::Socket::pollIntervalMs(K::Socket::UpdateModeType::hell), 30);
}

// The endpoint of each configuration a process loads in turn (as tests that point the application
// at a service of their own do), not the first one's for ever.
TEST(KSocket, TheEndpointFollowsEachLoadOfTheMainBundle)
{
    QTemporaryDir folder;
    const struct {
        const char* name;
        const char* json;
        const char* endpoint;
    } cases[] = {
        { "one service", R"({ "socketsEndpoint": "tcp://127.0.0.1:7001" })", "tcp://127.0.0.1:7001" },
        { "the next one", R"({ "socketsEndpoint": "tcp://127.0.0.1:7002" })", "tcp://127.0.0.1:7002" },
        { "no entry", R"({ "serverBaseURL": "http://127.0.0.1:9/" })", "" },
        { "not a text", R"({ "socketsEndpoint": 7003 })", "" },
    };
    const QByteArray previous = qgetenv(Bundle::kConfigEnvironmentVariable);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.json);
        file.close();
        // The file is closed first so that its buffered text is on disk when reloadMain() reads
        // the path set here.
        qputenv(Bundle::kConfigEnvironmentVariable, file.fileName().toUtf8());
        Bundle::reloadMain();
        EXPECT_EQ(K::Socket::endpoint(), QLatin1String(c.endpoint));
        EXPECT_EQ(K::Socket::endpoint(), QLatin1String(c.endpoint)) << "the same until the next load";
    }
    if (previous.isEmpty()) {
        qunsetenv(Bundle::kConfigEnvironmentVariable);
    } else {
        qputenv(Bundle::kConfigEnvironmentVariable, previous);
    }
    // Must come after the variable is restored; otherwise the bundle would keep the last case's
    // configuration.
    Bundle::reloadMain();
}

} // namespace
