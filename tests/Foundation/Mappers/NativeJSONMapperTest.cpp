/*
 * Drives NativeJSONMapper along its two ways into domain models, values that are already parsed
 * and JSON as text, and then back out through encoding. A failure on a parsed value is logged and
 * replaced by the mapping error constant, while malformed text or a missing key in text comes back
 * as the decoder's own error and leaves the log empty. The fixture points the process-wide Logger
 * at a capturing sink before a test runs, so the tests judge both the returned result and what was
 * logged. Reading the sink requires a flush first, and the logger is configured anew after the
 * test.
 */
#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Foundation/Logger/CapturingSystemLogSink.h"
#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"
#include "Library/BusinessLogic/Models/User/UserProfileDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/Logger/Logger.h"
#include "Models/RecordJson.h"
#include "Platform/Core/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

const QByteArray news = R"({"Id": 42, "Headline": "H", "PublishDate": 1700000000})";

class NativeJSONMapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs with a log path
        // inside a folder that was never created.
        ASSERT_TRUE(folder_.isValid());
        systemLog_ = std::make_shared<CapturingSystemLogSink>();
        Logger::configure({ folder_.filePath(QStringLiteral("log.txt")), systemLog_, {}, &defaults_ });
        // The flush has to precede the clear: an entry still on its way to the sink would
        // otherwise arrive afterwards and be counted as the mapper's.
        Logger::flush();
        systemLog_->clear(); // the logger's own start entry
    }

    void TearDown() override
    {
        // Takes the logger off the log file in folder_ and off this test's sink while the members
        // still exist; they are destroyed after TearDown.
        Logger::configure({ QString(), std::make_shared<CapturingSystemLogSink>(), {}, &defaults_ });
    }

    // The error entries the mapper logged so far.
    QStringList loggedErrors() const
    {
        // Without the flush, an entry logged just before the call might not be in the sink yet,
        // and the checks for an empty log could pass wrongly.
        Logger::flush();
        return systemLog_->entries();
    }

    static bool isAppError(const ErrorBuilder& error, K::ErrorsConstant code) { return error.is(code); }

    QTemporaryDir folder_;
    // Built from folder_, so it must stay declared after it: members are constructed in
    // declaration order and destroyed in reverse, which also keeps the directory alive longer than
    // the defaults.
    UserDefaults defaults_ { folder_.filePath(QStringLiteral("defaults.json")) };
    std::shared_ptr<CapturingSystemLogSink> systemLog_;
    // Dates in the tests that use this mapper count from 1970. A decoder built without arguments
    // counts from 2001 and would shift them by 31 years.
    NativeJSONMapper mapper_ { JSONDecoder::secondsSince1970() };
};

TEST_F(NativeJSONMapperTest, MapsParsedValuesToEveryForm)
{
    const QJsonValue item = parseJson(news);
    const auto single = mapper_.map<NewsDomainModel>(item);
    ASSERT_TRUE(single.hasValue());
    // The identifier arrives as a JSON number and is held as text.
    EXPECT_EQ(single.value().id, QStringLiteral("42"));
    // 1700000000 seconds are 19675 whole days, which lead to 14 November 2023, plus 80000 seconds,
    // which are 22:13:20.
    EXPECT_EQ(single.value().publishDate, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));

    // The same item twice must give two elements: the list is not reduced to distinct identifiers.
    const auto list = mapper_.map<std::vector<NewsDomainModel>>(QJsonValue(QJsonArray { item, item }));
    ASSERT_TRUE(list.hasValue());
    EXPECT_EQ(list.value().size(), 2u);

    const auto optional = mapper_.map<std::optional<NewsDomainModel>>(item);
    ASSERT_TRUE(optional.hasValue());
    EXPECT_TRUE(optional.value().has_value());

    // The transport's stand-in for an empty body.
    const auto empty = mapper_.map<std::vector<NewsDomainModel>>(QJsonValue(QJsonArray()));
    ASSERT_TRUE(empty.hasValue());
    EXPECT_TRUE(empty.value().empty());
    EXPECT_TRUE(loggedErrors().isEmpty()) << loggedErrors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(NativeJSONMapperTest, ObjectPathFailuresAreLoggedAndBecomeTheMappingError)
{
    struct Case {
        const char* name;
        std::function<Mapped<bool>()> map; // whether the mapping succeeded
        const char* logPrefix;
    };
    // Folds a result for whichever model into Mapped<bool>, so that one table can hold cases with
    // different target types. The error is moved across unchanged, which lets the loop examine the
    // mapper's own error.
    auto failed = [](auto mapped) {
        return mapped.hasValue() ? Mapped<bool>(true) : Mapped<bool>(std::move(mapped).error());
    };
    // Only the middle warrant lacks PriceBid, so the expected path "[1].PriceBid" shows both that
    // the index counts from zero and that it names the failing element.
    QJsonArray threeWarrants { parseJson(R"({"Id": 1, "PriceBid": 1, "PriceAsk": 1, "PriceChangePct": 0})"),
                               parseJson(R"({"Id": 2, "PriceAsk": 1, "PriceChangePct": 0})"),
                               parseJson(R"({"Id": 3, "PriceBid": 1, "PriceAsk": 1, "PriceChangePct": 0})") };
    // An empty list is a type mismatch for an optional record, not an absent one. The last two
    // prefixes stop after "throw: ", which leaves the kind of decoding error open for those cases.
    for (Case& c : std::vector<Case> {
             { "empty list as optional",
               [&] { return failed(mapper_.map<std::optional<UserProfileDomainModel>>(QJsonValue(QJsonArray()))); },
               "Mapping to Optional<UserProfileDomainModel> throw: typeMismatch" },
             { "object as list", [&] { return failed(mapper_.map<std::vector<NewsDomainModel>>(parseJson(news))); },
               "Mapping to Array<NewsDomainModel> throw: typeMismatch" },
             { "second of three lacks a key",
               [&] { return failed(mapper_.map<std::vector<WarrantDomainModel>>(QJsonValue(threeWarrants))); },
               "Mapping to Array<WarrantDomainModel> throw: keyNotFound at \"[1].PriceBid\"" },
             { "list as single", [&] { return failed(mapper_.map<NewsDomainModel>(QJsonValue(QJsonArray()))); },
               "Mapping to NewsDomainModel throw: " },
             { "a bare number", [&] { return failed(mapper_.map<NewsDomainModel>(QJsonValue(5))); },
               "Mapping to NewsDomainModel throw: " },
         }) {
        SCOPED_TRACE(c.name);
        // Each case must start from an empty sink, because exactly one entry is expected below;
        // the second case would otherwise find two.
        systemLog_->clear();
        const Mapped<bool> outcome = c.map();
        ASSERT_FALSE(outcome.hasValue());
        EXPECT_TRUE(isAppError(outcome.error(), K::ErrorsConstant::mappingError));
        const QStringList entries = loggedErrors();
        ASSERT_EQ(entries.size(), 1);
        EXPECT_TRUE(entries.first().contains(QString::fromLatin1(c.logPrefix))) << entries.first().toStdString();
    }
}

TEST_F(NativeJSONMapperTest, WithTheDefaultCategoryOffNothingIsLoggedButTheErrorStays)
{
    // Enabling just apiError turns off the category the mapper logs under. The returned error must
    // not depend on that setting.
    Logger::saveEnabledLogTypes({ Logger::LogType::apiError });
    const auto result = mapper_.map<NewsDomainModel>(QJsonValue(QJsonArray()));
    // Comes before the assertions because a failing ASSERT_FALSE returns from the test body and
    // would skip the restoring.
    Logger::saveEnabledLogTypes(Logger::allLogTypes());
    ASSERT_FALSE(result.hasValue());
    EXPECT_TRUE(isAppError(result.error(), K::ErrorsConstant::mappingError));
    EXPECT_TRUE(loggedErrors().isEmpty()) << loggedErrors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(NativeJSONMapperTest, TextPathPassesTheDecodersOwnErrorOnWithoutLogging)
{
    // A parsed value that is itself a string is read as JSON text, so this call to map takes the
    // text path. Blanks around the list are accepted.
    const auto emptyList = mapper_.map<std::vector<NewsDomainModel>>(QJsonValue(QStringLiteral(" [] ")));
    ASSERT_TRUE(emptyList.hasValue());
    EXPECT_TRUE(emptyList.value().empty());

    const auto fromText = mapper_.mapJsonString<NewsDomainModel>(QString::fromUtf8(news));
    ASSERT_TRUE(fromText.hasValue());
    EXPECT_EQ(fromText.value().headline, QStringLiteral("H"));

    // A JSON null is a successful result holding an empty optional, unlike the empty list that the
    // parsed path rejects for the same target.
    const auto none = mapper_.mapJsonString<std::optional<UserProfileDomainModel>>(QStringLiteral("null"));
    ASSERT_TRUE(none.hasValue());
    EXPECT_FALSE(none.value().has_value());

    // Covers text that ends too early, empty text, content after a complete value ("1, 2" and "[]
    // []") and a literal cut short. None of these may yield a partial list.
    for (const char* text : { "[", "{\"Id\": 42,", "", "1, 2", "[] []", "nul" }) {
        SCOPED_TRACE(text);
        const auto result = mapper_.mapJsonString<std::vector<NewsDomainModel>>(QString::fromLatin1(text));
        ASSERT_FALSE(result.hasValue());
        EXPECT_FALSE(result.error().errorConstant().has_value()); // not 901: the decoder's own error
        EXPECT_EQ(result.error().domain(), QStringLiteral("DecodingError"));
    }
    // PublishDate is missing as well, but the description has to mention Headline.
    const auto missingKey = mapper_.mapJsonString<NewsDomainModel>(QStringLiteral(R"({"Id": 42})"));
    ASSERT_FALSE(missingKey.hasValue());
    EXPECT_FALSE(missingKey.error().errorConstant().has_value());
    EXPECT_TRUE(missingKey.error().localizedDescription().contains(QStringLiteral("Headline")));
    // Checked once at the end, so it covers every failure above, the broken texts as well as the
    // missing key.
    EXPECT_TRUE(loggedErrors().isEmpty()) << loggedErrors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(NativeJSONMapperTest, TextWithoutUtf8FormIsTheServerError)
{
    // 0xD800 is the first half of a surrogate pair. Without its second half the string has no
    // valid UTF-8 form, although QString can hold it.
    const QString loneSurrogate = QStringLiteral("[\"") + QChar(0xD800) + QStringLiteral("\"]");
    const auto result = mapper_.mapJsonString<std::vector<NewsDomainModel>>(loneSurrogate);
    ASSERT_FALSE(result.hasValue());
    EXPECT_TRUE(isAppError(result.error(), K::ErrorsConstant::serverError));
    // The same text gives a different constant here: dictionary reports a mapping error where
    // mapJsonString reports a server error.
    EXPECT_TRUE(isAppError(NativeJSONMapper::dictionary(loneSurrogate).error(), K::ErrorsConstant::mappingError));
}

TEST_F(NativeJSONMapperTest, DictionaryFromText)
{
    const auto object = NativeJSONMapper::dictionary(QStringLiteral(R"({"A": 1, "B": [true]})"));
    ASSERT_TRUE(object.hasValue());
    EXPECT_EQ(object.value().value(QStringLiteral("A")).toInt(), 1);

    // Well-formed JSON whose root is not an object gets the mapping error, whereas text that does
    // not parse, as below, keeps the parser's error without a constant.
    const auto list = NativeJSONMapper::dictionary(QStringLiteral("[1]"));
    ASSERT_FALSE(list.hasValue());
    EXPECT_TRUE(isAppError(list.error(), K::ErrorsConstant::mappingError));

    const auto broken = NativeJSONMapper::dictionary(QStringLiteral("{"));
    ASSERT_FALSE(broken.hasValue());
    EXPECT_FALSE(broken.error().errorConstant().has_value()); // the parser's error
}

TEST_F(NativeJSONMapperTest, EncodesRecordsToBytesTextAndDictionary)
{
    // The third field is unset, and the expected bytes hold four keys for five fields: an empty
    // optional is left out rather than written as null.
    const UserProfileDomainModel profile { true, false, std::nullopt, true, false };
    const QByteArray expected
        = R"({"IsNotificationForAlertsEnable":true,"IsNotificationForNewsEnable":false,)"
          R"("IsNotificationForOnlyFXNewsEnable":true,"IsNotificationForOnlyFundNewsEnable":false})";
    // Comparing bytes also fixes the order of the keys and the compact form without spaces, which
    // a comparison of parsed objects would not notice.
    EXPECT_EQ(mapper_.encode(profile).value(), expected);
    EXPECT_EQ(mapper_.encodeToString(profile).value(), QString::fromUtf8(expected));

    const auto dictionary = mapper_.encodeToDictionary(profile);
    // The result has two layers, success and an optional dictionary. Both must be present before
    // the dereference below.
    ASSERT_TRUE(dictionary.hasValue() && dictionary.value().has_value());
    EXPECT_EQ(*dictionary.value(), parseJson(expected).toObject());

    // A warrant with no field set still encodes successfully, to an empty object.
    EXPECT_EQ(mapper_.encode(WarrantDomainModel()).value(), QByteArray("{}"));
}

TEST_F(NativeJSONMapperTest, EncodingANumberJsonCannotCarryFails)
{
    FilterDomainModel filter;
    // JSON has no notation for infinity, so encoding must fail instead of writing a substitute
    // such as null. The dictionary form is held to the same rule.
    filter.minPrice = std::numeric_limits<double>::infinity();
    const auto bytes = mapper_.encode(filter);
    ASSERT_FALSE(bytes.hasValue());
    EXPECT_FALSE(bytes.error().errorConstant().has_value());
    EXPECT_FALSE(mapper_.encodeToDictionary(filter).hasValue());
}

TEST_F(NativeJSONMapperTest, TheDecoderCanBeReadAndReplaced)
{
    NativeJSONMapper payloadMapper { JSONDecoder() };
    // A decoder built without arguments counts dates from the start of 2001, so a PublishDate of 0
    // shows directly which reference date is in force.
    EXPECT_EQ(payloadMapper.decoder().dateDecodingStrategy, JSONDecoder::DateDecodingStrategy::secondsSince2001);
    const auto since2001 = payloadMapper.map<NewsDomainModel>(
        parseJson(R"({"Id": 1, "Headline": "H", "PublishDate": 0})"));
    EXPECT_EQ(since2001.value().publishDate, QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
    // Replacing the decoder affects later calls on the same mapper: the same 0 now reads as 1
    // January 1970.
    payloadMapper.setDecoder(JSONDecoder::secondsSince1970());
    const auto since1970 = payloadMapper.map<NewsDomainModel>(
        parseJson(R"({"Id": 1, "Headline": "H", "PublishDate": 0})"));
    EXPECT_EQ(since1970.value().publishDate, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
}

TEST_F(NativeJSONMapperTest, LargeIdentifiersSurviveBothPaths)
{
    // This is 2^53 + 1, the first whole number a double cannot hold. Passing through a double
    // anywhere would turn the final 3 into a 2, so both paths must keep the integer exact up to
    // the text identifier.
    const QString text = QStringLiteral(R"({"Id": 9007199254740993, "Headline": "H", "PublishDate": 0})");
    EXPECT_EQ(mapper_.mapJsonString<NewsDomainModel>(text).value().id, QStringLiteral("9007199254740993"));
    EXPECT_EQ(mapper_.map<NewsDomainModel>(parseJson(text.toUtf8())).value().id, QStringLiteral("9007199254740993"));
}

} // namespace
