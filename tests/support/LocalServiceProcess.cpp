#include "support/LocalServiceProcess.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kStartTimeoutMs = 20000;
constexpr int kControlTimeoutMs = 10000;

} // namespace

LocalServiceProcess::LocalServiceProcess()
    : LocalServiceProcess(Options{})
{
}

LocalServiceProcess::LocalServiceProcess(Options options)
    : m_options(std::move(options))
{
}

LocalServiceProcess::~LocalServiceProcess()
{
    stop();
}

bool LocalServiceProcess::start()
{
#ifndef LOCAL_SERVICE_BINARY
    m_error = QStringLiteral("the local service was not built");
    return false;
#else
    if (isRunning()) {
        return true;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString readyFile = m_dir.filePath(QStringLiteral("ready.json"));
    QFile::remove(readyFile);
    QStringList arguments{QStringLiteral("--http-port"), QStringLiteral("0"),
                          QStringLiteral("--https-port"), QStringLiteral("0"),
                          QStringLiteral("--feed-port"), QStringLiteral("0"),
                          QStringLiteral("--ready-file"), readyFile,
                          QStringLiteral("--state-dir"), m_dir.filePath(QStringLiteral("state")),
                          QStringLiteral("--seed"), QString::number(m_options.seed),
                          QStringLiteral("--feed-rate"), QString::number(m_options.feedRate)};
    arguments += m_options.extraArguments;
    // The output goes to a file: a pipe nobody reads would stall the service once full.
    m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("service.log")), QIODevice::Append);
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("service.log")), QIODevice::Append);
    m_process.start(QStringLiteral(LOCAL_SERVICE_BINARY), arguments);
    if (!m_process.waitForStarted(kStartTimeoutMs)) {
        m_error = QStringLiteral("cannot start the local service: ") + m_process.errorString();
        return false;
    }
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!QFile::exists(readyFile)) {
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
            m_error = QStringLiteral("the local service did not become ready: ") + log();
            stop();
            return false;
        }
        QThread::msleep(20);
    }
    QFile file(readyFile);
    file.open(QIODevice::ReadOnly);
    const QJsonObject ready = QJsonDocument::fromJson(file.readAll()).object();
    m_httpPort = ready.value(QStringLiteral("httpPort")).toInt();
    m_httpsPort = ready.value(QStringLiteral("httpsPort")).toInt();
    m_feedEndpoint = ready.value(QStringLiteral("feedEndpoint")).toString();
    m_publicKey = ready.value(QStringLiteral("publicKey")).toString();
    m_caFile = ready.value(QStringLiteral("caFile")).toString();
    if (m_httpPort <= 0 || m_httpsPort <= 0 || m_publicKey.size() != 40) {
        m_error = QStringLiteral("unreadable ready file of the local service");
        stop();
        return false;
    }
    return true;
#endif
}

void LocalServiceProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool LocalServiceProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

QString LocalServiceProcess::httpBaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_httpPort);
}

QString LocalServiceProcess::httpsBaseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(m_httpsPort);
}

QString LocalServiceProcess::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("service.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

LocalServiceProcess::Reply LocalServiceProcess::control(const QByteArray& method, const QString& path,
                                                        const QJsonObject& body) const
{
    QNetworkAccessManager manager;
    // Straight to loopback, whatever proxy the environment names.
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(httpBaseUrl() + (path.startsWith(QLatin1Char('/')) ? path.mid(1) : path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray data = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = manager.sendCustomRequest(request, method, data);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kControlTimeoutMs, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        loop.exec();
    }
    Reply result;
    if (reply->isFinished()) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        result.status = status.isValid() ? status.toInt() : -1;
        result.body = reply->readAll();
    } else {
        reply->abort();
    }
    reply->deleteLater();
    return result;
}
