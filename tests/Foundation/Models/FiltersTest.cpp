/*
 * Pins the filter records for warrants and mini futures: how saved filters decode, how they
 * encode, and what they become as request parameters, titles and header text. The two kinds differ
 * on purpose, the warrants filter dropping what it cannot read while the mini futures filter
 * fails. Most tests fill a record, call one output method and compare the whole result, so an
 * extra or missing entry fails as well. Range records and the paging state, which changes with the
 * pages loaded, are checked at the end.
 */
#include "Library/BusinessLogic/Models/Encoding/JsonObjectWriter.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/FilterRangesDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterRangesDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/Pagination.h"
#include "Library/Extensions/BrandFont.h"
#include "RecordJson.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using WarrantKey = K::ApiRoutes::Warrants::Filter;
using MiniKey = K::ApiRoutes::MiniFutures::Filter;

// Works for any record with an encode(JsonObjectWriter&) method.
template<typename Record>
QByteArray encoded(const Record& record)
{
    JsonObjectWriter writer;
    record.encode(writer);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that has to return the bytes.
    EXPECT_FALSE(writer.error().has_value());
    return writer.bytes();
}

// The filter with every criterion set.
FilterDomainModel fullFilter()
{
    // The odd values show the rounding in the tests that use them: 1800000000.9 and 99999.99 lose
    // their fraction as parameters but keep it when encoded. topOnly is false to prove that a set
    // false is not taken for an unset field.
    FilterDomainModel filter;
    filter.productFilterModel = ProductFilterModel { QStringLiteral("123"), QStringLiteral("ABB") };
    filter.strikeType = K::StrikeType::call;
    filter.maturityStart = 1700000000;
    filter.maturityEnd = 1800000000.9;
    filter.minPrice = 100;
    filter.maxPrice = 250.5;
    filter.tradedVolume = 99999.99;
    filter.topOnly = false;
    filter.categories = std::vector { K::CategoryType::range };
    return filter;
}

TEST(FiltersTest, SavedWarrantsFilterDecodesLeniently)
{
    // The unknown category 9 is skipped, while the order and the repeated 1 are kept: [3, 1, 9, 1]
    // becomes range, warrants, warrants.
    const auto filter = decodeAs<FilterDomainModel>(
        QByteArray(R"({"ContractOption": "Call", "Categories": [3, 1, 9, 1]})"));
    ASSERT_TRUE(filter.hasValue());
    FilterDomainModel expected;
    expected.strikeType = K::StrikeType::call;
    expected.categories = std::vector { K::CategoryType::range, K::CategoryType::warrants, K::CategoryType::warrants };
    EXPECT_EQ(filter.value(), expected);

    struct Case {
        const char* json;
        FilterDomainModel expected;
    };
    // A present but empty list, which is not equal to a filter whose categories are unset.
    FilterDomainModel emptyCategories;
    emptyCategories.categories = std::vector<K::CategoryType>();
    // Two kinds of bad entry are treated differently. An unknown whole number is only left out, so
    // [7] gives an empty list, but an entry that is no whole number, such as "2" or 2.5, makes the
    // entire list absent, including the valid 1 before it.
    for (const Case& c : {
             Case { R"({"Categories": [7]})", emptyCategories },
             Case { R"({"Categories": []})", emptyCategories },
             Case { R"({"Categories": "1"})", FilterDomainModel() },
             Case { R"({"Categories": [1, "2"]})", FilterDomainModel() },
             Case { R"({"Categories": [1, 2.5]})", FilterDomainModel() },
             Case { R"({"ContractOption": "Long"})", FilterDomainModel() },
             Case { R"({"TopOnly": "yes", "MaturityStartDate": "soon", "StrikePriceMin": null})", FilterDomainModel() },
             Case { R"({})", FilterDomainModel() },
         }) {
        SCOPED_TRACE(c.json);
        const auto decoded = decodeAs<FilterDomainModel>(QByteArray(c.json));
        // Fatal, because value() on the next line needs a decoded record.
        ASSERT_TRUE(decoded.hasValue());
        EXPECT_EQ(decoded.value(), c.expected);
    }
    // Leniency covers the members only; JSON that is not an object still fails.
    EXPECT_FALSE(decodeAs<FilterDomainModel>(QByteArray("[]")).hasValue());
}

TEST(FiltersTest, SavedMiniFuturesFilterDecodesStrictly)
{
    // Unlike the warrants filter, which ignores bad members, this one fails as a whole when a
    // member is present but unreadable.
    const auto filter = decodeAs<MiniFuturesFilterDomainModel>(
        QByteArray(R"({"ContractOption": "Long", "TopOnly": true})"));
    ASSERT_TRUE(filter.hasValue());
    EXPECT_EQ(filter.value().strikeType, MiniFutureDomainModel::StrikeType::long_);
    EXPECT_EQ(filter.value().topOnly, true);
    // "Call" is an option of the warrants filter and is unknown here, so a filter saved for one
    // kind does not pass for the other.
    for (const char* failing :
         { R"({"ContractOption": "Call"})", R"({"TopOnly": "yes"})", R"({"StrikePriceMin": "1"})" }) {
        SCOPED_TRACE(failing);
        EXPECT_FALSE(decodeAs<MiniFuturesFilterDomainModel>(QByteArray(failing)).hasValue());
    }
    // Null counts as an unset option, not as an unknown one.
    EXPECT_TRUE(decodeAs<MiniFuturesFilterDomainModel>(QByteArray(R"({"ContractOption": null})")).hasValue());
}

TEST(FiltersTest, FiltersEncodeThePresentFieldsInTheirOrder)
{
    FilterDomainModel filter = fullFilter();
    // The product is set in the filter but has no key in the output, so it does not survive
    // saving. Numbers keep their value, so 100 has no decimal and 1800000000.9 is not cut, unlike
    // in the request parameters.
    EXPECT_EQ(encoded(filter).toStdString(),
              std::string(R"({"ContractOption":"Call","StrikePriceMin":100,"StrikePriceMax":250.5,)"
                          R"("MaturityStartDate":1700000000,"MaturityEndDate":1800000000.9,)"
                          R"("TradedVolumeMin":99999.99,"TopOnly":false,"Categories":[3]})"));
    EXPECT_EQ(encoded(FilterDomainModel()), QByteArray("{}"));

    MiniFuturesFilterDomainModel mini;
    // The volume is assigned before the price but written after it: the order belongs to the
    // encoder, not to the assignments.
    mini.strikeType = MiniFutureDomainModel::StrikeType::short_;
    mini.tradedVolume = 10;
    mini.minPrice = 1.25;
    EXPECT_EQ(encoded(mini), QByteArray(R"({"ContractOption":"Short","StrikePriceMin":1.25,"TradedVolumeMin":10})"));
}

TEST(FiltersTest, WarrantsFilterParameters)
{
    // Apart from the categories, which are sent as an array of numbers, the parameters are texts,
    // even the boolean. Dates and volume are cut to whole numbers, 99999.99 to "99999", while
    // prices keep a decimal, 100 to "100.0". Only the id of the product is sent, not its title.
    const std::map<WarrantKey, QJsonValue> expected {
        { WarrantKey::productId, QStringLiteral("123") },
        { WarrantKey::contractOption, QStringLiteral("Call") },
        { WarrantKey::maturityStartDate, QStringLiteral("1700000000") },
        { WarrantKey::maturityEndDate, QStringLiteral("1800000000") },
        { WarrantKey::strikePriceMin, QStringLiteral("100.0") },
        { WarrantKey::strikePriceMax, QStringLiteral("250.5") },
        { WarrantKey::tradedVolume, QStringLiteral("99999") },
        { WarrantKey::topOnly, QStringLiteral("false") },
        { WarrantKey::categories, QJsonArray { 3 } },
    };
    EXPECT_EQ(fullFilter().parameters(), expected);
    EXPECT_TRUE(FilterDomainModel().parameters().empty());

    FilterDomainModel emptyList;
    emptyList.categories = std::vector<K::CategoryType>();
    // An empty list is still sent, as an empty array; only unset categories leave the parameter
    // out.
    EXPECT_EQ(emptyList.parameters(), (std::map<WarrantKey, QJsonValue> { { WarrantKey::categories, QJsonArray() } }));
}

TEST(FiltersTest, NumberParametersTruncateAndKeepADecimal)
{
    struct Case {
        double value;
        std::optional<QString> asInteger;
        std::optional<QString> asDecimal;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Whole numbers are cut towards zero, so -0.5 gives "0" without a sign and -1234.9 gives
    // "-1234". The limit is 2^63, about 9.223e18: 9.2e18 fits, 9.3e18 does not, and -2^63 itself
    // is still allowed. A value that cannot be written leaves its parameter out, so 9.3e18
    // vanishes as a date but remains as a price.
    for (const Case& c : {
             Case { 1234.9, QStringLiteral("1234"), QStringLiteral("1234.9") },
             Case { 500.0, QStringLiteral("500"), QStringLiteral("500.0") },
             Case { -0.5, QStringLiteral("0"), QStringLiteral("-0.5") },
             Case { -1234.9, QStringLiteral("-1234"), QStringLiteral("-1234.9") },
             Case { 12.5, QStringLiteral("12"), QStringLiteral("12.5") },
             Case { 0.25, QStringLiteral("0"), QStringLiteral("0.25") },
             Case { 9.2e18, QStringLiteral("9200000000000000000"), QStringLiteral("9.2e+18") },
             Case { 9.3e18, std::nullopt, QStringLiteral("9.3e+18") }, // beyond 64 signed bits
             Case { -9223372036854775808.0, QStringLiteral("-9223372036854775808"),
                    QStringLiteral("-9.223372036854776e+18") },
             Case { nan, std::nullopt, std::nullopt },
             Case { infinity, std::nullopt, std::nullopt },
         }) {
        SCOPED_TRACE(c.value);
        FilterDomainModel filter;
        // One value goes into two fields of each filter: dates and volumes take the whole-number
        // path, prices the decimal one. Both filters have to agree on the text.
        filter.maturityStart = c.value;
        filter.minPrice = c.value;
        MiniFuturesFilterDomainModel mini;
        mini.tradedVolume = c.value;
        mini.maxPrice = c.value;
        const auto warrantParameters = filter.parameters();
        const auto miniParameters = mini.parameters();
        // Turns a missing parameter into nullopt, so that a parameter left out is not mistaken for
        // one sent with an empty text.
        auto textOf = [](const auto& parameters, auto key) -> std::optional<QString> {
            const auto found = parameters.find(key);
            return found == parameters.end() ? std::nullopt : std::optional<QString>(found->second.toString());
        };
        EXPECT_EQ(textOf(warrantParameters, WarrantKey::maturityStartDate), c.asInteger);
        EXPECT_EQ(textOf(miniParameters, MiniKey::minTradeVolume), c.asInteger);
        EXPECT_EQ(textOf(warrantParameters, WarrantKey::strikePriceMin), c.asDecimal);
        EXPECT_EQ(textOf(miniParameters, MiniKey::strikePriceMax), c.asDecimal);
    }
}

TEST(FiltersTest, MiniFuturesFilterParameters)
{
    MiniFuturesFilterDomainModel mini;
    // An empty title does not keep the product id from being sent.
    mini.productFilterModel = ProductFilterModel { QStringLiteral("55"), QString() };
    mini.strikeType = MiniFutureDomainModel::StrikeType::long_;
    mini.maturityEnd = 1800000000.5;
    mini.topOnly = true;
    const std::map<MiniKey, QJsonValue> expected {
        { MiniKey::productId, QStringLiteral("55") },
        { MiniKey::contractOption, QStringLiteral("Long") },
        { MiniKey::maturityEndDate, QStringLiteral("1800000000") },
        { MiniKey::topOnly, QStringLiteral("true") },
    };
    EXPECT_EQ(mini.parameters(), expected);
}

TEST(FiltersTest, TitlesFollowTheCriteriaThatAreSet)
{
    FilterDomainModel filter = fullFilter();
    // Six titles come from eight criteria and the product: the two dates share one title, the two
    // prices another, and topOnly has none.
    EXPECT_EQ(filter.filterTitles(),
              (QStringList { "ABB", "Call", "Maturity", "Strike Price", "Category", "Min. Traded volume" }));
    EXPECT_EQ(filter.filterSummary(),
              QStringLiteral("ABB, Call, Maturity, Strike Price, Category, Min. Traded volume"));

    // One bound alone adds no title but is still sent; an empty product title adds none either.
    FilterDomainModel partial;
    partial.maturityStart = 1700000000;
    partial.minPrice = 1;
    // An empty category list gives no title either, though it is sent as a parameter.
    partial.categories = std::vector<K::CategoryType>();
    partial.topOnly = true;
    partial.productFilterModel = ProductFilterModel { QStringLiteral("9"), QString() };
    EXPECT_TRUE(partial.filterTitles().isEmpty());
    EXPECT_EQ(partial.parameters().count(WarrantKey::maturityStartDate), 1u);
    EXPECT_EQ(partial.parameters().at(WarrantKey::productId), QJsonValue(QStringLiteral("9")));

    MiniFuturesFilterDomainModel mini;
    mini.strikeType = MiniFutureDomainModel::StrikeType::short_;
    // The volume has a single bound, so it earns its title alone, unlike a date or price range.
    mini.tradedVolume = 5;
    EXPECT_EQ(mini.filterSummary(), QStringLiteral("Short, Min. Traded volume"));
}

TEST(FiltersTest, HeaderShowsAllCriteriaOnlyAtTheFullCount)
{
    const QColor prefixColor(0x4c, 0x4c, 0x4c);
    const QColor textColor(0x14, 0x1e, 0x55);
    FilterDomainModel full = fullFilter();
    FilterDomainModel five = fullFilter();
    // Without the volume, five titles remain, one fewer than the full filter.
    five.tradedVolume.reset();
    struct Case {
        ui::AttributedString header;
        QString text;
        std::vector<QColor> colors;
    };
    const QString fiveTitles = QStringLiteral("ABB, Call, Maturity, Strike Price, Category");
    // The flag moves the count at which the header says "all criteria": six titles with false,
    // five with true. The count has to match exactly, because six titles with true are listed one
    // by one again. A filter with nothing set shows the bare prefix and no second run.
    for (const Case& c : {
             Case { full.attributedDescription(false), QStringLiteral("Filtered by all criteria"), { textColor } },
             Case { five.attributedDescription(false),
                    QStringLiteral("Filtered by: ") + fiveTitles,
                    { prefixColor, textColor } },
             Case { five.attributedDescription(true), QStringLiteral("Filtered by all criteria"), { textColor } },
             Case { full.attributedDescription(true),
                    QStringLiteral("Filtered by: ") + full.filterSummary(),
                    { prefixColor, textColor } },
             Case {
                 FilterDomainModel().attributedDescription(false), QStringLiteral("Filtered by: "), { prefixColor } },
         }) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.header.text(), c.text);
        // Fatal, since the loop below indexes the runs by the number of expected colours.
        ASSERT_EQ(c.header.runs().size(), c.colors.size());
        for (size_t index = 0; index < c.colors.size(); ++index) {
            EXPECT_EQ(c.header.runs()[index].attributes.color, c.colors[index]);
            EXPECT_EQ(c.header.runs()[index].attributes.font, brandFont(15, BrandFontWeight::regular));
        }
    }
}

TEST(FiltersTest, MiniFuturesHeaderNeverReachesAllCriteriaOnTheListOfAll)
{
    MiniFuturesFilterDomainModel mini;
    mini.productFilterModel = ProductFilterModel { QStringLiteral("1"), QStringLiteral("SMI") };
    mini.strikeType = MiniFutureDomainModel::StrikeType::long_;
    mini.maturityStart = 1;
    mini.maturityEnd = 2;
    mini.minPrice = 3;
    mini.maxPrice = 4;
    mini.tradedVolume = 5;
    mini.topOnly = true;
    // The mini futures filter has no categories, so five titles are its maximum. That reaches the
    // count needed with true but never the six needed with false, where even a full filter is
    // listed.
    ASSERT_EQ(mini.filterTitles().size(), 5);
    EXPECT_EQ(mini.attributedDescription(true).text(), QStringLiteral("Filtered by all criteria"));
    EXPECT_EQ(mini.attributedDescription(false).text(), QStringLiteral("Filtered by: ") + mini.filterSummary());
}

TEST(FiltersTest, RangeRecordsAreStrictAndEncodeInOrder)
{
    // Members that were not in the input are left out when encoding, so the bytes match the input
    // apart from the spaces. The false of WarrantsExist is kept as a value.
    const auto ranges = decodeAs<FilterRangesDomainModel>(QByteArray(
        R"({"MaturityStartDate": 1700000000, "StrikePriceMax": 120.5, "ProductTitle": "ABB", "WarrantsExist": false})"));
    ASSERT_TRUE(ranges.hasValue());
    EXPECT_EQ(ranges.value().maturityStartUnix, 1700000000);
    EXPECT_EQ(ranges.value().warrantsExist, false);
    EXPECT_EQ(
        encoded(ranges.value()),
        QByteArray(
            R"({"MaturityStartDate":1700000000,"StrikePriceMax":120.5,"ProductTitle":"ABB","WarrantsExist":false})"));

    // The input starts with MiniFutureExist but the output starts with DistanceToStrikeMin, which
    // shows that the record fixes the order. Negative distances are allowed.
    const auto mini = decodeAs<MiniFuturesFilterRangesDomainModel>(
        QByteArray(R"({"MiniFutureExist": true, "IsOpenEnd": false, "DistanceToStrikeMin": -1})"));
    ASSERT_TRUE(mini.hasValue());
    EXPECT_EQ(encoded(mini.value()),
              QByteArray(R"({"DistanceToStrikeMin":-1,"MiniFutureExist":true,"IsOpenEnd":false})"));

    // The dates here are whole numbers, so 1.5 fails, whereas a filter's maturity may carry a
    // fraction.
    for (const char* failing :
         { R"({"MaturityStartDate": 1.5})", R"({"WarrantsExist": 1})", R"({"ProductTitle": 3})" }) {
        SCOPED_TRACE(failing);
        EXPECT_FALSE(decodeAs<FilterRangesDomainModel>(QByteArray(failing)).hasValue());
    }
    EXPECT_FALSE(decodeAs<MiniFuturesFilterRangesDomainModel>(QByteArray(R"({"IsOpenEnd": "no"})")).hasValue());
}

TEST(FiltersTest, PaginationSendsPageAndSize)
{
    // Comparing the whole map proves that page and size are all that is sent; pages count from 0.
    EXPECT_EQ(
        Pagination(20).parameters(),
        (std::map<K::ApiRoutes::Pagination, QString> { { K::ApiRoutes::Pagination::page, QStringLiteral("0") },
                                                       { K::ApiRoutes::Pagination::count, QStringLiteral("20") } }));
    // The 60 in second place does not affect the page, which comes from the third argument.
    EXPECT_EQ(Pagination(20, 60, 3).parameters().at(K::ApiRoutes::Pagination::page), QStringLiteral("3"));
}

TEST(FiltersTest, PaginationMovesOnOnlyAfterAFullPage)
{
    Pagination paging(20);
    // The calls build on each other. A full page of 20 moves the position from 0 to 20 and the
    // page from 0 to 1. The following 19 entries are fewer than the page size, so position and
    // page stay put and only the last flag turns false. reset() has to bring back the state of a
    // new Pagination(20).
    paging.didLoadPage(20);
    EXPECT_EQ(paging, Pagination(20, 20, 1, true));
    paging.didLoadPage(19);
    EXPECT_EQ(paging, Pagination(20, 20, 1, false));
    paging.reset();
    EXPECT_EQ(paging, Pagination(20));
}

} // namespace
