/*
 * Runs the service binary with different command lines and checks their effect: bad arguments end
 * it with exit code 2, the seed decides the demo prices, and a given certificate is the one served
 * over HTTPS. The tests start their own processes instead of sharing one, since the arguments are
 * what they vary. Two helpers log in over plain HTTP and fetch a list of shares for comparison.
 */
#include "support/LocalServiceProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Gives an empty string when there is no reply or the reply holds no token.
std::string tokenOf(httplib::Client& client)
{
    const auto reply = client.Post("/token", httplib::Params { { "client_id", "cli" }, { "grant_type", "identity" } });
    return reply
        ? QJsonDocument::fromJson(QByteArray::fromStdString(reply->body))["access_token"].toString().toStdString()
        : std::string();
}

// A failed request gives an empty array, so a caller has to rule that out before comparing two
// results: two failures would look equal.
QJsonArray smiShares(const LocalServiceProcess& service)
{
    httplib::Client client("127.0.0.1", service.httpPort());
    const auto reply = client.Get("/api/Underlyings/SMI", { { "Authorization", "Bearer " + tokenOf(client) } });
    return reply ? QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).array() : QJsonArray();
}

} // namespace

TEST(LocalServiceCommandLineTest, InvalidArgumentsStopTheService)
{
    // In order: a port that is no number, a port above 65535, a negative rate, a certificate file
    // that does not exist, an unknown option, and an option without its value.
    const QStringList cases[] = {
        { "--http-port", "http" },        { "--https-port", "70000" }, { "--feed-rate", "-1" },
        { "--cert", "/nonexistent.pem" }, { "--unknown", "1" },        { "--seed" },
    };
    for (const QStringList& arguments : cases) {
        QProcess process;
        process.start(QStringLiteral(LOCAL_SERVICE_BINARY), arguments);
        // Fails when the process could not be started and also when it is still running after ten
        // seconds, that is, when it accepted the arguments.
        ASSERT_TRUE(process.waitForFinished(10000)) << arguments.join(' ').toStdString();
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(' ').toStdString();
    }
}

TEST(LocalServiceCommandLineTest, TheSeedFixesTheDemoData)
{
    LocalServiceProcess first({ 7, 0, {} });
    LocalServiceProcess second({ 7, 0, {} });
    LocalServiceProcess other({ 8, 0, {} });
    ASSERT_TRUE(first.start() && second.start() && other.start());
    const QJsonArray shares = smiShares(first);
    ASSERT_FALSE(shares.isEmpty());
    auto lastPrices = [](const QJsonArray& list) {
        QJsonArray prices;
        for (const QJsonValue& share : list) {
            prices.append(share["LastTraded"]);
        }
        return prices;
    };
    EXPECT_EQ(lastPrices(smiShares(second)), lastPrices(shares));
    EXPECT_NE(lastPrices(smiShares(other)), lastPrices(shares));
    // The feed's key pair does not follow from the seed: two services with the same seed still
    // have different public keys.
    EXPECT_NE(first.publicKey(), second.publicKey());
}

TEST(LocalServiceCommandLineTest, AGivenCertificateServesHttps)
{
    QTemporaryDir dir;
    const QString cert = dir.filePath("server.pem");
    const QString key = dir.filePath("server.key");
    QProcess openssl;
    openssl.start("openssl",
                  { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout", key,
                    "-out", cert, "-days", "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1" });
    ASSERT_TRUE(openssl.waitForFinished(20000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();

    LocalServiceProcess service({ 1, 0, { "--cert", cert, "--key", key } });
    ASSERT_TRUE(service.start()) << service.errorString().toStdString();
    // A self-signed certificate is its own issuer, so clients verify against the same file.
    EXPECT_EQ(service.caFile(), cert);
    httplib::SSLClient client("127.0.0.1", service.httpsPort());
    client.set_ca_cert_path(cert.toStdString().c_str());
    client.enable_server_certificate_verification(true);
    const auto reply = client.Post("/token", httplib::Params { { "client_id", "tls" }, { "grant_type", "identity" } });
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
}
