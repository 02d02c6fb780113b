// The promotion service against the local service.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Services/Common/ReplyDecoding.h"
#include "Library/BusinessLogic/Services/Promotion/PromotionContentServiceImpl.h"
#include "support/Waits.h"

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace {

class PromotionContentServiceTest : public SubscriberServiceTest
{
protected:
    PromotionContentServiceImpl service { std::make_shared<PromotionTransportService>(), mapper() };
};

TEST_F(PromotionContentServiceTest, LoadsTheCurrentPromotion)
{
    // The outer value says that the call succeeded, the inner optional whether there is a
    // promotion.
    const StreamEvent<std::optional<PromotionDomainModel>> promotion = awaitEvent(service.loadPromotion());
    ASSERT_TRUE(promotion.value) << errorCode(promotion);
    EXPECT_TRUE(promotion.value->has_value());
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/Promotion");
}

TEST_F(PromotionContentServiceTest, AReplyThatIsNoPromotionGivesNone)
{
    // Sets the button text of the service's promotion to null. The status is asserted because
    // otherwise the check below would run against an unchanged promotion. The result must be a
    // success without a promotion, not an error.
    ASSERT_EQ(service_->control("POST", "/_control/promotion", { { "ButtonText", QJsonValue::Null } }).status, 200);
    const StreamEvent<std::optional<PromotionDomainModel>> withoutButton = awaitEvent(service.loadPromotion());
    ASSERT_TRUE(withoutButton.value) << errorCode(withoutButton);
    EXPECT_FALSE(withoutButton.value->has_value());

    // An empty object and an empty string are no promotion either, and both must count as "none"
    // rather than as a failure.
    for (const QJsonValue& body : { QJsonValue(QJsonObject()), QJsonValue(QStringLiteral("")) }) {
        answerNext("GET", "/api/Promotion", body);
        const StreamEvent<std::optional<PromotionDomainModel>> empty = awaitEvent(service.loadPromotion());
        ASSERT_TRUE(empty.value) << errorCode(empty);
        EXPECT_FALSE(empty.value->has_value());
    }
}

// The reply is read on the decoding thread, as the lists are (a 16 MB promotion held the window
// for 3 s): while that thread is busy, the promotion waits for it.
TEST_F(PromotionContentServiceTest, TheReplyIsReadOffTheMainThread)
{
    // Shared with the task by value, so the flag stays alive as long as the task may still read
    // it, even if the test has already returned.
    auto released = std::make_shared<std::atomic<bool>>(false);
    // Keeps the decoding thread busy until the flag is set, so that no reply can be decoded in the
    // meantime.
    ReplyDecoding::async([released] {
        while (!released->load()) {
            std::this_thread::yield();
        }
    });
    // Taken after the blocking task is submitted, so that the one further handover awaited below
    // is the promotion's.
    const ReplyDecoding::Counts before = ReplyDecoding::counts();
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // promotion.
    std::optional<std::optional<PromotionDomainModel>> delivered;
    service.loadPromotion().subscribe(
        [&delivered](const std::optional<PromotionDomainModel>& promotion) { delivered = promotion; });
    const bool handedOver = testwait::waitUntil(
        [&before] { return ReplyDecoding::counts().handedOver == before.handedOver + 1; });
    // Up to the release nothing may leave the test, or the decoding thread would spin forever.
    // That is why this is an EXPECT and the result of the wait is only asserted after the flag is
    // set.
    EXPECT_FALSE(delivered.has_value());
    released->store(true);
    ASSERT_TRUE(handedOver);
    ASSERT_TRUE(testwait::waitUntil([&delivered] { return delivered.has_value(); }));
    EXPECT_TRUE(delivered->has_value());
}

TEST_F(PromotionContentServiceTest, TransportErrorsStayErrors)
{
    // A server error must not be mistaken for "no promotion", which would arrive as a success.
    fault("GET", "/api/Promotion", 500);
    EXPECT_EQ(errorCode(awaitEvent(service.loadPromotion())), 500);
}

} // namespace
