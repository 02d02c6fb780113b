/*
 * Checks how a product list item is decoded from JSON and what the two disclaimers offer as title
 * and address. The list item cases go through decodeAs, which also compares the two JSON readers
 * with each other. The disclaimer case depends on the resources linked into the test program, so
 * it accepts a present or an absent document.
 */
#include "Library/BusinessLogic/Models/Products/Disclaimer.h"
#include "Library/BusinessLogic/Models/Products/ProductListItemDomainModel.h"
#include "RecordJson.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(ProductListAndDisclaimerTest, ListItemKeepsAnIntegerIdentifier)
{
    // 17.0 counts as the integer 17, a null "Ticker" is the same as none, and the unknown "Extra"
    // is ignored.
    for (const char* json : { R"({"Id": 17})", R"({"Id": 17.0})", R"({"Id": 17, "Ticker": null, "Extra": [1]})" }) {
        SCOPED_TRACE(json);
        const auto item = decodeAs<ProductListItemDomainModel>(QByteArray(json));
        ASSERT_TRUE(item.hasValue());
        EXPECT_EQ(item.value(),
                  (ProductListItemDomainModel { 17, std::nullopt, std::nullopt, std::nullopt, std::nullopt }));
    }
}

TEST(ProductListAndDisclaimerTest, ListItemFailsOnAnyValueOfAnotherType)
{
    // Optional keys are strict here: null is accepted for "ISIN", but a number or a Boolean in
    // place of text fails the item. In the "Ticker" row the first false is the JSON value sent,
    // the second the expected outcome.
    expectDecodes<ProductListItemDomainModel>(
        parseJson(R"({"Id": 17, "Valor": "1", "ISIN": "CH1", "Ticker": "T", "Title": "X"})"),
        {
            { "Id", QStringLiteral("17"), false },
            { "Id", removed, false },
            { "Ticker", false, false },
            { "Title", 5, false },
            { "Valor", 12, false },
            { "ISIN", QJsonValue(), true },
        });
}

TEST(ProductListAndDisclaimerTest, DisclaimersHaveTheirTitlesAndFindTheirDocuments)
{
    struct Case {
        Disclaimer disclaimer;
        const char* title;
        const char* file;
    };
    for (const Case& c : { Case { Disclaimer::marketData(), "Market data", ":/documents/marketData.html" },
                           Case { Disclaimer::terms(), "Terms of use", ":/documents/terms.html" } }) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.disclaimer.title(), QString::fromLatin1(c.title));
        // A document missing from the resources leaves the address absent; a present one is used.
        if (QFileInfo::exists(QString::fromLatin1(c.file))) {
            ASSERT_TRUE(c.disclaimer.url().has_value());
            // The file path starts with a colon, so the prefix gives qrc:/documents/terms.html.
            EXPECT_EQ(c.disclaimer.url()->toString(), QStringLiteral("qrc") + QString::fromLatin1(c.file));
        } else {
            EXPECT_FALSE(c.disclaimer.url().has_value());
        }
    }
}

} // namespace
