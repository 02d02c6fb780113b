/*
 * Runs one service process for a whole test suite and wraps the requests that tests make to it.
 * The process starts before the first test and ends after the last, and its fault rules are
 * cleared before each test. Logins go through tokenReply(), which turns the reply into JSON, and a
 * new subscriber is created over the control route before logging in. The request helpers open a
 * new client per call, so no connection is carried over from one request to the next.
 */
#include "LocalServiceTest.h"

#include <atomic>

// Suites that are aliases of this fixture share this pointer, so it is emptied after one suite and
// filled again for the next.
std::unique_ptr<LocalServiceProcess> LocalServiceTest::s_service;

void LocalServiceTest::SetUpTestSuite()
{
    LocalServiceProcess::Options options;
    options.feedRate = 200;
    s_service = std::make_unique<LocalServiceProcess>(options);
    ASSERT_TRUE(s_service->start()) << s_service->errorString().toStdString();
}

void LocalServiceTest::TearDownTestSuite()
{
    s_service.reset();
}

void LocalServiceTest::SetUp()
{
    // A failed start leaves the pointer set, so the process is checked as well. This also catches
    // a service that ended during an earlier test.
    ASSERT_TRUE(s_service && s_service->isRunning());
    control("POST", QStringLiteral("/_control/clear"));
}

LocalServiceProcess& LocalServiceTest::service()
{
    return *s_service;
}

httplib::Client LocalServiceTest::http()
{
    httplib::Client client("127.0.0.1", s_service->httpPort());
    client.set_read_timeout(20, 0);
    return client;
}

std::unique_ptr<httplib::SSLClient> LocalServiceTest::https()
{
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", s_service->httpsPort());
    client->set_ca_cert_path(s_service->caFile().toStdString().c_str());
    client->enable_server_certificate_verification(true);
    client->set_read_timeout(20, 0);
    return client;
}

httplib::Headers LocalServiceTest::bearer(const std::string& token)
{
    // An empty token sends no Authorization header at all, which makes the request anonymous.
    return token.empty() ? httplib::Headers {} : httplib::Headers { { "Authorization", "Bearer " + token } };
}

httplib::Result LocalServiceTest::get(const std::string& path, const std::string& token)
{
    return http().Get(path.c_str(), bearer(token));
}

httplib::Result LocalServiceTest::send(const std::string& method, const std::string& path, const std::string& token,
                                       const std::string& body, const std::string& contentType)
{
    httplib::Client client = http();
    if (method == "GET") {
        return client.Get(path.c_str(), bearer(token));
    }
    if (method == "POST") {
        return client.Post(path.c_str(), bearer(token), body, contentType.c_str());
    }
    if (method == "PUT") {
        return client.Put(path.c_str(), bearer(token), body, contentType.c_str());
    }
    // Reached for DELETE, which carries a body here just like POST and PUT.
    return client.Delete(path.c_str(), bearer(token), body, contentType.c_str());
}

QJsonObject LocalServiceTest::tokenReply(const std::string& clientId, const std::string& email)
{
    httplib::Params form { { "client_id", clientId }, { "grant_type", "identity" } };
    if (!email.empty()) {
        form.emplace("email", email);
    }
    const auto result = http().Post("/token", form);
    // The empty object returned here turns into an empty token in tokenFor(), so later requests of
    // the test go out without a login.
    if (!result || result->status != 200) {
        ADD_FAILURE() << "token request failed";
        return {};
    }
    return json(result).object();
}

std::string LocalServiceTest::tokenFor(const std::string& email)
{
    // A new client id per login ("installation-1", "installation-2" and so on) keeps tests from
    // sharing an installation. The counter runs on across suites.
    static std::atomic<int> installation { 0 };
    const std::string clientId = "installation-" + std::to_string(++installation);
    return tokenReply(clientId, email).value("access_token").toString().toStdString();
}

std::string LocalServiceTest::newSubscriber()
{
    static std::atomic<int> count { 0 };
    const std::string email = "subscriber" + std::to_string(++count) + "@test.example";
    // The user has to exist with its role before the login below.
    control("POST", QStringLiteral("/_control/users"),
            { { "email", QString::fromStdString(email) }, { "role", "Subscriber" } });
    return tokenFor(email);
}

void LocalServiceTest::control(const QByteArray& method, const QString& path, const QJsonObject& body)
{
    // A failure is recorded but the test goes on. Tests that expect a refusal call the process's
    // own control() instead.
    const LocalServiceProcess::Reply reply = s_service->control(method, path, body);
    EXPECT_EQ(reply.status, 200) << path.toStdString() << ": " << reply.body.toStdString();
}

QJsonDocument LocalServiceTest::json(const httplib::Result& result)
{
    // Without a reply there is no body to read. The empty document returned gives an empty array
    // or object to the caller.
    if (!result) {
        ADD_FAILURE() << "no reply: " << httplib::to_string(result.error());
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(result->body), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result->body;
    return document;
}
