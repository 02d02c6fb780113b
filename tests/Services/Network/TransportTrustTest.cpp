// The authorities the transport trusts: the system's, and those of the files the bundle entry
// "extraCACertificateFiles" names. The local service's throw-away CA is trusted here through the
// transport alone, never through Qt's process-wide default configuration.
#include "LocalServiceFixture.h"
#include "SocketsFacade/LogCapture.h"

#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Platform/Core/Bundle.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace {

class TransportTrustTest : public LocalServiceTest
{
protected:
    void SetUp() override
    {
        LocalServiceTest::SetUp();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates());
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    void TearDown() override
    {
        qunsetenv(Bundle::kConfigEnvironmentVariable);
        Bundle::reloadMain();
        LocalServiceTest::TearDown();
    }

    static StreamEvent<QJsonValue> fetch(NetworkTransport& transport)
    {
        return awaitEvent(transport.requestWith("_control/statistics", HTTPMethod::get, URLEncoding::methodDependent,
                                                std::nullopt, {}, false, false));
    }

    static void expectRefused(const StreamEvent<QJsonValue>& event)
    {
        ASSERT_TRUE(event.error);
        EXPECT_EQ(event.error->code(), int(QNetworkReply::SslHandshakeFailedError))
            << ::testing::PrintToString(*event.error);
    }

    // Makes the shared transport as the application does, from a configuration file naming the
    // service and the given authority files.
    std::shared_ptr<NetworkTransport> sharedTransportTrusting(const QStringList& files)
    {
        const QJsonObject configuration {
            { "serverBaseURL", service_->httpsBaseUrl() },
            { "extraCACertificateFiles", QJsonArray::fromStringList(files) },
        };
        const QString path = folder_.filePath(QStringLiteral("config.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(configuration).toJson());
        file.close();
        qputenv(Bundle::kConfigEnvironmentVariable, path.toUtf8());
        Bundle::reloadMain();
        NetworkTransport::setShared(nullptr);
        return NetworkTransport::shared();
    }

    QString writeFile(const char* name, const QByteArray& content)
    {
        QFile file(folder_.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir folder_;
};

} // namespace

TEST_F(TransportTrustTest, ConfiguredAuthorityIsTrustedBesidesTheSystems)
{
    expectRefused(fetch(*std::make_shared<NetworkTransport>(service_->httpsBaseUrl())));

    const auto transport = sharedTransportTrusting({ service_->caFile() });
    EXPECT_TRUE(fetch(*transport).value);
    EXPECT_EQ(transport->trustedAuthorities(),
              QSslConfiguration::systemCaCertificates() + QSslCertificate::fromPath(service_->caFile()));
    // Still verified: a server whose certificate the trusted authority did not sign is refused.
    LocalServiceProcess stranger(LocalServiceProcess::Options { 2, 0, {} });
    ASSERT_TRUE(stranger.start()) << stranger.errorString().toStdString();
    auto towardsStranger = std::make_shared<NetworkTransport>(stranger.httpsBaseUrl());
    towardsStranger->setExtraCertificateAuthorities(
        NetworkTransport::loadCertificateAuthorities({ service_->caFile() }));
    expectRefused(fetch(*towardsStranger));
}

// A file that gives no certificate is logged by name and left out; the others still count, and
// with none left the system's authorities alone are trusted.
TEST_F(TransportTrustTest, UnusableAuthorityFileIsLoggedAndLeftOut)
{
    const QStringList unusable {
        folder_.filePath(QStringLiteral("absent.pem")),
        writeFile("not-pem.pem", "not a certificate\n"),
        folder_.path(),
    };
    {
        LogCapture log;
        EXPECT_EQ(NetworkTransport::loadCertificateAuthorities(unusable + QStringList { service_->caFile() }),
                  QSslCertificate::fromPath(service_->caFile()));
        for (const QString& file : unusable) {
            EXPECT_EQ(log.errorsContaining(QLatin1Char('"') + file + QLatin1Char('"')).size(), 1) << file.toStdString();
        }
    }
    // The shared transport reads its files off the main thread; they are logged by the time its
    // first request has gone.
    LogCapture log;
    const auto transport = sharedTransportTrusting(unusable);
    expectRefused(fetch(*transport));
    EXPECT_EQ(log.errorsContaining(QStringLiteral("certificate authority file")).size(), unusable.size());
}
