#pragma once

#include "support/LocalServiceProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <string>

// One local service per test suite, reached with small cpp-httplib clients. Every test gets a
// clean set of fault rules; tests that change a user's state make their own subscriber.
class LocalServiceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static LocalServiceProcess& service();

    // A plain HTTP client, and an HTTPS client that trusts the service's test CA.
    static httplib::Client http();
    static std::unique_ptr<httplib::SSLClient> https();

    static httplib::Headers bearer(const std::string& token);
    static httplib::Result get(const std::string& path, const std::string& token = {});
    static httplib::Result send(const std::string& method, const std::string& path, const std::string& token,
                                const std::string& body, const std::string& contentType = "application/json");

    // The token reply of a login (empty email: a renewal) for the given installation.
    static QJsonObject tokenReply(const std::string& clientId, const std::string& email = {});
    static std::string tokenFor(const std::string& email);
    // Makes a new subscriber with an empty watchlist and no alerts and gives its token.
    static std::string newSubscriber();
    static void control(const QByteArray& method, const QString& path, const QJsonObject& body = {});

    static QJsonDocument json(const httplib::Result& result);

private:
    static std::unique_ptr<LocalServiceProcess> s_service;
};
