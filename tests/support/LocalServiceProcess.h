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
    struct Options
    {
        unsigned seed = 1;
        double feedRate = 20; // price updates per second; 0 publishes only on request
        QStringList extraArguments;
    };

    struct Reply
    {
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

    int httpPort() const { return m_httpPort; }
    int httpsPort() const { return m_httpsPort; }
    QString httpBaseUrl() const;
    QString httpsBaseUrl() const;
    QString feedEndpoint() const { return m_feedEndpoint; }
    QString publicKey() const { return m_publicKey; }
    QString caFile() const { return m_caFile; }
    QString errorString() const { return m_error; }
    // What the service printed so far (one line per request).
    QString log() const;

    // Sends a request to a control route over plain HTTP and blocks until the reply; runs no
    // event loop, so the calling test's pending events stay pending.
    Reply control(const QByteArray& method, const QString& path, const QJsonObject& body = {}) const;

private:
    Options m_options;
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_httpPort = 0;
    int m_httpsPort = 0;
    QString m_feedEndpoint;
    QString m_publicKey;
    QString m_caFile;
    QString m_error;
};
