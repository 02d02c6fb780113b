#pragma once

#include "PresentationKit/KeyWindow.h"
#include "Services/Network/LocalServiceFixture.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Library/BusinessLogic/Network/Session/AuthStatus.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/BusinessLogic/Services/News/NewsUpdateNotifierImp.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"
#include "Library/BusinessLogic/Services/User/UserServiceFactoryImpl.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/TextField.h"
#include "support/QuietNetwork.h"
#include "support/Waits.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The shape of every screen module's test: the local service over HTTPS behind the shared
// transport, no stored session, a key window, and the application's own factory pair, so that a
// test builds its module through the module's real assembly exactly as the application does:
//
//     auto* vc = assemblyFactory.makeWatchlistAssembly()->buildModule(...);
//
// A test signs in with signInAs() (a stored session) or signInOnService() (a session the
// service knows) when its screen is behind the login gate, and drives the
// real widgets with QTest input, waiting on conditions (spinUntil, QTRY_*), never on fixed times.
class ScreenTest : public LocalServiceTest
{
protected:
    ScreenTest()
        : assemblyFactory(std::make_shared<ServiceFactoryImpl>(), newsUpdateNotifier)
    {
    }

    void TearDown() override
    {
        // The screens go first, while the service and the session they refer to are still there.
        keyWindow.reset();
        KeyWindow::settle();
        LocalServiceTest::TearDown();
    }

    static void signInAs(AuthStatus status)
    {
        ASSERT_TRUE(
            Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserTokenKey), QStringLiteral("token")));
        StoredSettings::setAuthStatus(status);
    }

    // Signs a user in on the local service as a login leaves it: the service's token in the
    // keychain and the subscriber status ("subscriber@example.com" is the demo's subscriber).
    static void signInOnService(const QString& email = QStringLiteral("subscriber@example.com"))
    {
        const auto reply = awaitEvent(UserServiceFactoryImpl().makeUserContentService()->authorize(email));
        ASSERT_TRUE(reply.value && *reply.value);
        ASSERT_TRUE(Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserTokenKey), (*reply.value)->token));
        StoredSettings::setAuthStatus(AuthStatus::subscriber);
    }

    // Points the application's configuration at the local service, its feed included, and stores
    // the feed's key, for screens with live prices. The configuration file goes into `folder`.
    bool useServiceFeed(const QTemporaryDir& folder)
    {
        const QJsonObject config { { "serverBaseURL", service_->httpsBaseUrl() },
                                   { "extraCACertificateFiles", QJsonArray { service_->caFile() } },
                                   { "socketsEndpoint", service_->feedEndpoint() },
                                   { "CFBundleShortVersionString", "1.0.0" } };
        QFile file(folder.filePath(QStringLiteral("config.json")));
        if (!file.open(QIODevice::WriteOnly)) {
            return false;
        }
        file.write(QJsonDocument(config).toJson());
        file.close();
        qputenv(Bundle::kConfigEnvironmentVariable, file.fileName().toUtf8());
        Bundle::reloadMain();
        return Keychain::shared().set(QString::fromLatin1(SocketsManager::kServerKeyItem), service_->publicKey());
    }

    static void forgetServiceFeed() { Keychain::shared().remove(QString::fromLatin1(SocketsManager::kServerKeyItem)); }

    ui::Window* window() const { return keyWindow->window.get(); }

    // A click into `field` begins its editing; `failWhileEditing` then lets a failing reply
    // through, and `asked` counts the requests the editing has made. Neither the alert that shows
    // nor its dismissal with Escape ends or begins the editing: nothing more is asked, the focus
    // is back in the field and a key typed reaches it.
    void expectAnAlertLeavesTheEditing(ui::TextField* field, const std::function<void()>& failWhileEditing,
                                       const std::function<qsizetype()>& asked)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(testwait::waitUntil([&] { return field->isEditing(); }));
        const qsizetype before = asked();
        failWhileEditing();
        ASSERT_TRUE(spinUntil([this] { return keyWindow->topAlert() != nullptr; }));
        ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
        KeyWindow::settle();
        EXPECT_TRUE(field->isEditing());
        EXPECT_EQ(asked(), before) << "the alert ended the editing";

        QTest::keyClick(window()->windowHandle(), Qt::Key_Escape);
        ASSERT_TRUE(spinUntil([this] { return keyWindow->topAlert() == nullptr; }));
        ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
        KeyWindow::settle();
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
        EXPECT_EQ(asked(), before) << "the editing began again";
        EXPECT_TRUE(field->isEditing());
        EXPECT_EQ(QApplication::focusWidget(), field);
        const QString text = field->text();
        QTest::keyClick(window()->windowHandle(), Qt::Key_Backspace);
        EXPECT_EQ(field->text(), text.chopped(1));
    }

    // The news notifications' notifier of the factory, which tests drive.
    std::shared_ptr<NewsUpdateNotifierImp> newsUpdateNotifier = std::make_shared<NewsUpdateNotifierImp>();
    AssemblyFactoryImpl assemblyFactory;
    std::unique_ptr<KeyWindow> keyWindow = std::make_unique<KeyWindow>();
};
