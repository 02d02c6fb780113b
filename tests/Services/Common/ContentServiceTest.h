#pragma once

// The content services against the local service: a signed-in user, the mapper every content
// service is built with, and readers of the requests the service received.

#include "Services/Network/LocalServiceFixture.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Base/ForbiddenHandler.h"
#include "Library/BusinessLogic/Network/User/UserTransportService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QStringList>

#include <memory>

// Counts the refused requests handed to it and leaves them without a login.
class CountingForbiddenHandler : public ForbiddenHandler
{
public:
    void handle(Completion) override { ++calls; }
    int calls = 0;
};

class ContentServiceTest : public LocalServiceTest
{
protected:
    static constexpr const char* kSubscriber = "subscriber@example.com";

    void SetUp() override
    {
        LocalServiceTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        forbiddenHandler_ = std::make_shared<CountingForbiddenHandler>();
        transport_->setForbiddenHandler(forbiddenHandler_);
    }

    static NativeJSONMapper mapper() { return NativeJSONMapper(JSONDecoder::secondsSince1970()); }

    // Signs the user in by a token request with the e-mail address and stores the token.
    void signIn(const QString& email = QString::fromLatin1(kSubscriber))
    {
        UserTransportService users(transport_);
        const StreamEvent<QJsonValue> reply = awaitEvent(
            users.requestToken(QStringLiteral("content-service-tests"), email, std::nullopt));
        ASSERT_TRUE(reply.value) << "no token";
        const QString token = reply.value->toObject().value("access_token").toString();
        ASSERT_FALSE(token.isEmpty());
        Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserTokenKey), token);
        clearRequests();
    }

    void clearRequests() { ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200); }

    // The one request the service received since the last clear (the test fails otherwise).
    QJsonObject onlyRequest() const
    {
        const QList<QJsonObject> all = requests();
        QStringList seen;
        for (const QJsonObject& request : all) {
            seen.append(describe(request));
        }
        EXPECT_EQ(all.size(), 1) << seen.join(QStringLiteral(", ")).toStdString();
        return all.isEmpty() ? QJsonObject() : all.last();
    }

    // Method, path and the query as "key=value" items in sorted order (as the service decoded
    // them), e.g. "GET /api/PerformanceSeries/2001 period=1month".
    static QString describe(const QJsonObject& request)
    {
        QStringList items;
        const QJsonObject query = request.value("query").toObject();
        for (auto it = query.begin(); it != query.end(); ++it) {
            for (const QJsonValue& value : it.value().toArray()) {
                items.append(it.key() + QLatin1Char('=') + value.toString());
            }
        }
        QString text = request.value("method").toString() + QLatin1Char(' ') + request.value("path").toString();
        if (!items.isEmpty()) {
            text += QLatin1Char(' ') + items.join(QLatin1Char('&'));
        }
        return text;
    }

    // The reply of a route as the service gives it now, for building altered replies.
    QJsonValue currentReply(const QString& path, const std::optional<QJsonObject>& query = std::nullopt)
    {
        const StreamEvent<QJsonValue> reply = awaitEvent(
            transport_->requestWith(path, HTTPMethod::get, URLEncoding::methodDependent, query, {}, true, false));
        EXPECT_TRUE(reply.value) << path.toStdString();
        clearRequests();
        return reply.value.value_or(QJsonValue());
    }

    // Arms the next request of the route to succeed with the given body.
    void answerNext(const char* method, const char* path, const QJsonValue& body) { fault(method, path, 200, 1, body); }

    std::shared_ptr<CountingForbiddenHandler> forbiddenHandler_;
};

// The error code of an event, or 0 when it carried a value (or nothing).
template<typename T>
int errorCode(const StreamEvent<T>& event)
{
    return event.error ? event.error->code() : 0;
}

// The same with the demo subscriber signed in before each test.
class SubscriberServiceTest : public ContentServiceTest
{
protected:
    void SetUp() override
    {
        ContentServiceTest::SetUp();
        if (!HasFatalFailure()) {
            signIn();
        }
    }
};
