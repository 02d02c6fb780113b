// The promotion service against the local service.
#include "Services/Common/ContentServiceTest.h"

#include "Library/BusinessLogic/Services/Promotion/PromotionContentServiceImpl.h"

namespace {

class PromotionContentServiceTest : public SubscriberServiceTest
{
protected:
    PromotionContentServiceImpl service { std::make_shared<PromotionTransportService>(), mapper() };
};

TEST_F(PromotionContentServiceTest, LoadsTheCurrentPromotion)
{
    const StreamEvent<std::optional<PromotionDomainModel>> promotion = awaitEvent(service.loadPromotion());
    ASSERT_TRUE(promotion.value) << errorCode(promotion);
    EXPECT_TRUE(promotion.value->has_value());
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/Promotion");
}

TEST_F(PromotionContentServiceTest, AReplyThatIsNoPromotionGivesNone)
{
    ASSERT_EQ(service_->control("POST", "/_control/promotion", { { "ButtonText", QJsonValue::Null } }).status, 200);
    const StreamEvent<std::optional<PromotionDomainModel>> withoutButton = awaitEvent(service.loadPromotion());
    ASSERT_TRUE(withoutButton.value) << errorCode(withoutButton);
    EXPECT_FALSE(withoutButton.value->has_value());

    for (const QJsonValue& body : { QJsonValue(QJsonObject()), QJsonValue(QStringLiteral("")) }) {
        answerNext("GET", "/api/Promotion", body);
        const StreamEvent<std::optional<PromotionDomainModel>> empty = awaitEvent(service.loadPromotion());
        ASSERT_TRUE(empty.value) << errorCode(empty);
        EXPECT_FALSE(empty.value->has_value());
    }
}

TEST_F(PromotionContentServiceTest, TransportErrorsStayErrors)
{
    fault("GET", "/api/Promotion", 500);
    EXPECT_EQ(errorCode(awaitEvent(service.loadPromotion())), 500);
}

} // namespace
