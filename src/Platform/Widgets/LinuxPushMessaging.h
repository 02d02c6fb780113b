#pragma once

#include "Platform/Core/PushMessaging.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <deque>
#include <memory>

class Keychain;
class QLocalServer;
class QLocalSocket;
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
// by encodeMessage(), and closes: a JSON object with "delivery" ("active" or "opened") and
// "payload" (the notification payload, a JSON object). The socket file is 0600 whatever the umask.
// A connection is closed unread when its message grows past kMaxMessageSize, when the whole
// message has not arrived (the peer has not closed) within kMessageDeadline of the connection,
// however steadily its bytes come; nothing is read from a connection once it is closed. At most
// kMaxConnections are open at once: a new connection past them closes the one open longest, so
// senders that take their time give way to a new one, which a sender that has its message ready
// finishes at once. A payload "opened" by the user reaches the application while it is not
// active, as on the phone when a notification is tapped: the key window is minimised first and
// restored after the payload has been handed over.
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

    // Whether configure() opened the socket.
    bool isListening() const;
    // The connections accepted and not yet closed.
    int openConnections() const { return static_cast<int>(connections_.size()); }
    // Replaces the message deadline for the connections accepted from now on (tests).
    void setMessageDeadline(std::chrono::milliseconds deadline) { messageDeadline_ = deadline; }

    static QString socketFolder();
    static QString socketPath();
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
    void receive(QLocalSocket* socket);
    // Closes an open connection for good: nothing is read from it afterwards.
    void close(QLocalSocket* socket);
    void deliver(Delivery delivery, const QJsonObject& payload);

    Keychain* keychain_;
    PushMessagingDelegate* delegate_ = nullptr;
    std::optional<QString> deviceToken_;
    PayloadHandler payloadHandler_;
    QLocalServer* server_ = nullptr;
    // The open connections in the order they were accepted, each with its message deadline.
    struct Connection {
        QLocalSocket* socket;
        QTimer* deadline;
    };
    std::deque<Connection> connections_;
    std::chrono::milliseconds messageDeadline_ = kMessageDeadline;
    // Reads the device token; joined before the client goes.
    std::unique_ptr<QThread> tokenLoader_;
};
