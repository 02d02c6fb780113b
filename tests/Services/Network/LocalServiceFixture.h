#pragma once

// A test fixture that runs the local market-data service over HTTPS for each test, points the
// shared transport (renewing its token through the session) at it, trusts the service's
// throw-away CA explicitly, and starts every test with no stored session. Header-only, so that
// the tests of the services above the transport can use it too.

#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Network/Session/SessionTokenRenewal.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/Constants/Errors/Single.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "support/LocalServiceProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>

#include <memory>
#include <optional>
#include <ostream>

// Failures name the error rather than its bytes.
inline void PrintTo(const ErrorBuilder& error, std::ostream* os)
{
    *os << error.domain().toStdString() << " " << error.code() << " (" << error.localizedDescription().toStdString()
        << ")";
}

// The one event of a stream, or neither when it never came.
template<typename T>
struct StreamEvent {
    std::optional<T> value;
    std::optional<ErrorBuilder> error;
    bool arrived() const { return value.has_value() || error.has_value(); }
};

// Runs the event loop until the stream delivers its event. The guard only keeps a broken
// exchange from hanging the suite; it is not a speed requirement.
template<typename T>
StreamEvent<T> awaitEvent(const AsyncResult<T, ErrorBuilder>& stream, int guardMilliseconds = 30000)
{
    struct State {
        StreamEvent<T> event;
        QEventLoop loop;
    };
    auto state = std::make_shared<State>();
    stream.subscribe(
        [state](T value) {
            state->event.value = std::move(value);
            state->loop.quit();
        },
        [state](ErrorBuilder error) {
            state->event.error = std::move(error);
            state->loop.quit();
        });
    if (!state->event.arrived()) {
        QTimer::singleShot(guardMilliseconds, &state->loop, &QEventLoop::quit);
        state->loop.exec();
    }
    return state->event;
}

// A stream of reply bodies is awaited as the JSON values they read as.
inline StreamEvent<QJsonValue> awaitEvent(const Single<JsonReply>& stream, int guardMilliseconds = 30000)
{
    return awaitEvent(JsonReply::values(stream), guardMilliseconds);
}

// Processes events until the condition holds (bounded by the same kind of guard).
template<typename Condition>
bool spinUntil(Condition condition, int guardMilliseconds = 30000)
{
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(guardMilliseconds);
    while (!condition() && guard.isActive()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return condition();
}

class LocalServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        service_ = std::make_unique<LocalServiceProcess>(LocalServiceProcess::Options { 1, 0, {} });
        ASSERT_TRUE(service_->start()) << service_->errorString().toStdString();
        trustCertificateAuthority(service_->caFile());
        transport_ = std::make_shared<NetworkTransport>(service_->httpsBaseUrl(),
                                                        std::make_shared<SessionTokenRenewal>());
        NetworkTransport::setShared(transport_);
        NetworkReachability::setForcedConnected(true);
        clearSession();
    }

    void TearDown() override
    {
        // A screen's last refresh may still be on its way: let it land, and its reply be deleted,
        // before the service goes, so that no connection is left half open at exit. The deadline
        // only bounds a hang; on a loaded machine the last replies take their time.
        if (transport_) {
            spinUntil(
                [this] {
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    return transport_->requestsInFlight() == 0;
                },
                30000);
        }
        NetworkTransport::setShared(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NetworkReachability::setForcedConnected(std::nullopt);
        clearSession();
        service_.reset();
    }

    // Trusts the system's authorities and this service's CA only: every service run makes a
    // new CA under the same name, and an earlier one would shadow it.
    static void trustCertificateAuthority(const QString& caFile)
    {
        static const QList<QSslCertificate> systemAuthorities
            = QSslConfiguration::defaultConfiguration().caCertificates();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates(systemAuthorities + QSslCertificate::fromPath(caFile));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    static void clearSession()
    {
        for (const char* key :
             { StoredSettings::kUserTokenKey, StoredSettings::kUserEmailKey, StoredSettings::kPhoneKey,
               StoredSettings::kSocketsPublicKeyKey, StoredSettings::kFirebaseTokenKey }) {
            Keychain::shared().remove(QString::fromLatin1(key));
        }
        UserDefaults::standard().remove(QString::fromLatin1(StoredSettings::kAuthStatusKey));
    }

    static std::optional<QString> keychain(const char* key) { return Keychain::shared().get(QString::fromLatin1(key)); }

    // Arms the service to answer the next `count` requests of a route (count < 0: all) with a
    // status and an optional body.
    void fault(const char* method, const char* path, int status, int count = 1, const QJsonValue& body = {})
    {
        QJsonObject rule { { "method", method }, { "path", path }, { "status", status }, { "count", count } };
        if (!body.isUndefined()) {
            rule.insert("body", body);
        }
        ASSERT_EQ(service_->control("POST", "/_control/fault", rule).status, 200);
    }

    void delay(const char* method, const char* path, int milliseconds, int count)
    {
        const QJsonObject rule {
            { "method", method }, { "path", path }, { "milliseconds", milliseconds }, { "count", count }
        };
        ASSERT_EQ(service_->control("POST", "/_control/delay", rule).status, 200);
    }

    // The next `count` requests of the route are answered only after release(): a test can look at
    // what shows while they are under way, however slow the machine.
    void hold(const char* method, const char* path, int count)
    {
        const QJsonObject rule { { "method", method }, { "path", path }, { "count", count } };
        ASSERT_EQ(service_->control("POST", "/_control/hold", rule).status, 200);
    }
    void release() { ASSERT_EQ(service_->control("POST", "/_control/release").status, 200); }

    void addUser(const QString& email, const char* role)
    {
        ASSERT_EQ(service_->control("POST", "/_control/users", { { "email", email }, { "role", role } }).status, 200);
    }

    // The requests the service received (control requests excluded), oldest first, optionally
    // only those of one method and path.
    QList<QJsonObject> requests(const QString& method = {}, const QString& path = {}) const
    {
        const LocalServiceProcess::Reply reply = service_->control("GET", "/_control/requests");
        QList<QJsonObject> result;
        for (const QJsonValue& entry : QJsonDocument::fromJson(reply.body).array()) {
            const QJsonObject request = entry.toObject();
            if ((method.isEmpty() || request.value("method").toString() == method)
                && (path.isEmpty() || request.value("path").toString() == path)) {
                result.append(request);
            }
        }
        return result;
    }

    static QString header(const QJsonObject& request, const QString& name)
    {
        const QJsonObject headers = request.value("headers").toObject();
        for (auto it = headers.begin(); it != headers.end(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                return it.value().toString();
            }
        }
        return {};
    }

    // The decoded fields of a form body, by name.
    static QMap<QString, QString> formFields(const QJsonObject& request)
    {
        QMap<QString, QString> fields;
        const QUrlQuery form(request.value("body").toString());
        for (const auto& [name, value] : form.queryItems(QUrl::FullyDecoded)) {
            fields.insert(name, value);
        }
        return fields;
    }

    std::unique_ptr<LocalServiceProcess> service_;
    std::shared_ptr<NetworkTransport> transport_;
};
