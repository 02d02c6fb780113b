#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Starts the local market-data service (tools/local-service) on free loopback ports for one
// test and stops it again. The service writes its ports, the feed's endpoint and public key and
// the path of its throw-away CA certificate to a ready file, which start() waits for.
//
//     LocalServiceProcess service;
//     ASSERT_TRUE(service.start()) << service.errorString().toStdString();
//     service.httpsBaseUrl();  // "https://127.0.0.1:<port>/", trust service.caFile()
//     service.control("POST", "/_control/fault", {{"path", "/api/Index/*"}, {"status", 500}});
class LocalServiceProcess
{
public:
    struct Options {
        unsigned seed = 1;
        double feedRate = 20; // price updates per second; 0 publishes only on request
        QStringList extraArguments;
    };

    struct Reply {
        int status = -1; // -1 when no HTTP reply came
        QByteArray body;
    };

    LocalServiceProcess();
    explicit LocalServiceProcess(Options options);
    ~LocalServiceProcess();
    LocalServiceProcess(const LocalServiceProcess&) = delete;
    LocalServiceProcess& operator=(const LocalServiceProcess&) = delete;

    // Starts the service and waits until it listens; false (see errorString) when it does not.
    bool start();
    void stop();
    bool isRunning() const;

    int httpPort() const { return httpPort_; }
    int httpsPort() const { return httpsPort_; }
    QString httpBaseUrl() const;
    QString httpsBaseUrl() const;
    QString feedEndpoint() const { return feedEndpoint_; }
    QString publicKey() const { return publicKey_; }
    QString caFile() const { return caFile_; }
    QString errorString() const { return error_; }
    // What the service printed so far (one line per request).
    QString log() const;

    // Sends a request to a control route over plain HTTP and blocks until the reply; runs no
    // event loop, so the calling test's pending events stay pending.
    Reply control(const QByteArray& method, const QString& path, const QJsonObject& body = {}) const;

private:
    Options options_;
    QTemporaryDir dir_;
    QProcess process_;
    int httpPort_ = 0;
    int httpsPort_ = 0;
    QString feedEndpoint_;
    QString publicKey_;
    QString caFile_;
    QString error_;
};
