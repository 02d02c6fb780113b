#include "Platform/Widgets/LinuxPushMessaging.h"

#include "Platform/Core/Keychain.h"
#include "Platform/Core/MainQueue.h"
#include "Platform/Core/PrivateFiles.h"
#include "Platform/Core/PushMessagingDelegate.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Whether the peer of a connected local socket runs as this process's user.
bool peerIsSameUser(const QLocalSocket& socket)
{
    const qintptr fd = socket.socketDescriptor();
    if (fd < 0) {
        return false;
    }
    ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof(credentials)) {
        return false;
    }
    return credentials.uid == ::getuid();
}

QString makeDeviceToken()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

LinuxPushMessaging& LinuxPushMessaging::shared()
{
    static const std::shared_ptr<LinuxPushMessaging> instance = std::make_shared<LinuxPushMessaging>();
    return *instance;
}

LinuxPushMessaging::LinuxPushMessaging()
    : LinuxPushMessaging(&Keychain::shared())
{
}

LinuxPushMessaging::LinuxPushMessaging(Keychain* keychain)
    : keychain_(keychain)
{
}

LinuxPushMessaging::~LinuxPushMessaging()
{
    stopListening();
    if (tokenLoader_) {
        tokenLoader_->wait();
    }
}

void LinuxPushMessaging::configure()
{
    if (listenFd_ >= 0) {
        return;
    }
    startListening();
    loadDeviceToken();
}

void LinuxPushMessaging::setDelegate(PushMessagingDelegate* delegate)
{
    delegate_ = delegate;
    if (!delegate_ || !deviceToken_) {
        return;
    }
    // As the platform's client does after every start: the delegate hears of the token on a later
    // pass of the event loop, once whoever set it has finished setting up.
    QPointer<LinuxPushMessaging> self(this);
    MainQueue::async([self, token = *deviceToken_] {
        if (self && self->delegate_) {
            self->delegate_->messagingDidReceiveRegistrationToken(token);
        }
    });
}

bool LinuxPushMessaging::isListening() const
{
    return listenFd_ >= 0;
}

QString LinuxPushMessaging::socketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        return QDir(runtime).filePath(QString::fromLatin1(kFolderName));
    }
    return QDir::home().filePath(QStringLiteral(".") + QString::fromLatin1(kFolderName) + QStringLiteral("-runtime"));
}

QString LinuxPushMessaging::socketPath()
{
    return QDir(socketFolder()).filePath(QString::fromLatin1(kSocketName));
}

QStringList LinuxPushMessaging::socketPaths()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return { socketPath() };
    }
    QStringList paths;
    for (const QString& runtime : PrivateFiles::privateRuntimeFolders()) {
        paths.append(QDir(runtime).filePath(QString::fromLatin1(kFolderName) + QLatin1Char('/')
                                            + QString::fromLatin1(kSocketName)));
    }
    paths.append(socketPath());
    return paths;
}

bool LinuxPushMessaging::preparePrivateFolder(const QString& path, QString* error)
{
    const auto refuse = [error](const QString& reason) {
        if (error) {
            *error = reason;
        }
        return false;
    };
    const QByteArray native = QFile::encodeName(path);
    struct stat info {
    };
    // An existing entry is looked at before anything changes its mode: a link, even to a
    // folder of ours, is refused rather than followed.
    if (::lstat(native.constData(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) {
            return refuse(QStringLiteral("not a folder"));
        }
        if (info.st_uid != ::getuid()) {
            return refuse(QStringLiteral("the folder belongs to another user"));
        }
    }
    if (!PrivateFiles::makeFolder(path)) {
        return refuse(QStringLiteral("cannot create the folder"));
    }
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return refuse(QStringLiteral("not a folder"));
    }
    if (info.st_uid != ::getuid()) {
        return refuse(QStringLiteral("the folder belongs to another user"));
    }
    if ((info.st_mode & 07777) != 0700) {
        return refuse(QStringLiteral("cannot make the folder private"));
    }
    return true;
}

QByteArray LinuxPushMessaging::encodeMessage(Delivery delivery, const QJsonObject& payload)
{
    QJsonObject message;
    message.insert(QStringLiteral("delivery"),
                   delivery == Delivery::opened ? QStringLiteral("opened") : QStringLiteral("active"));
    message.insert(QStringLiteral("payload"), payload);
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

std::optional<std::pair<LinuxPushMessaging::Delivery, QJsonObject>>
LinuxPushMessaging::decodeMessage(const QByteArray& message)
{
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(message, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue payload = object.value(QStringLiteral("payload"));
    const QString delivery = object.value(QStringLiteral("delivery")).toString();
    if (!payload.isObject()) {
        return std::nullopt;
    }
    if (delivery == QLatin1String("active")) {
        return std::make_pair(Delivery::active, payload.toObject());
    }
    if (delivery == QLatin1String("opened")) {
        return std::make_pair(Delivery::opened, payload.toObject());
    }
    return std::nullopt;
}

void LinuxPushMessaging::loadDeviceToken()
{
    // The secret service's first answer can take a while (it is opened on first use); the first
    // frame does not wait for it.
    if (tokenLoader_) {
        return;
    }
    QPointer<LinuxPushMessaging> self(this);
    tokenLoader_.reset(QThread::create([self, keychain = keychain_] {
        const QString key = QString::fromLatin1(kDeviceTokenKey);
        const Keychain::Read stored = keychain->read(key);
        QString token;
        if (stored.value() && !stored.value()->isEmpty()) {
            token = *stored.value();
        } else if (!stored.isKnown()) {
            // A token may be stored all the same: it is not replaced.
            token = makeDeviceToken();
            qWarning("Push messaging: the device token cannot be read; this run uses one of its own");
        } else {
            token = makeDeviceToken();
            if (!keychain->set(key, token)) {
                qWarning("Push messaging: the device token could not be stored; it is kept for this run only");
            }
        }
        MainQueue::async([self, token] {
            if (self) {
                self->tokenKnown(token);
            }
        });
    }));
    tokenLoader_->setObjectName(QStringLiteral("push token"));
    tokenLoader_->start();
}

void LinuxPushMessaging::tokenKnown(const QString& token)
{
    deviceToken_ = token;
    if (delegate_) {
        delegate_->messagingDidReceiveRegistrationToken(token);
    }
}

void LinuxPushMessaging::startListening()
{
    QString reason;
    const QString folder = socketFolder();
    if (!preparePrivateFolder(folder, &reason)) {
        qWarning("Push messaging: no delivery channel (%s: %s)", qPrintable(folder), qPrintable(reason));
        return;
    }
    const QString path = socketPath();
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address {};
    if (std::size_t(native.size()) >= sizeof(address.sun_path)) {
        qWarning("Push messaging: cannot listen on %s: the path is too long", qPrintable(path));
        return;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        qWarning("Push messaging: cannot listen on %s: %s", qPrintable(path), std::strerror(errno));
        return;
    }
    // A socket file left by an earlier run that ended without closing it. The folder is this
    // user's alone (checked above), so nobody else can have put anything there.
    ::unlink(native.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        qWarning("Push messaging: cannot listen on %s: %s", qPrintable(path), std::strerror(errno));
        ::close(fd);
        return;
    }
    // The folder already keeps others out; the socket itself is owner-only as well.
    if (!PrivateFiles::restrictFile(path)) {
        qWarning("Push messaging: cannot make %s private", qPrintable(path));
        ::close(fd);
        ::unlink(native.constData());
        return;
    }
    listenFd_ = fd;
    listeningPath_ = path;
    acceptNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(acceptNotifier_, &QSocketNotifier::activated, this, &LinuxPushMessaging::acceptConnections);
    acceptPause_ = new QTimer(this);
    acceptPause_->setSingleShot(true);
    acceptPause_->setInterval(kAcceptPause);
    connect(acceptPause_, &QTimer::timeout, this, [this] {
        acceptNotifier_->setEnabled(true);
        acceptConnections();
    });
    // What the client made goes when the application ends: the socket, and its folder once empty.
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &LinuxPushMessaging::stopListening);
    }
}

void LinuxPushMessaging::stopListening()
{
    if (listenFd_ < 0) {
        return;
    }
    delete acceptNotifier_;
    acceptNotifier_ = nullptr;
    delete acceptPause_;
    acceptPause_ = nullptr;
    ::close(listenFd_);
    listenFd_ = -1;
    QFile::remove(listeningPath_);
    // Only when nothing else is in it (rmdir refuses a folder that is not empty).
    QDir().rmdir(QFileInfo(listeningPath_).absolutePath());
    listeningPath_.clear();
}

void LinuxPushMessaging::acceptConnections()
{
    // One connection a pass of the event loop, whose next pass comes back for the next one: the
    // connections taken meanwhile get to send their messages before a long queue of new ones can
    // push them out.
    while (listenFd_ >= 0 && !acceptPause_->isActive()) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return;
            }
            // Out of descriptors or memory: the waiting connections stay queued at the socket and
            // are taken once there is room again. Said once for each such stretch.
            ++failedAccepts_;
            if (!acceptFailing_) {
                qWarning("Push messaging: cannot take a connection (%s); trying again shortly", std::strerror(errno));
                acceptFailing_ = true;
            }
            acceptNotifier_->setEnabled(false);
            acceptPause_->start();
            return;
        }
        if (acceptFailing_) {
            qInfo("Push messaging: taking connections again");
            acceptFailing_ = false;
        }
        auto* socket = new QLocalSocket(this);
        if (!socket->setSocketDescriptor(fd)) {
            ::close(fd);
            delete socket;
            continue;
        }
        if (!peerIsSameUser(*socket)) {
            qWarning("Push messaging: a connection from another user was refused");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (connections_.size() >= std::size_t(kMaxConnections)) {
            makeRoom();
        }
        receive(socket);
        return;
    }
}

void LinuxPushMessaging::makeRoom()
{
    // A peer may have sent its whole message, and even closed, before the event loop got to it:
    // it is read, not dropped. Taking a message frees its connection's slot.
    std::vector<QLocalSocket*> open;
    open.reserve(connections_.size());
    for (const Connection& connection : connections_) {
        open.push_back(connection.socket);
    }
    for (QLocalSocket* socket : open) {
        readWaiting(socket);
    }
    if (connections_.size() < std::size_t(kMaxConnections)) {
        return;
    }
    // A connection that has sent nothing of a message gives way before a sender under way, and
    // among either the one open longest goes: it has had the most time.
    const auto idle = std::find_if(connections_.begin(), connections_.end(),
                                   [](const Connection& connection) { return connection.idle(); });
    if (idle != connections_.end()) {
        qWarning("Push messaging: %d connections are open; the one open longest that sent nothing was closed",
                 kMaxConnections);
        close(idle->socket);
    } else {
        qWarning("Push messaging: %d connections are open; the one open longest was closed", kMaxConnections);
        close(connections_.front().socket);
    }
}

std::deque<LinuxPushMessaging::Connection>::iterator LinuxPushMessaging::find(const QLocalSocket* socket)
{
    return std::find_if(connections_.begin(), connections_.end(),
                        [socket](const Connection& open) { return open.socket == socket; });
}

bool LinuxPushMessaging::isOpen(const QLocalSocket* socket)
{
    return find(socket) != connections_.end();
}

bool LinuxPushMessaging::release(QLocalSocket* socket)
{
    const auto connection = find(socket);
    if (connection == connections_.end()) {
        return false;
    }
    connection->deadline->stop();
    connections_.erase(connection);
    // None of the handlers below runs for it again, so nothing more is read from it.
    socket->disconnect(this);
    return true;
}

void LinuxPushMessaging::close(QLocalSocket* socket)
{
    if (release(socket)) {
        socket->abort();
        socket->deleteLater();
    }
}

void LinuxPushMessaging::receive(QLocalSocket* socket)
{
    // The whole message, from the connection on: a sender that trickles holds no slot longer.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    deadline->setInterval(messageDeadline_);
    connections_.push_back({ socket, deadline, {} });
    connect(deadline, &QTimer::timeout, this, [this, socket] {
        // Its message may be waiting whole: that is read first.
        readWaiting(socket);
        if (isOpen(socket)) {
            qWarning("Push messaging: a connection that did not finish its message in time was closed");
            close(socket);
        }
    });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket, false); });
    // The peer closed its end; what it sent before is still to be read.
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { readMessage(socket, true); });
    deadline->start();
}

void LinuxPushMessaging::readWaiting(QLocalSocket* socket)
{
    // Each pass reads what has arrived and hands it to readMessage() through readyRead (or
    // disconnected), which may take the message or close the connection.
    while (isOpen(socket) && socket->waitForReadyRead(0)) { }
}

LinuxPushMessaging::Scan LinuxPushMessaging::scan(Connection& connection)
{
    const QByteArray& bytes = connection.received;
    for (; connection.scanned < bytes.size(); ++connection.scanned) {
        const char byte = bytes[connection.scanned];
        if (connection.inString) {
            if (connection.escaped) {
                connection.escaped = false;
            } else if (byte == '\\') {
                connection.escaped = true;
            } else if (byte == '"') {
                connection.inString = false;
            }
            continue;
        }
        if (connection.depth == 0) {
            if (byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r') {
                continue;
            }
            if (byte != '{') {
                return Scan::notAMessage;
            }
        }
        switch (byte) {
        case '"': connection.inString = true; break;
        case '{':
        case '[': ++connection.depth; break;
        case '}':
        case ']':
            if (--connection.depth == 0) {
                ++connection.scanned;
                return Scan::whole;
            }
            break;
        default: break;
        }
    }
    return Scan::incomplete;
}

void LinuxPushMessaging::readMessage(QLocalSocket* socket, bool peerClosed)
{
    const auto connection = find(socket);
    if (connection == connections_.end()) {
        return;
    }
    connection->received.append(socket->readAll());
    const Scan scanned = scan(*connection);
    if (scanned == Scan::whole && connection->scanned <= kMaxMessageSize) {
        take(socket, connection->received.left(connection->scanned));
        return;
    }
    if (scanned == Scan::whole || connection->received.size() > kMaxMessageSize) {
        qWarning("Push messaging: a message over %lld bytes was dropped", kMaxMessageSize);
        close(socket);
        return;
    }
    if (scanned == Scan::notAMessage || (peerClosed && !connection->received.trimmed().isEmpty())) {
        qWarning("Push messaging: a message that is not a notification was dropped");
        close(socket);
        return;
    }
    if (peerClosed) {
        close(socket);
    }
}

void LinuxPushMessaging::take(QLocalSocket* socket, const QByteArray& message)
{
    const auto notification = decodeMessage(message);
    if (!notification) {
        qWarning("Push messaging: a message that is not a notification was dropped");
        close(socket);
        return;
    }
    release(socket);
    // The answer is a few bytes on a connection that has had none: it goes out at once, and the
    // connection closes behind it. What the peer sent after its message is not read. A peer that
    // has closed already gets none.
    if (socket->state() == QLocalSocket::ConnectedState) {
        socket->write(kAcknowledgement);
        socket->flush();
        socket->disconnectFromServer();
    }
    if (socket->state() == QLocalSocket::UnconnectedState) {
        socket->deleteLater();
    } else {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
    deliver(notification->first, notification->second);
}

void LinuxPushMessaging::deliver(Delivery delivery, const QJsonObject& payload)
{
    QPointer<ui::Window> window = delivery == Delivery::opened ? ui::Application::shared()->keyWindow() : nullptr;
    const bool minimise = window && window->isVisible() && !window->isMinimized();
    if (minimise) {
        window->showMinimized();
    }
    if (payloadHandler_) {
        payloadHandler_(payload);
    }
    if (minimise && window) {
        window->showNormal();
    }
    emit payloadDelivered();
}
