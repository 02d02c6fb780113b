#include "support/LocalServiceProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>

#include <signal.h>
#include <sys/prctl.h>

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
    // The service ends with the test process, also when a crash skips the destructor.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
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
    // A blocking exchange on a socket of its own: no event loop runs here, so a test's pending
    // events and network objects stay untouched while it talks to the service.
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_httpPort));
    if (!socket.waitForConnected(kControlTimeoutMs)) {
        return {};
    }
    const QByteArray data = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    const QByteArray target = path.startsWith(QLatin1Char('/')) ? path.toUtf8() : '/' + path.toUtf8();
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_httpPort)
                 + "\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: "
                 + QByteArray::number(data.size()) + "\r\n\r\n" + data);
    QByteArray response;
    QDeadlineTimer deadline(kControlTimeoutMs);
    // The service closes the connection after its reply.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        response += socket.readAll();
    }
    response += socket.readAll();

    Reply result;
    const qsizetype headerEnd = response.indexOf("\r\n\r\n");
    const QList<QByteArray> statusLine = response.left(response.indexOf("\r\n")).split(' ');
    if (headerEnd < 0 || statusLine.size() < 2 || !statusLine[0].startsWith("HTTP/")) {
        return result;
    }
    result.status = statusLine[1].toInt();
    result.body = response.mid(headerEnd + 4);
    return result;
}
