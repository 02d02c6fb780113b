#include "Library/BusinessLogic/Services/SocketsFacade/KSocket.h"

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
        EXPECT_EQ(c.subscription.topics(), c.topics) << c.name;
    }
}

TEST(KSocket, PollIntervals)
{
    EXPECT_EQ(K::Socket::pollIntervalMs(K::Socket::UpdateModeType::normal), 1000);
    EXPECT_EQ(K::Socket::pollIntervalMs(K::Socket::UpdateModeType::hell), 30);
}

} // namespace
