/*
 * Pins down how strictly alert records, alerted products and notification payloads are decoded,
 * and how alerts are written back for saving. The tests start from a valid record and exchange one
 * member at a time; a table row names the member, its replacement and whether decoding should
 * still succeed. Forms differ by direction and record: an alert's identifiers arrive as numbers
 * but leave as text, and a notification carries even its product type as text.
 */
#include "Library/BusinessLogic/Models/Alerts/NotificationDomainModel.h"
#include "Library/BusinessLogic/Models/Alerts/ProductAlertDomainModel.h"
#include "Library/BusinessLogic/Models/Alerts/SetAlertDomainModel.h"
#include "RecordJson.h"

#include <gtest/gtest.h>

namespace {

const QByteArray alert = R"({"Id": 12, "ProductId": 345, "Criterion": "Price", "Value": 1.5})";

TEST(AlertRecordsTest, AlertIdentifiersBecomeTextAndValueDefaultsToZero)
{
    const auto decoded = decodeAs<SetAlertDomainModel>(alert);
    ASSERT_TRUE(decoded.hasValue());
    EXPECT_EQ(decoded.value(),
              (SetAlertDomainModel { QStringLiteral("12"), QStringLiteral("345"), QStringLiteral("Price"), 1.5 }));

    // Value is the lenient member: missing, null, text or a boolean, it becomes 0 and the alert
    // still decodes. Even the text "1.5" is not converted to a number.
    for (const QJsonValue& value : { removed, QJsonValue(), QJsonValue(QStringLiteral("1.5")), QJsonValue(true) }) {
        const auto withoutValue = decodeAs<SetAlertDomainModel>(
            withMember(parseJson(alert), QStringLiteral("Value"), value));
        ASSERT_TRUE(withoutValue.hasValue());
        EXPECT_EQ(withoutValue.value().value, 0);
    }
    // The remaining members are strict: an identifier sent as text or a missing member fails the
    // record. Criterion is not matched against a fixed spelling, so lowercase "price" is accepted.
    expectDecodes<SetAlertDomainModel>(parseJson(alert),
                                       {
                                           { "Id", QStringLiteral("12"), false },
                                           { "ProductId", removed, false },
                                           { "Criterion", removed, false },
                                           { "Criterion", QStringLiteral("price"), true },
                                       });
}

TEST(AlertRecordsTest, SaveBodySendsIdentifiersAsText)
{
    const QJsonArray body = SetAlertDomainModel::saveBody({
        { QStringLiteral("0"), QStringLiteral("345"), QStringLiteral("Price"), 101.25 },
        { QStringLiteral("0"), QStringLiteral("345"), QStringLiteral("Volume"), 1000 },
    });
    // Compared as parsed JSON, so the order of members does not matter but their types do: "345"
    // must be text, while 101.25 and 1000 stay numbers.
    const QJsonArray expected = parseJson(R"([{"Id": "0", "ProductId": "345", "Criterion": "Price", "Value": 101.25},
        {"Id": "0", "ProductId": "345", "Criterion": "Volume", "Value": 1000}])")
                                    .toArray();
    EXPECT_EQ(body, expected);
    // Saving no alerts gives an empty array, not a null or missing body.
    EXPECT_EQ(SetAlertDomainModel::saveBody({}), QJsonArray());
}

TEST(AlertRecordsTest, AlertedProductTypesAndEquality)
{
    const auto product = decodeAs<ProductAlertDomainModel>(
        QByteArray(R"({"ProductId": 7, "ProductName": "SMI", "ProductType": 1})"));
    ASSERT_TRUE(product.hasValue());
    EXPECT_EQ(product.value().productType, ProductAlertDomainModel::ProductType::index);
    // The accepted product types end at 1 and 9: 0 and 10, just outside, fail, as does -1. Numbers
    // sent as text are rejected for both the type and the identifier.
    expectDecodes<ProductAlertDomainModel>(parseJson(R"({"ProductId": 7, "ProductName": "SMI", "ProductType": 1})"),
                                           {
                                               { "ProductType", 0, false },
                                               { "ProductType", 10, false },
                                               { "ProductType", -1, false },
                                               { "ProductType", 9, true },
                                               { "ProductType", QStringLiteral("1"), false },
                                               { "ProductId", QStringLiteral("7"), false },
                                           });
    // Equality goes by product identifier alone: a and b differ in name and type yet are equal,
    // while a and c differ in nothing but the identifier.
    const ProductAlertDomainModel a { 7, QStringLiteral("SMI"), ProductAlertDomainModel::ProductType::index };
    const ProductAlertDomainModel b { 7, QStringLiteral("Other"), ProductAlertDomainModel::ProductType::etf };
    const ProductAlertDomainModel c { 8, QStringLiteral("SMI"), ProductAlertDomainModel::ProductType::index };
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(AlertRecordsTest, NotificationPayloads)
{
    // An empty type means that the whole payload must fail to decode, not that it decodes without
    // a type.
    struct Case {
        const char* json;
        std::optional<NotificationDomainModel::ProductType> type;
    };
    // The type is matched as exact text: "3" is a warrant, but "03", " 3" and the number 3 are
    // refused. The accepted codes have gaps, since "6" and "7" fail although "3" and "9" decode.
    // Unrelated members such as "aps" do no harm.
    for (const Case& c : std::initializer_list<Case> {
             { R"({"ProductId": "812", "ProductTypeId": "3", "aps": {"alert": "x"}})",
               NotificationDomainModel::ProductType::warrant },
             { R"({"ProductId": "77", "ProductTypeId": "0"})", NotificationDomainModel::ProductType::news },
             { R"({"ProductId": "1", "ProductTypeId": "9"})", NotificationDomainModel::ProductType::mf },
             { R"({"ProductId": "812", "ProductTypeId": "6"})", std::nullopt },
             { R"({"ProductId": "812", "ProductTypeId": "7"})", std::nullopt },
             { R"({"ProductId": "812", "ProductTypeId": "03"})", std::nullopt },
             { R"({"ProductId": "812", "ProductTypeId": " 3"})", std::nullopt },
             { R"({"ProductId": "812", "ProductTypeId": 3})", std::nullopt },
             { R"({"ProductId": 812, "ProductTypeId": "3"})", std::nullopt },
             { R"({"ProductTypeId": "3"})", std::nullopt },
         }) {
        SCOPED_TRACE(c.json);
        const auto decoded = decodeAs<NotificationDomainModel>(QByteArray(c.json));
        EXPECT_EQ(decoded.hasValue(), c.type.has_value());
        if (decoded.hasValue()) {
            // Reached just for payloads that decoded, because reading the value of a failed result
            // would not be valid.
            EXPECT_EQ(decoded.value().productType, c.type);
        }
    }
    // The opposite direction, from type to code, gives text as well, matching the form in which
    // payloads carry it.
    EXPECT_EQ(NotificationDomainModel::rawValue(NotificationDomainModel::ProductType::etf), QStringLiteral("8"));
}

} // namespace
