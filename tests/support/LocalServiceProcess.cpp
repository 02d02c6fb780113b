/*
 * Runs the service as a child process and talks to it over loopback. start() launches it with a
 * temporary folder for its log, state and ready file, polls for the ready file and takes ports,
 * key and certificate path from it. The URL getters and control() use those ports, so they need a
 * successful start() first. stop() ends the process and also serves the failure paths and the
 * destructor.
 */
#include "support/LocalServiceProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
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
    : LocalServiceProcess(Options {})
{
}

LocalServiceProcess::LocalServiceProcess(Options options)
    : options_(std::move(options))
{
}

// Stopping here ends the process before the destructor of dir_ removes the folder it writes to.
LocalServiceProcess::~LocalServiceProcess()
{
    stop();
}

bool LocalServiceProcess::start()
{
#ifndef LOCAL_SERVICE_BINARY
    error_ = QStringLiteral("the local service was not built");
    return false;
#else
    // A second call on a running service keeps the process and its ports.
    if (isRunning()) {
        return true;
    }
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    const QString readyFile = dir_.filePath(QStringLiteral("ready.json"));
    // A ready file left by an earlier start would end the wait below at once and hand out the old
    // ports.
    QFile::remove(readyFile);
    QStringList arguments { QStringLiteral("--http-port"),  QStringLiteral("0"),
                            QStringLiteral("--https-port"), QStringLiteral("0"),
                            QStringLiteral("--feed-port"),  QStringLiteral("0"),
                            QStringLiteral("--ready-file"), readyFile,
                            QStringLiteral("--state-dir"),  dir_.filePath(QStringLiteral("state")),
                            QStringLiteral("--seed"),       QString::number(options_.seed),
                            QStringLiteral("--feed-rate"),  QString::number(options_.feedRate) };
    // Appended last, after the fixed arguments.
    arguments += options_.extraArguments;
    // The output goes to a file: a pipe nobody reads would stall the service once full.
    process_.setStandardOutputFile(dir_.filePath(QStringLiteral("service.log")), QIODevice::Append);
    // Both channels append to one file, so log() shows them together and keeps the output of
    // earlier starts.
    process_.setStandardErrorFile(dir_.filePath(QStringLiteral("service.log")), QIODevice::Append);
    // The service ends with the test process, also when a crash skips the destructor.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(QStringLiteral(LOCAL_SERVICE_BINARY), arguments);
    if (!process_.waitForStarted(kStartTimeoutMs)) {
        error_ = QStringLiteral("cannot start the local service: ") + process_.errorString();
        return false;
    }
    // The wait for the ready file has its own 20 seconds, on top of the time the launch took.
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!QFile::exists(readyFile)) {
        // A process that exits early ends the wait without using up the deadline.
        if (process_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            error_ = QStringLiteral("the local service did not become ready: ") + log();
            stop();
            return false;
        }
        QThread::msleep(20);
    }
    QFile file(readyFile);
    file.open(QIODevice::ReadOnly);
    // Missing or malformed JSON gives an empty object, so the ports become 0 and the check below
    // rejects the file.
    const QJsonObject ready = QJsonDocument::fromJson(file.readAll()).object();
    httpPort_ = ready.value(QStringLiteral("httpPort")).toInt();
    httpsPort_ = ready.value(QStringLiteral("httpsPort")).toInt();
    feedEndpoint_ = ready.value(QStringLiteral("feedEndpoint")).toString();
    publicKey_ = ready.value(QStringLiteral("publicKey")).toString();
    caFile_ = ready.value(QStringLiteral("caFile")).toString();
    if (httpPort_ <= 0 || httpsPort_ <= 0 || publicKey_.size() != 40) {
        error_ = QStringLiteral("unreadable ready file of the local service");
        stop();
        return false;
    }
    return true;
#endif
}

// Asks the process to end and kills it if it is still there after 5 seconds, so a call can block
// for about 10 seconds at worst. Does nothing when no process runs.
void LocalServiceProcess::stop()
{
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

// A process that is still starting counts as running.
bool LocalServiceProcess::isRunning() const
{
    return process_.state() != QProcess::NotRunning;
}

QString LocalServiceProcess::httpBaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(httpPort_);
}

QString LocalServiceProcess::httpsBaseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(httpsPort_);
}

// Reads the file anew on each call; the result is empty when it cannot be opened, as before the
// first start.
QString LocalServiceProcess::log() const
{
    QFile file(dir_.filePath(QStringLiteral("service.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

LocalServiceProcess::Reply LocalServiceProcess::control(const QByteArray& method, const QString& path,
                                                        const QJsonObject& body) const
{
    // A blocking exchange on a socket of its own: no event loop runs here, so a test's pending
    // events and network objects stay untouched while it talks to the service.
    QTcpSocket socket;
    // An application-wide proxy must not catch this loopback connection.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(httpPort_));
    if (!socket.waitForConnected(kControlTimeoutMs)) {
        return {};
    }
    // An empty object sends no body at all, with Content-Length 0, rather than "{}".
    const QByteArray data = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    // Both "_control/fault" and "/_control/fault" request the same target.
    const QByteArray target = path.startsWith(QLatin1Char('/')) ? path.toUtf8() : '/' + path.toUtf8();
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(httpPort_)
                 + "\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: "
                 + QByteArray::number(data.size()) + "\r\n\r\n" + data);
    QByteArray response;
    QDeadlineTimer deadline(kControlTimeoutMs);
    // The service closes the connection after its reply.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        // Waits for no longer than what is left of the 10 seconds, but at least 1 ms.
        socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        response += socket.readAll();
    }
    // Picks up bytes that arrived together with the close, after which the loop no longer runs.
    response += socket.readAll();

    Reply result;
    const qsizetype headerEnd = response.indexOf("\r\n\r\n");
    // "HTTP/1.1 200 OK" splits into three parts, and the second gives status 200. Without a
    // complete header the result keeps status -1.
    const QList<QByteArray> statusLine = response.left(response.indexOf("\r\n")).split(' ');
    if (headerEnd < 0 || statusLine.size() < 2 || !statusLine[0].startsWith("HTTP/")) {
        return result;
    }
    result.status = statusLine[1].toInt();
    // The 4 skips the blank line's "\r\n\r\n"; the rest is the body as received.
    result.body = response.mid(headerEnd + 4);
    return result;
}
