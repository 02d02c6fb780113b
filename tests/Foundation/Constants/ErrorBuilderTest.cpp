/*
 * Checks the application's error values: which integers count as known codes, how a code leads to
 * its domain and texts, and how errors from elsewhere are carried. A known code is turned into two
 * keys, one for the description and one for the failure reason, and these are looked up in the
 * error string table. Foreign errors bypass the table and keep the domain, code and text they were
 * given.
 */
#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Platform/Core/StringTable.h"

#include <gtest/gtest.h>

namespace {

using K::ErrorsConstant;

TEST(ErrorsConstant, AcceptsExactlyTheApplicationCodes)
{
    // The refused values include neighbours of accepted ones, such as 402, 502 and 900, so
    // membership is decided code by code and not by range. The negative case shows that the sign
    // is not dropped.
    const std::pair<int, std::optional<ErrorsConstant>> cases[] = {
        { 400, ErrorsConstant::badRequest },
        { 401, ErrorsConstant::unauthorized },
        { 403, ErrorsConstant::forbidden },
        { 404, ErrorsConstant::notFound },
        { 415, ErrorsConstant::unsupportedMediaType },
        { 500, ErrorsConstant::serverError },
        { 503, ErrorsConstant::noInternetConnection },
        { 901, ErrorsConstant::mappingError },
        { 902, ErrorsConstant::missedSocketsPublicKey },
        { 903, ErrorsConstant::invalidPhoneNumber },
        { 904, ErrorsConstant::noWarrantsExist },
        { 905, ErrorsConstant::noMiniFuturesExist },
        { 101, ErrorsConstant::invalidEmail },
        { 102, ErrorsConstant::authorizationFailed },
        { 402, std::nullopt },
        { 502, std::nullopt },
        { 900, std::nullopt },
        { 0, std::nullopt },
        { -404, std::nullopt },
    };
    for (const auto& [raw, expected] : cases) {
        EXPECT_EQ(K::errorsConstantFromRawValue(raw), expected) << raw;
    }
}

TEST(ErrorBuilder, CarriesCodeAndDomain)
{
    const ErrorBuilder offline(ErrorsConstant::noInternetConnection);
    EXPECT_EQ(offline.code(), 503);
    EXPECT_EQ(offline.domain(), QStringLiteral("CorvaneProd.ErrorBuilder"));
    EXPECT_EQ(offline.errorConstant(), ErrorsConstant::noInternetConnection);
    // The number at the end of a key is the raw code, so changing a code also means renaming its
    // two entries in the table.
    EXPECT_EQ(ErrorBuilder::descriptionKey(ErrorsConstant::noInternetConnection),
              QStringLiteral("error.description.code.503"));
    EXPECT_EQ(ErrorBuilder::failureReasonKey(ErrorsConstant::invalidEmail), QStringLiteral("error.reason.code.101"));

    // Two errors with the same code are equal whatever instance carries them.
    EXPECT_EQ(ErrorBuilder(ErrorsConstant::notFound), ErrorBuilder(ErrorsConstant::notFound));
    // The domain is the same on both sides here, so the code alone must tell them apart.
    EXPECT_FALSE(ErrorBuilder(ErrorsConstant::notFound) == ErrorBuilder(ErrorsConstant::badRequest));
}

TEST(ErrorBuilder, EveryCodeHasItsTextsInTheErrorTable)
{
    // Walking the full list makes a newly listed code fail until the table has its texts. Both
    // texts are compared with a direct lookup under their keys, which ties the error object to the
    // table rather than to wording repeated here.
    for (ErrorsConstant code : K::allErrorsConstants) {
        const ErrorBuilder error(code);
        const QString description = error.localizedDescription();
        const QString reason = error.localizedFailureReason();
        EXPECT_EQ(StringTable::errors().text(ErrorBuilder::descriptionKey(code)), description) << error.code();
        EXPECT_EQ(StringTable::errors().text(ErrorBuilder::failureReasonKey(code)), reason) << error.code();
        EXPECT_FALSE(description.isEmpty());
        // Description and reason have separate keys, so equal texts would point to one entry
        // copied into the other.
        EXPECT_NE(description, reason) << error.code();
    }
}

TEST(ErrorBuilder, MissingTableEntryShowsTheKey)
{
    // The fallback of the lookup the error texts use: an empty default gives the key itself.
    const StringTable table;
    EXPECT_EQ(table.localized(QStringLiteral("error.description.code.404")),
              QStringLiteral("error.description.code.404"));
}

TEST(ErrorBuilder, OtherErrorsTravelUnchanged)
{
    // The code 6 belongs to the foreign domain and is not an application code, so no constant may
    // be derived from it.
    const ErrorBuilder other = ErrorBuilder::otherError(QStringLiteral("QNetworkReply"), 6,
                                                        QStringLiteral("SSL handshake failed"));
    EXPECT_FALSE(other.errorConstant().has_value());
    // With no constant to compare, the check answers false and does not need a prior test of
    // errorConstant().
    EXPECT_FALSE(other.is(ErrorsConstant::serverError));
    EXPECT_EQ(other.domain(), QStringLiteral("QNetworkReply"));
    EXPECT_EQ(other.code(), 6);
    EXPECT_EQ(other.localizedDescription(), QStringLiteral("SSL handshake failed"));
    EXPECT_FALSE(other == ErrorBuilder(ErrorsConstant::badRequest));
}

} // namespace
