// The transport's pure rules: the two status maps, the header list, the JSON body and the
// path-id check. The exchanges themselves are tested against the local service.
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Network/Base/RoutePathId.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Platform/Core/Keychain.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

using K::ErrorsConstant;

// One row of the status table: a status, with the code each of the two maps is expected to give
// for it.
struct StatusCase {
    std::optional<int> status;
    std::optional<ErrorsConstant> requestWith; // none: success
    std::optional<ErrorsConstant> send;
};

// Reduces a map's result to its constant, so rows compare by code alone. No error and an error
// that carries no constant both come out as none.
std::optional<ErrorsConstant> codeOf(const std::optional<ErrorBuilder>& error)
{
    return error ? error->errorConstant() : std::nullopt;
}

TEST(NetworkTransportStatusMap, MapsEveryStatusClass)
{
    const std::optional<ErrorsConstant> none;
    // The maps differ outside the codes they share. The requestWith map has a code for 400, 401,
    // 403, 404, 415 and the 5xx rows, and gives none for the rest. The send map gives none only
    // for 2xx: other 4xx rows become badRequest, and 100 and 302 become serverError. So 409 is
    // none for requestWith but badRequest for send.
    const StatusCase cases[] = {
        { std::nullopt, none, none },
        { 100, none, ErrorsConstant::serverError },
        { 200, none, none },
        { 204, none, none },
        { 299, none, none },
        { 302, none, ErrorsConstant::serverError },
        { 400, ErrorsConstant::badRequest, ErrorsConstant::badRequest },
        { 401, ErrorsConstant::unauthorized, ErrorsConstant::unauthorized },
        { 402, none, ErrorsConstant::badRequest },
        { 403, ErrorsConstant::forbidden, ErrorsConstant::forbidden },
        { 404, ErrorsConstant::notFound, ErrorsConstant::notFound },
        { 405, none, ErrorsConstant::badRequest },
        { 409, none, ErrorsConstant::badRequest },
        { 414, none, ErrorsConstant::badRequest },
        { 415, ErrorsConstant::unsupportedMediaType, ErrorsConstant::unsupportedMediaType },
        { 416, none, ErrorsConstant::badRequest },
        { 422, none, ErrorsConstant::badRequest },
        { 429, none, ErrorsConstant::badRequest },
        { 499, none, ErrorsConstant::badRequest },
        { 500, ErrorsConstant::serverError, ErrorsConstant::serverError },
        { 501, ErrorsConstant::serverError, ErrorsConstant::serverError },
        { 503, ErrorsConstant::serverError, ErrorsConstant::serverError },
        { 599, ErrorsConstant::serverError, ErrorsConstant::serverError },
    };
    for (const StatusCase& c : cases) {
        const QString label = c.status ? QString::number(*c.status) : QStringLiteral("none");
        EXPECT_EQ(codeOf(NetworkTransport::mapStatusCode(c.status)), c.requestWith) << label.toStdString();
        // The send map takes a plain int, so the row without a status is checked against the first
        // map only.
        if (c.status) {
            EXPECT_EQ(codeOf(NetworkTransport::mapSendStatusCode(*c.status)), c.send) << label.toStdString();
        }
    }
}

class MakeHeadersTest : public ::testing::Test
{
protected:
    // The token sits in the process-wide keychain, so one left behind would add an Authorization
    // header in later tests.
    void TearDown() override { Keychain::shared().remove(StoredSettings::kUserTokenKey); }
};

TEST_F(MakeHeadersTest, BearerFirstWhenATokenIsStored)
{
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("tok-1"));
    const HTTPHeaders headers = NetworkTransport::makeHeaders({ { "Content-Type", "application/json" } });
    const QList<HTTPHeaders::Field> expected { { "Authorization", "Bearer tok-1" },
                                               { "Content-Type", "application/json" } };
    EXPECT_EQ(headers.fields(), expected);
}

TEST_F(MakeHeadersTest, NoAuthorizationWithoutAToken)
{
    // Clears the token first, so the result does not depend on what the shared keychain held
    // before.
    Keychain::shared().remove(StoredSettings::kUserTokenKey);
    EXPECT_TRUE(NetworkTransport::makeHeaders({}).isEmpty());
}

TEST_F(MakeHeadersTest, CallerHeaderOfTheSameNameReplacesInPlace)
{
    Keychain::shared().set(StoredSettings::kUserTokenKey, QStringLiteral("tok-1"));
    // Names match regardless of case, and a replacement keeps the position but takes the caller's
    // spelling. The bearer field starts at index 0 and "Accept" follows at 1; "authorization" then
    // takes over index 0 and "ACCEPT" index 1, leaving two fields.
    const HTTPHeaders headers = NetworkTransport::makeHeaders(
        { { "Accept", "a" }, { "authorization", "Basic xyz" }, { "ACCEPT", "b" } });
    const QList<HTTPHeaders::Field> expected { { "authorization", "Basic xyz" }, { "ACCEPT", "b" } };
    EXPECT_EQ(headers.fields(), expected);
}

TEST(NetworkTransportBody, SerializesObjectsAndListsCompactly)
{
    EXPECT_EQ(NetworkTransport::serializeBody(QJsonObject { { "a", 1 }, { "b", QJsonArray { true, "x" } } }),
              QByteArray(R"({"a":1,"b":[true,"x"]})"));
    EXPECT_EQ(NetworkTransport::serializeBody(QJsonArray { 1, 2 }), QByteArray("[1,2]"));
}

TEST(NetworkTransportBody, RefusesWhatJsonCannotCarry)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // JSON has no form for NaN or infinity, and Qt would write null in their place. The -inf lies
    // in a list inside an object inside a list, so the check must descend through both kinds of
    // container. Bare text and a bare number are refused because the top level has to be an object
    // or a list.
    const QJsonValue refused[] = {
        QJsonObject { { "price", nan } },
        QJsonArray { 1, QJsonObject { { "deep", QJsonArray { -inf } } } },
        QJsonValue(QStringLiteral("bare text")),
        QJsonValue(3),
    };
    for (const QJsonValue& value : refused) {
        EXPECT_FALSE(NetworkTransport::serializeBody(value).has_value());
    }
}

TEST(RoutePathIdTest, AcceptsOnlyDecimalIntegers)
{
    // Valid is at most one minus followed by at least one ASCII digit; leading zeros pass. "1/2",
    // ".." and "1?x=2" would alter the route if put into a path, and the last id holds digits that
    // are decimal in Unicode but not ASCII.
    const std::pair<const char*, bool> cases[] = {
        { "42", true },   { "-3", true },  { "0", true },      { "007", true },  { "", false },
        { "-", false },   { "+4", false }, { "4.0", false },   { "1e3", false }, { " 1", false },
        { "1/2", false }, { "..", false }, { "1?x=2", false }, { "--1", false }, { "١٢", false },
    };
    for (const auto& [id, valid] : cases) {
        EXPECT_EQ(RoutePathId::isValid(QString::fromUtf8(id)), valid) << id;
    }
}

} // namespace
