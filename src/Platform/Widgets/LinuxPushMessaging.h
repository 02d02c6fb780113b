#pragma once

#include "Platform/Core/PushMessaging.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <deque>
#include <memory>

class Keychain;
class QLocalSocket;
class QSocketNotifier;
class QThread;
class QTimer;

// The push-messaging client on Linux, a stand-in for the phone platform's push service.
//
// Device token: made once per installation (32 random bytes as hex) and kept in the keychain
// under an item of its own, kDeviceTokenKey; the delegate hears of it after every start.
// configure() does not wait for the secret service: the token is read (or made and stored) on a
// thread of its own and becomes known on a later pass of the event loop, as the platform's client
// delivers it. When the secret service cannot answer, a stored token is never replaced: this run
// gets a token of its own that is not stored.
//
// Delivery: the client listens on a local socket, socketPath(), inside a folder that only this
// user can enter (mode 0700): the user's runtime folder, or a private folder in the home folder
// when XDG_RUNTIME_DIR is unset. A connecting peer must run as the same user (checked through
// the socket's peer credentials), else it is dropped unread. A peer sends one message, encoded
// by encodeMessage(): a JSON object with "delivery" ("active" or "opened") and "payload" (the
// notification payload, a JSON object). The message ends where its object closes; what follows
// it is not read. Once the client has taken a whole message that is a notification it answers
// kAcknowledgement and closes, and only then hands the payload on; a message it does not take
// gets no answer. A peer may also close once it has sent its message, without waiting for the
// answer. The socket file is 0600 whatever the umask.
// A connection is closed unread when its message grows past kMaxMessageSize, when it does not
// begin with an object, or when the whole message has not arrived within kMessageDeadline of the
// connection, however steadily its bytes come. At most kMaxConnections are open at once: a new
// connection past them first has the client read what the open ones have sent, which may finish
// their messages, and then close the one open longest among those that have sent nothing of a
// message yet, else the one open longest. So idle connections give way before senders that are
// under way, senders that take their time give way to a new one, and a sender that has its
// message ready finishes at once. When a connection cannot be taken (the process is out of file
// descriptors, say) the client says so once and tries again after kAcceptPause; the connections
// wait at the socket meanwhile, and the socket stays open. Nothing is read from a connection once it is closed. A
// payload "opened" by the user reaches the application while it is not active, as on the phone when a notification is
// tapped: the key window is minimised first and restored after the payload has been handed over.
class LinuxPushMessaging : public QObject, public PushMessaging
{
    Q_OBJECT

public:
    static constexpr const char* kDeviceTokenKey = "kPushDeviceTokenKey";
    static constexpr const char* kFolderName = "private-bank-markets";
    static constexpr const char* kSocketName = "push.socket";
    static constexpr qint64 kMaxMessageSize = 64 * 1024;
    static constexpr std::chrono::milliseconds kMessageDeadline { 3000 };
    static constexpr int kMaxConnections = 16;
    // How long the client waits before it takes connections again after it could not take one
    // (out of file descriptors, say); they wait at the socket meanwhile.
    static constexpr std::chrono::milliseconds kAcceptPause { 500 };
    // The client's answer to a message it has taken.
    static constexpr const char* kAcknowledgement = "taken\n";

    enum class Delivery { active, opened };

    // The process-wide client, made on first use (main thread).
    static LinuxPushMessaging& shared();

    // Uses the process-wide keychain.
    LinuxPushMessaging();
    // The keychain is not owned and must outlive the client.
    explicit LinuxPushMessaging(Keychain* keychain);
    ~LinuxPushMessaging() override;

    void configure() override;
    void setDelegate(PushMessagingDelegate* delegate) override;
    PushMessagingDelegate* delegate() const override { return delegate_; }
    std::optional<QString> deviceToken() const override { return deviceToken_; }
    void setPayloadHandler(PayloadHandler handler) override { payloadHandler_ = std::move(handler); }

    // Whether configure() opened the socket (and the client has not stopped listening).
    bool isListening() const;
    // Closes the socket and removes it, and its folder when nothing else is in it. Done when the
    // application is about to quit and when the client goes.
    void stopListening();
    // The times a waiting connection could not be taken (tests).
    int failedAccepts() const { return failedAccepts_; }
    // The connections accepted and not yet closed.
    int openConnections() const { return static_cast<int>(connections_.size()); }
    // Replaces the message deadline for the connections accepted from now on (tests).
    void setMessageDeadline(std::chrono::milliseconds deadline) { messageDeadline_ = deadline; }

    static QString socketFolder();
    static QString socketPath();
    // Where a running client may be listening for this user, the likeliest first: socketPath()
    // where XDG_RUNTIME_DIR is set; otherwise the socket in each private runtime folder that an
    // application of this user made for itself (see PrivateFiles), newest first, then
    // socketPath().
    static QStringList socketPaths();
    // Creates the folder (and missing parents) with mode 0700, or takes an existing one that is a
    // real folder (not a link) owned by this user, and sets its mode to 0700. False, with a
    // reason, otherwise.
    static bool preparePrivateFolder(const QString& path, QString* error = nullptr);

    static QByteArray encodeMessage(Delivery delivery, const QJsonObject& payload);
    // The delivery and payload of a message; nothing when it is not a well-formed message.
    static std::optional<std::pair<Delivery, QJsonObject>> decodeMessage(const QByteArray& message);

signals:
    // A message was taken apart and handed on (tests wait for it).
    void payloadDelivered();

private:
    void loadDeviceToken();
    void tokenKnown(const QString& token);
    void startListening();
    void acceptConnections();
    // Closes the idle connection open longest, else the one open longest, once what the open
    // connections have been sent has been read.
    void makeRoom();
    void receive(QLocalSocket* socket);
    // Reads what the peer has sent, as far as the event loop has not yet done so.
    void readWaiting(QLocalSocket* socket);
    // Takes in what the socket has buffered; takes the message once it is whole.
    void readMessage(QLocalSocket* socket, bool peerClosed);
    // Answers the peer and hands the payload on.
    void take(QLocalSocket* socket, const QByteArray& message);
    // Forgets an open connection: its deadline stops and nothing more is read from it. False when
    // it is not open.
    bool release(QLocalSocket* socket);
    // Closes an open connection for good: nothing is read from it afterwards.
    void close(QLocalSocket* socket);
    void deliver(Delivery delivery, const QJsonObject& payload);

    Keychain* keychain_;
    PushMessagingDelegate* delegate_ = nullptr;
    std::optional<QString> deviceToken_;
    PayloadHandler payloadHandler_;
    // The listening socket, its read notifier and the pause after a failed accept; -1 and null
    // until configure() and after stopListening().
    int listenFd_ = -1;
    QString listeningPath_;
    QSocketNotifier* acceptNotifier_ = nullptr;
    QTimer* acceptPause_ = nullptr;
    bool acceptFailing_ = false;
    int failedAccepts_ = 0;
    // An open connection: its message deadline and what it has sent, scanned for the end of the
    // message's object as the bytes come.
    struct Connection {
        QLocalSocket* socket;
        QTimer* deadline;
        QByteArray received;
        qsizetype scanned = 0;
        int depth = 0;
        bool inString = false;
        bool escaped = false;
        // Whether only blanks have arrived so far.
        bool idle() const { return depth == 0; }
    };
    enum class Scan { incomplete, whole, notAMessage };
    // Scans the bytes received since the last scan; for a whole message, `scanned` is its length.
    static Scan scan(Connection& connection);
    // The open connections in the order they were accepted.
    std::deque<Connection> connections_;
    std::deque<Connection>::iterator find(const QLocalSocket* socket);
    bool isOpen(const QLocalSocket* socket);
    std::chrono::milliseconds messageDeadline_ = kMessageDeadline;
    // Reads the device token; joined before the client goes.
    std::unique_ptr<QThread> tokenLoader_;
};
