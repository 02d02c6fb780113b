/*
 * Checks the order in which products are listed and the stored setting that chooses between the
 * two orders. Small shares are built with share, sorted in place, and compared by their
 * identifiers alone. The sort takes its order as an argument, so the table does not touch the
 * stored setting; only the second test reads and writes it, through the shared UserDefaults.
 */
#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Platform/Core/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

// Sets just what the cases vary: the identifier to recognise a share by, and the two values it is
// sorted on. The change is a fraction, so 0.01 stands for 1 %.
UnderlyingDomainModel share(const char* id, const QString& title, double change)
{
    UnderlyingDomainModel model;
    model.id = QString::fromLatin1(id);
    model.title = title;
    model.priceChangePct = change;
    return model;
}

QStringList ids(const std::vector<UnderlyingDomainModel>& shares)
{
    QStringList result;
    for (const auto& s : shares) {
        result.append(s.id);
    }
    return result;
}

TEST(ProductSorting, OrdersByTheRule)
{
    // By title, case is ignored and code points decide: U+00E9 comes after z, U+007A. By change,
    // percentages are compared at two decimals: 0.01234 and 0.01226 both become 1.23, so Basel
    // precedes Zurich. 0.01225 becomes 1.23 and goes before 1.22, while -0.01225 becomes -1.23 and
    // goes after -1.22. Rows with equal keys expect the input order, so the sort has to be stable.
    const struct {
        const char* name;
        std::vector<UnderlyingDomainModel> input;
        bool byChange;
        QStringList expected;
    } cases[] = {
        { "title, lowercased without locale",
          { share("1", QStringLiteral("beta"), 0), share("2", QStringLiteral("Alpha"), 0),
            share("3", QStringLiteral("alpine"), 0) },
          false,
          { "2", "3", "1" } },
        { "titles equal but for case keep their order",
          { share("1", QStringLiteral("ABB"), 0), share("2", QStringLiteral("abb"), 0),
            share("3", QStringLiteral("Abb"), 0) },
          false,
          { "1", "2", "3" } },
        { "code points, not collation: an accented letter after z",
          { share("1", QStringLiteral("\u00e9cole"), 0), share("2", QStringLiteral("zeta"), 0) },
          false,
          { "2", "1" } },
        { "composed and decomposed forms are the same title",
          { share("1", QStringLiteral("e\u0301cole"), 0), share("2", QStringLiteral("\u00e9cole"), 0),
            share("3", QStringLiteral("zeta"), 0) },
          false,
          { "3", "1", "2" } },
        { "larger change first",
          { share("1", QStringLiteral("a"), -0.01), share("2", QStringLiteral("b"), 0.02),
            share("3", QStringLiteral("c"), 0) },
          true,
          { "2", "3", "1" } },
        { "1.234 % and 1.226 % round alike and go by title",
          { share("1", QStringLiteral("Zurich"), 0.01234), share("2", QStringLiteral("Basel"), 0.01226) },
          true,
          { "2", "1" } },
        { "half away from zero: 1.225 % beats 1.22 %, -1.225 % trails -1.22 %",
          { share("1", QStringLiteral("a"), 0.0122), share("2", QStringLiteral("b"), 0.01225),
            share("3", QStringLiteral("c"), -0.01225), share("4", QStringLiteral("d"), -0.0122) },
          true,
          { "2", "1", "4", "3" } },
        { "equal changes, titles equal but for case keep their order",
          { share("1", QStringLiteral("ubs"), 0.01), share("2", QStringLiteral("UBS"), 0.01) },
          true,
          { "1", "2" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is const and the sort reorders its argument, so a copy is sorted.
        auto shares = c.input;
        ProductSorting::sort(shares, c.byChange);
        EXPECT_EQ(ids(shares), c.expected);
    }
}

TEST(ProductSorting, OnlyTwoMeansByChange)
{
    const QString key = QString::fromLatin1(ProductSorting::kSortingTypeKey);
    // The setting outlives a single check, so a value left from before would spoil the test of the
    // unset key, which has to mean by title.
    UserDefaults::standard().remove(key);
    EXPECT_FALSE(ProductSorting::isByPriceChange());
    for (int value : { 0, 1, 3 }) {
        UserDefaults::standard().setInteger(key, value);
        EXPECT_FALSE(ProductSorting::isByPriceChange()) << value;
    }
    UserDefaults::standard().setInteger(key, 2);
    EXPECT_TRUE(ProductSorting::isByPriceChange());
    // Leaves the key unset again, so later tests in the same process do not start out sorted by
    // change.
    UserDefaults::standard().remove(key);
}

} // namespace
