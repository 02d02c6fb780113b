// A product list sorted off the main thread shows in the order the setting asks for when it
// comes back: the order it was sorted in, or, when the setting changed meanwhile, the other order
// with its ties as they stand in the reply.

#include "Library/BusinessLogic/Services/Common/SortedProducts.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

using testwait::waitUntil;

struct Row {
    QString id;
    QString title;
    double priceChangePct = 0;
};

QStringList ids(const std::vector<Row>& rows)
{
    QStringList result;
    for (const Row& row : rows) {
        result.append(row.id);
    }
    return result;
}

TEST(SortedProducts, TheRowsComeInTheOrderAskedForOnArrivalWithTheReplysTies)
{
    // Titles "A"/"a" and "b"/"B" tie by title; 1 and 5, 2 and 4 tie by the rounded change.
    const std::vector<Row> reply {
        { "1", "b", 0.02 }, { "2", "A", 0.01 }, { "3", "a", 0.03 }, { "4", "c", 0.010004 }, { "5", "B", 0.02 }
    };
    const QStringList byTitle { "2", "3", "1", "5", "4" };
    const QStringList byChange { "3", "1", "5", "2", "4" };
    const struct {
        const char* name;
        bool sortedByChange;
        bool shownByChange;
        QStringList expected;
    } cases[] = {
        { "by title, unchanged", false, false, byTitle },
        { "by change, unchanged", true, true, byChange },
        { "by title, then the setting asks for change", false, true, byChange },
        { "by change, then the setting asks for title", true, false, byTitle },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<SortedProducts<Row>> sorted;
        SortedProducts<Row>::sort(reply, c.sortedByChange).subscribe([&sorted](SortedProducts<Row> value) {
            sorted.emplace(std::move(value));
        });
        ASSERT_TRUE(waitUntil([&] { return sorted.has_value(); }));
        EXPECT_EQ(ids(std::move(*sorted).rows(c.shownByChange)), c.expected);
    }
}

} // namespace
