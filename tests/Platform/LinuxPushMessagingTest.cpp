#include "Platform/Widgets/LinuxPushMessaging.h"
#include "Platform/Core/InMemoryKeychain.h"
#include "Platform/Core/PrivateFiles.h"
#include "Platform/Core/PushMessagingDelegate.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Window.h"
#include "support/Waits.h"
#include "support/WarningCollector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct TokenRecorder : PushMessagingDelegate {
    QStringList tokens;
    void messagingDidReceiveRegistrationToken(const QString& token) override { tokens << token; }
};

// A same-user process that floods the push socket from a thread of its own: waves of 64
// connections opened at once, the first sending the start of a message and the others nothing,
// each wave held open while the next four are opened. A new wave starts as soon as the client has
// closed one of the connections held, so the client is kept at its connection limit however fast
// it runs.
class ConnectionBurst
{
public:
    explicit ConnectionBurst(const QString& path)
    {
        const QByteArray native = QFile::encodeName(path);
        address_.sun_family = AF_UNIX;
        std::copy_n(native.constData(), std::min<std::size_t>(native.size(), sizeof(address_.sun_path) - 1),
                    address_.sun_path);
        EXPECT_EQ(::pipe2(stop_, O_CLOEXEC), 0);
        thread_ = std::thread([this] { run(); });
    }
    ConnectionBurst(const ConnectionBurst&) = delete;
    ConnectionBurst& operator=(const ConnectionBurst&) = delete;
    ~ConnectionBurst()
    {
        const char stop = 0;
        EXPECT_EQ(::write(stop_[1], &stop, 1), 1);
        thread_.join();
        ::close(stop_[0]);
        ::close(stop_[1]);
    }

private:
    void run()
    {
        static constexpr int kWave = 64;
        static constexpr std::size_t kWavesHeld = 4;
        const QByteArray start = LinuxPushMessaging::encodeMessage(LinuxPushMessaging::Delivery::active, {}).left(12);
        std::deque<std::vector<int>> waves;
        for (;;) {
            std::vector<int>& wave = waves.emplace_back();
            for (int i = 0; i < kWave; ++i) {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                // A full backlog refuses the connection at once: the client is busy enough.
                if (::connect(fd, reinterpret_cast<const sockaddr*>(&address_), sizeof(address_)) != 0) {
                    ::close(fd);
                    continue;
                }
                if (i == 0) {
                    ::send(fd, start.constData(), start.size(), MSG_NOSIGNAL);
                }
                wave.push_back(fd);
            }
            if (waves.size() > kWavesHeld) {
                std::for_each(waves.front().begin(), waves.front().end(), ::close);
                waves.pop_front();
            }
            if (!awaitClosing(waves)) {
                break;
            }
        }
        for (const auto& held : waves) {
            std::for_each(held.begin(), held.end(), ::close);
        }
    }

    // Waits until the client has closed one of the connections held (they are let go), or the
    // burst is to stop (false).
    bool awaitClosing(std::deque<std::vector<int>>& waves) const
    {
        std::vector<pollfd> watched { { stop_[0], POLLIN, 0 } };
        for (const auto& wave : waves) {
            for (const int fd : wave) {
                watched.push_back({ fd, POLLIN | POLLRDHUP, 0 });
            }
        }
        if (::poll(watched.data(), watched.size(), -1) < 0 || watched.front().revents != 0) {
            return false;
        }
        for (auto& wave : waves) {
            wave.erase(std::remove_if(wave.begin(), wave.end(),
                                      [&watched](int fd) {
                                          const auto entry = std::find_if(
                                              watched.begin(), watched.end(),
                                              [fd](const pollfd& watchedFd) { return watchedFd.fd == fd; });
                                          if (entry->revents == 0) {
                                              return false;
                                          }
                                          ::close(fd);
                                          return true;
                                      }),
                       wave.end());
        }
        return true;
    }

    sockaddr_un address_ {};
    int stop_[2] { -1, -1 };
    std::thread thread_;
};

// Each test gets its own runtime folder, which the push tool finds through the same variable.
class LinuxPushMessagingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", previous); }

    // Starts the push tool on the payload, written to a file of its own.
    std::unique_ptr<QProcess> startPush(const QJsonObject& payload, bool opened = false)
    {
        const QString file = runtime.filePath(QStringLiteral("payload-%1.json").arg(++payloadFiles));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(payload).toJson());
        out.close();
        QStringList arguments;
        if (opened) {
            arguments << QStringLiteral("--opened");
        }
        arguments << file;
        auto tool = std::make_unique<QProcess>();
        tool->start(QStringLiteral(PUSH_TOOL_BINARY), arguments);
        EXPECT_TRUE(tool->waitForStarted());
        return tool;
    }

    [[nodiscard]] static bool finishes(const QProcess& tool)
    {
        return testwait::waitUntil([&tool] { return tool.state() == QProcess::NotRunning; }, 60s);
    }

    // Runs the push tool with the payload and waits until the client has handed it on.
    void push(LinuxPushMessaging& client, const QJsonObject& payload, bool opened)
    {
        QSignalSpy delivered(&client, &LinuxPushMessaging::payloadDelivered);
        const std::unique_ptr<QProcess> tool = startPush(payload, opened);
        ASSERT_TRUE(finishes(*tool));
        ASSERT_EQ(tool->exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(tool->exitCode(), 0) << tool->readAllStandardError().toStdString();
        ASSERT_TRUE(delivered.count() > 0 || delivered.wait(10000));
    }

    // A peer connected to the client's socket, driven by the test's own event loop.
    static std::unique_ptr<QLocalSocket> connectPeer()
    {
        auto peer = std::make_unique<QLocalSocket>();
        peer->connectToServer(LinuxPushMessaging::socketPath());
        EXPECT_TRUE(testwait::waitUntil([&peer] { return peer->state() == QLocalSocket::ConnectedState; }));
        return peer;
    }

    // configure() learns the token on a thread of its own.
    [[nodiscard]] static bool knowsItsToken(const LinuxPushMessaging& client)
    {
        return testwait::waitUntil([&client] { return client.deviceToken().has_value(); });
    }

    static bool isClosed(const QLocalSocket& peer) { return peer.state() == QLocalSocket::UnconnectedState; }

    QTemporaryDir runtime;
    QByteArray previous;
    InMemoryKeychain keychain;
    int payloadFiles = 0;
};

TEST_F(LinuxPushMessagingTest, DeviceTokenIsMadeOncePerInstallationUnderItsOwnItem)
{
    LinuxPushMessaging first(&keychain);
    first.configure();
    ASSERT_TRUE(knowsItsToken(first));
    EXPECT_EQ(first.deviceToken()->size(), 64);
    EXPECT_EQ(keychain.get(QString::fromLatin1(LinuxPushMessaging::kDeviceTokenKey)), first.deviceToken());
    // Registration alone writes the registered token.
    EXPECT_FALSE(keychain.get(QStringLiteral("kFirebaseTokenKey")).has_value());

    const std::optional<QString> token = first.deviceToken();
    LinuxPushMessaging second(&keychain);
    second.configure();
    ASSERT_TRUE(knowsItsToken(second));
    EXPECT_EQ(second.deviceToken(), token);

    InMemoryKeychain otherInstallation;
    LinuxPushMessaging third(&otherInstallation);
    third.configure();
    ASSERT_TRUE(knowsItsToken(third));
    EXPECT_NE(third.deviceToken(), token);
}

TEST_F(LinuxPushMessagingTest, AStoredTokenSurvivesASecretServiceThatCannotAnswer)
{
    const QString key = QString::fromLatin1(LinuxPushMessaging::kDeviceTokenKey);
    const QString stored(64, QLatin1Char('a'));
    keychain.set(key, stored);
    keychain.setUnavailable(true);

    LinuxPushMessaging client(&keychain);
    TokenRecorder recorder;
    client.setDelegate(&recorder);
    client.configure();
    // The run still gets a token, told to the delegate, and the stored one stays.
    ASSERT_TRUE(knowsItsToken(client));
    EXPECT_NE(*client.deviceToken(), stored);
    ASSERT_TRUE(testwait::waitUntil([&recorder] { return !recorder.tokens.isEmpty(); }));
    EXPECT_EQ(recorder.tokens, QStringList { *client.deviceToken() });
    client.setDelegate(nullptr);

    keychain.setUnavailable(false);
    EXPECT_EQ(keychain.get(key), stored);
    LinuxPushMessaging later(&keychain);
    later.configure();
    ASSERT_TRUE(knowsItsToken(later));
    EXPECT_EQ(later.deviceToken(), stored);
}

TEST_F(LinuxPushMessagingTest, DelegateHearsOfTheTokenAfterItIsSet)
{
    LinuxPushMessaging client(&keychain);
    TokenRecorder recorder;
    client.setDelegate(&recorder);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.tokens.isEmpty()); // nothing before configuration

    client.configure();
    client.setDelegate(&recorder);
    EXPECT_TRUE(recorder.tokens.isEmpty()); // not inside the call that set it
    QTRY_COMPARE(recorder.tokens.size(), 1);
    EXPECT_EQ(recorder.tokens.first(), *client.deviceToken());

    client.setDelegate(&recorder);
    client.setDelegate(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.tokens.size(), 1);
}

TEST_F(LinuxPushMessagingTest, SocketFolderIsPrivate)
{
    LinuxPushMessaging client(&keychain);
    client.configure();
    ASSERT_TRUE(client.isListening());
    EXPECT_TRUE(LinuxPushMessaging::socketPath().startsWith(runtime.path() + QLatin1Char('/')));
    struct stat info {
    };
    ASSERT_EQ(::stat(QFile::encodeName(LinuxPushMessaging::socketFolder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);

    // An existing folder that is open to others is closed; a link is refused.
    const QString open = runtime.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkdir(open));
    ::chmod(QFile::encodeName(open).constData(), 0777);
    EXPECT_TRUE(LinuxPushMessaging::preparePrivateFolder(open));
    ASSERT_EQ(::stat(QFile::encodeName(open).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);

    const QString link = runtime.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(open, link));
    QString reason;
    EXPECT_FALSE(LinuxPushMessaging::preparePrivateFolder(link, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST_F(LinuxPushMessagingTest, SocketIsOwnerOnlyWhateverTheUmask)
{
    const mode_t umask = ::umask(022);
    LinuxPushMessaging client(&keychain);
    client.configure();
    ::umask(umask);
    ASSERT_TRUE(client.isListening());
    struct stat info {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(LinuxPushMessaging::socketPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_EQ(::lstat(QFile::encodeName(LinuxPushMessaging::socketFolder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST_F(LinuxPushMessagingTest, WithoutRuntimeFolderTheSocketLivesInAPrivateFolderOfTheHome)
{
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(LinuxPushMessaging::socketFolder().startsWith(QDir::homePath() + QLatin1Char('/')));
}

TEST_F(LinuxPushMessagingTest, MessagesThatAreNotNotificationsAreRefused)
{
    const QByteArray cases[] = {
        "",
        "not json",
        "[]",
        R"({"delivery":"active"})",
        R"({"delivery":"active","payload":[1]})",
        R"({"delivery":"later","payload":{}})",
        R"({"payload":{}})",
    };
    for (const QByteArray& message : cases) {
        EXPECT_FALSE(LinuxPushMessaging::decodeMessage(message).has_value()) << message.constData();
    }
    const QJsonObject payload { { QStringLiteral("ProductId"), QStringLiteral("12") } };
    const auto opened = LinuxPushMessaging::decodeMessage(
        LinuxPushMessaging::encodeMessage(LinuxPushMessaging::Delivery::opened, payload));
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->first, LinuxPushMessaging::Delivery::opened);
    EXPECT_EQ(opened->second, payload);
}

TEST_F(LinuxPushMessagingTest, PushToolDeliversInTheApplicationStateItNames)
{
    ui::Window window;
    window.makeKeyAndVisible();
    ui::Application::shared()->finishLaunching();
    QTRY_COMPARE(ui::Application::shared()->applicationState(), ui::Application::State::Active);

    LinuxPushMessaging client(&keychain);
    client.configure();
    QList<std::pair<QJsonObject, ui::Application::State>> received;
    client.setPayloadHandler([&received](const QJsonObject& payload) {
        received.append({ payload, ui::Application::shared()->applicationState() });
    });

    const QJsonObject payload { { QStringLiteral("ProductId"), QStringLiteral("7") },
                                { QStringLiteral("ProductTypeId"), QStringLiteral("3") } };
    push(client, payload, false);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].first, payload);
    EXPECT_EQ(received[0].second, ui::Application::State::Active);

    push(client, payload, true);
    ASSERT_EQ(received.size(), 2);
    EXPECT_NE(received[1].second, ui::Application::State::Active);
    // The application comes forward again, as after a tap on the notification.
    QTRY_COMPARE(ui::Application::shared()->applicationState(), ui::Application::State::Active);
}

TEST_F(LinuxPushMessagingTest, AWholeNotificationIsAnsweredOnceTakenAndAnythingElseIsClosedUnanswered)
{
    LinuxPushMessaging client(&keychain);
    client.configure();
    QList<QJsonObject> received;
    client.setPayloadHandler([&received](const QJsonObject& payload) { received.append(payload); });

    // Brackets and an escaped quote inside a text do not end the message.
    const QJsonObject payload { { QStringLiteral("ProductId"), QStringLiteral("5") },
                                { QStringLiteral("Title"), QStringLiteral("a } ] \" { [") } };
    const QByteArray compact = LinuxPushMessaging::encodeMessage(LinuxPushMessaging::Delivery::active, payload);
    const QByteArray indented = "\n  "
        + QJsonDocument(QJsonObject { { QStringLiteral("delivery"), QStringLiteral("active") },
                                      { QStringLiteral("payload"), payload } })
              .toJson(QJsonDocument::Indented);
    struct Case {
        const char* name;
        QByteArray message;
        bool taken;
    };
    const Case cases[] = {
        { "compact", compact, true },
        { "indented over lines", indented, true },
        { "a list", "[]", false },
        { "not JSON", "not json", false },
        { "an unknown delivery", R"({"delivery":"later","payload":{}})", false },
        { "no payload", R"({"delivery":"active"})", false },
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.name);
        received.clear();
        // The peer sends and waits, as the push tool does, until the client closes.
        const std::unique_ptr<QLocalSocket> peer = connectPeer();
        QByteArray answer;
        QObject::connect(peer.get(), &QLocalSocket::readyRead, [&answer, &peer] { answer += peer->readAll(); });
        peer->write(sent.message);
        peer->flush();
        ASSERT_TRUE(testwait::waitUntil([&] { return isClosed(*peer); }));
        if (sent.taken) {
            EXPECT_EQ(answer, QByteArray(LinuxPushMessaging::kAcknowledgement));
            EXPECT_EQ(received, QList<QJsonObject> { payload });
        } else {
            EXPECT_TRUE(answer.isEmpty()) << answer.constData();
            EXPECT_TRUE(received.isEmpty());
        }
        EXPECT_EQ(client.openConnections(), 0);
    }

    // A sender that closes once it has written, without waiting for the answer, is served too.
    received.clear();
    const std::unique_ptr<QLocalSocket> peer = connectPeer();
    peer->write(compact);
    peer->flush();
    peer->disconnectFromServer();
    ASSERT_TRUE(testwait::waitUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received.first(), payload);
}

TEST_F(LinuxPushMessagingTest, PushToolFailsWhenTheApplicationDoesNotTakeTheNotification)
{
    const QJsonObject payload { { QStringLiteral("ProductId"), QStringLiteral("9") } };
    {
        SCOPED_TRACE("nothing listens");
        const std::unique_ptr<QProcess> tool = startPush(payload);
        ASSERT_TRUE(finishes(*tool));
        EXPECT_EQ(tool->exitCode(), 1);
        EXPECT_TRUE(tool->readAllStandardError().contains("not running"));
    }
    {
        SCOPED_TRACE("the message is read and the connection closed without an answer");
        ASSERT_TRUE(LinuxPushMessaging::preparePrivateFolder(LinuxPushMessaging::socketFolder()));
        QLocalServer refusing;
        ASSERT_TRUE(refusing.listen(LinuxPushMessaging::socketPath()));
        QByteArray read;
        QObject::connect(&refusing, &QLocalServer::newConnection, [&refusing, &read] {
            QLocalSocket* socket = refusing.nextPendingConnection();
            QObject::connect(socket, &QLocalSocket::readyRead, [socket, &read] {
                read += socket->readAll();
                if (read.endsWith('}')) {
                    socket->disconnectFromServer();
                }
            });
        });
        const std::unique_ptr<QProcess> tool = startPush(payload);
        ASSERT_TRUE(finishes(*tool));
        const auto message = LinuxPushMessaging::decodeMessage(read);
        ASSERT_TRUE(message.has_value()) << read.constData();
        EXPECT_EQ(message->second, payload);
        EXPECT_EQ(tool->exitCode(), 1);
        EXPECT_TRUE(tool->readAllStandardError().contains("did not take"));
    }
}

// The shape of a same-user process holding the socket busy: pushes sent by the tool while a burst
// keeps every slot taken, most connections sending nothing. Each push is delivered, once, and its
// tool says so; a connection that has its message waiting is read before it gives way.
TEST_F(LinuxPushMessagingTest, PushesSentDuringABurstOfConnectionsAreDeliveredAndConfirmed)
{
    LinuxPushMessaging client(&keychain);
    client.configure();
    QList<QJsonObject> received;
    client.setPayloadHandler([&received](const QJsonObject& payload) { received.append(payload); });

    std::vector<QJsonObject> payloads;
    std::vector<std::unique_ptr<QProcess>> tools;
    {
        const ConnectionBurst burst(LinuxPushMessaging::socketPath());
        ASSERT_TRUE(
            testwait::waitUntil([&] { return client.openConnections() == LinuxPushMessaging::kMaxConnections; }, 60s));
        for (int index = 0; index < 12; ++index) {
            payloads.push_back({ { QStringLiteral("ProductId"), QString::number(2000 + index) } });
            tools.push_back(startPush(payloads.back()));
        }
        ASSERT_TRUE(testwait::waitUntil(
            [&] {
                return std::all_of(tools.begin(), tools.end(),
                                   [](const auto& tool) { return tool->state() == QProcess::NotRunning; });
            },
            60s));
    }
    for (std::size_t index = 0; index < tools.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tools[index]->exitCode(), 0) << tools[index]->readAllStandardError().toStdString();
        EXPECT_EQ(received.count(payloads[index]), 1);
    }
    EXPECT_EQ(received.size(), qsizetype(payloads.size()));
}

TEST_F(LinuxPushMessagingTest, ConnectionsThatStayQuietAreClosed)
{
    LinuxPushMessaging client(&keychain);
    client.configure();
    ASSERT_TRUE(client.isListening());

    const std::unique_ptr<QLocalSocket> silent = connectPeer();
    // Half a message and then nothing more.
    const std::unique_ptr<QLocalSocket> stalled = connectPeer();
    stalled->write(LinuxPushMessaging::encodeMessage(LinuxPushMessaging::Delivery::active, {}).left(10));
    EXPECT_TRUE(testwait::waitUntil([&] { return isClosed(*silent) && isClosed(*stalled); },
                                    LinuxPushMessaging::kMessageDeadline + testwait::kDeadline));
}

TEST_F(LinuxPushMessagingTest, AConnectionPastTheLimitClosesTheIdleOneOpenLongestOnceTheOthersAreRead)
{
    LinuxPushMessaging client(&keychain);
    client.configure();
    QList<QJsonObject> received;
    client.setPayloadHandler([&received](const QJsonObject& payload) { received.append(payload); });

    std::vector<std::unique_ptr<QLocalSocket>> waiting;
    for (int i = 0; i < LinuxPushMessaging::kMaxConnections; ++i) {
        waiting.push_back(connectPeer());
    }
    ASSERT_TRUE(testwait::waitUntil([&] { return client.openConnections() == LinuxPushMessaging::kMaxConnections; }));
    // The one open longest is under way; the next has sent its whole message and closed, and the
    // client need not have read it yet.
    const QJsonObject payload { { QStringLiteral("ProductId"), QStringLiteral("3") } };
    waiting[0]->write(LinuxPushMessaging::encodeMessage(LinuxPushMessaging::Delivery::active, payload).left(10));
    waiting[0]->flush();
    waiting[1]->write(LinuxPushMessaging::encodeMessage(LinuxPushMessaging::Delivery::active, payload));
    waiting[1]->flush();
    waiting[1]->disconnectFromServer();

    // The finished message is taken, which makes room: nothing is closed for the new connection.
    const std::unique_ptr<QLocalSocket> first = connectPeer();
    ASSERT_TRUE(testwait::waitUntil(
        [&] { return received.size() == 1 && client.openConnections() == LinuxPushMessaging::kMaxConnections; }));
    EXPECT_EQ(received.first(), payload);
    EXPECT_FALSE(isClosed(*waiting[0]));
    for (std::size_t i = 2; i < waiting.size(); ++i) {
        EXPECT_FALSE(isClosed(*waiting[i])) << i;
    }

    // The next one closes the connection open longest among those that have sent nothing, at once
    // and not for being quiet: the others, accepted after it, are still open, and so is the
    // sender under way.
    const std::unique_ptr<QLocalSocket> second = connectPeer();
    ASSERT_TRUE(testwait::waitUntil([&] { return isClosed(*waiting[2]); }));
    EXPECT_EQ(client.openConnections(), LinuxPushMessaging::kMaxConnections);
    EXPECT_FALSE(isClosed(*waiting[0]));
    for (std::size_t i = 3; i < waiting.size(); ++i) {
        EXPECT_FALSE(isClosed(*waiting[i])) << i;
    }
    EXPECT_FALSE(isClosed(*first));
    EXPECT_FALSE(isClosed(*second));
    EXPECT_EQ(received.size(), 1);
}

// Sixteen peers that trickle blanks and never finish, each replaced as soon as it is closed, so
// that every slot is taken whenever a real push arrives: each push is delivered all the same, and
// the trickler open longest makes room for it.
TEST_F(LinuxPushMessagingTest, PushesArriveWhileSlowPeersHoldEverySlot)
{
    LinuxPushMessaging client(&keychain);
    // Only making room closes a trickler here.
    client.setMessageDeadline(std::chrono::hours(1));
    client.configure();
    QList<QJsonObject> received;
    client.setPayloadHandler([&received](const QJsonObject& payload) { received.append(payload); });

    std::vector<std::unique_ptr<QLocalSocket>> tricklers;
    for (int i = 0; i < LinuxPushMessaging::kMaxConnections; ++i) {
        tricklers.push_back(connectPeer());
    }
    const QLocalSocket* first = tricklers.front().get();
    std::vector<std::unique_ptr<QLocalSocket>> closed;
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&tricklers, &closed] {
        for (auto& peer : tricklers) {
            if (isClosed(*peer)) {
                closed.push_back(std::exchange(peer, std::make_unique<QLocalSocket>()));
                peer->connectToServer(LinuxPushMessaging::socketPath());
            } else if (peer->state() == QLocalSocket::ConnectedState) {
                peer->write(" ");
                peer->flush();
            }
        }
    });
    trickle.start(10ms);

    for (int index = 0; index < 14; ++index) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(
            testwait::waitUntil([&] { return client.openConnections() == LinuxPushMessaging::kMaxConnections; }));
        const QJsonObject payload { { QStringLiteral("ProductId"), QString::number(1000 + index) } };
        QLocalSocket sender;
        sender.connectToServer(LinuxPushMessaging::socketPath());
        ASSERT_TRUE(sender.waitForConnected(10000));
        sender.write(LinuxPushMessaging::encodeMessage(LinuxPushMessaging::Delivery::active, payload));
        sender.disconnectFromServer();
        ASSERT_TRUE(testwait::waitUntil([&] { return received.size() == index + 1; }));
        EXPECT_EQ(received.last(), payload);
        if (index == 0) {
            EXPECT_TRUE(isClosed(*first)) << "the trickler open longest made room";
        }
    }
    trickle.stop();
}

// Senders that keep sending a blank and never finish hold no slot past the message deadline: a
// real push gets through once they are closed.
TEST_F(LinuxPushMessagingTest, SendersThatNeverFinishLoseTheirSlotAtTheMessageDeadline)
{
    LinuxPushMessaging client(&keychain);
    client.setMessageDeadline(300ms);
    client.configure();
    int delivered = 0;
    client.setPayloadHandler([&delivered](const QJsonObject&) { ++delivered; });

    std::vector<std::unique_ptr<QLocalSocket>> tricklers;
    for (int i = 0; i < LinuxPushMessaging::kMaxConnections; ++i) {
        tricklers.push_back(connectPeer());
    }
    // Far more often than the deadline: each connection is never quiet for long.
    QTimer blanks;
    QObject::connect(&blanks, &QTimer::timeout, [&tricklers] {
        for (const auto& peer : tricklers) {
            if (!isClosed(*peer)) {
                peer->write(" ");
                peer->flush();
            }
        }
    });
    blanks.start(20ms);
    EXPECT_TRUE(testwait::waitUntil([&] {
        return std::all_of(tricklers.begin(), tricklers.end(), [](const auto& peer) { return isClosed(*peer); });
    }));
    blanks.stop();

    client.setMessageDeadline(LinuxPushMessaging::kMessageDeadline);
    push(client, QJsonObject { { QStringLiteral("ProductId"), QStringLiteral("1") } }, false);
    EXPECT_EQ(delivered, 1);
}

TEST_F(LinuxPushMessagingTest, OversizeMessageIsDroppedAndNothingMoreIsReadFromItsConnection)
{
    LinuxPushMessaging client(&keychain);
    client.configure();
    QList<QJsonObject> received;
    client.setPayloadHandler([&received](const QJsonObject& payload) { received.append(payload); });

    // A read from a closed socket shows as Qt's warning that the device is not open.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previousHandler = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings.append(message); });

    // Past the limit, then a well-formed message on the same connection.
    const QJsonObject smuggled { { QStringLiteral("ProductId"), QStringLiteral("666") } };
    const std::unique_ptr<QLocalSocket> peer = connectPeer();
    peer->write(QByteArray(LinuxPushMessaging::kMaxMessageSize + 1, ' '));
    peer->write(LinuxPushMessaging::encodeMessage(LinuxPushMessaging::Delivery::active, smuggled));
    peer->write(QByteArray(4096, ' '));
    const bool closed = testwait::waitUntil([&] { return isClosed(*peer); });
    qInstallMessageHandler(previousHandler);
    ASSERT_TRUE(closed);
    EXPECT_FALSE(warnings.join(QLatin1Char('\n')).contains(QStringLiteral("not open")))
        << warnings.join(QLatin1Char('\n')).toStdString();

    // The client still serves the next sender, and only its payload arrives.
    const QJsonObject payload { { QStringLiteral("ProductId"), QStringLiteral("2") } };
    push(client, payload, false);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first(), payload);
}

} // namespace

namespace {

// Every file descriptor this process may open taken, so that the next one fails (EMFILE), until
// it goes.
class DescriptorsExhausted
{
public:
    DescriptorsExhausted()
    {
        EXPECT_EQ(::getrlimit(RLIMIT_NOFILE, &saved_), 0);
        // A few above the lowest free descriptor: the rest are taken here.
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit lowered = saved_;
        lowered.rlim_cur = rlim_t(lowestFree) + 8;
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) {
            taken_.push_back(fd);
        }
        EXPECT_EQ(errno, EMFILE);
    }
    DescriptorsExhausted(const DescriptorsExhausted&) = delete;
    DescriptorsExhausted& operator=(const DescriptorsExhausted&) = delete;
    ~DescriptorsExhausted()
    {
        std::for_each(taken_.begin(), taken_.end(), ::close);
        ::setrlimit(RLIMIT_NOFILE, &saved_);
    }

private:
    rlimit saved_ {};
    std::vector<int> taken_;
};

// A raw connection to the socket, made before the descriptors run out (connecting takes none).
int rawConnection(const QString& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::copy_n(native.constData(), std::min<std::size_t>(native.size(), sizeof(address.sun_path) - 1),
                address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    return fd;
}

} // namespace

// A connection the client cannot take (the process is out of file descriptors) waits at the socket
// while the client pauses; the failure is said once, and once there is room again that connection
// is served and later pushes are taken as before.
TEST_F(LinuxPushMessagingTest, AConnectionThatCannotBeTakenWaitsAndPushesAreTakenAfterwards)
{
    LinuxPushMessaging client(&keychain);
    client.configure();
    ASSERT_TRUE(client.isListening());
    // Its thread has come and gone: no thread starts while the descriptors are out.
    ASSERT_TRUE(knowsItsToken(client));
    QList<QJsonObject> received;
    client.setPayloadHandler([&received](const QJsonObject& payload) { received.append(payload); });
    const WarningCollector messages;
    const QString failure = QStringLiteral("cannot take a connection");

    const QJsonObject first { { QStringLiteral("ProductId"), QStringLiteral("41") } };
    const int peer = rawConnection(LinuxPushMessaging::socketPath());
    {
        // The sanitizers' first check of an object's dynamic type opens a pipe: each type the
        // client calls on while the descriptors are out is checked once here, beforehand.
        QSocketNotifier notifier(peer, QSocketNotifier::Read);
        notifier.setEnabled(false);
        QTimer timer;
        timer.start(1h);
        (void)timer.isActive();
        timer.stop();
        qInfo("Push messaging test: descriptors run out next");
    }
    {
        const DescriptorsExhausted exhausted;
        const QByteArray message = LinuxPushMessaging::encodeMessage(LinuxPushMessaging::Delivery::active, first);
        ASSERT_EQ(::send(peer, message.constData(), message.size(), MSG_NOSIGNAL), message.size());
        // Still out of descriptors after a few pauses: tried again, not said again.
        ASSERT_TRUE(testwait::waitUntil([&] { return client.failedAccepts() >= 3; }));
        EXPECT_TRUE(received.isEmpty());
    }
    ASSERT_TRUE(testwait::waitUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received.first(), first);
    char answer[16] {};
    const QByteArray acknowledgement(LinuxPushMessaging::kAcknowledgement);
    EXPECT_EQ(::recv(peer, answer, sizeof(answer), MSG_WAITALL), acknowledgement.size());
    EXPECT_EQ(QByteArray(answer), acknowledgement);
    ::close(peer);
    EXPECT_EQ(messages.count(failure), 1);

    EXPECT_TRUE(client.isListening());
    push(client, { { QStringLiteral("ProductId"), QStringLiteral("42") } }, false);
    EXPECT_EQ(received.size(), 2);
}

// Without XDG_RUNTIME_DIR the application makes a private runtime folder of its own in the
// temporary folder; the push tool, started from a shell without the variable either, finds it
// there, past a folder that a run which has ended left behind.
TEST_F(LinuxPushMessagingTest, WithoutRuntimeFolderThePushToolFindsTheApplicationsOwnFolder)
{
    // Short enough for a socket path inside: /tmp itself, not the test's folder.
    const QTemporaryDir shortFolder(QStringLiteral("/tmp/pbm-push-XXXXXX"));
    ASSERT_TRUE(shortFolder.isValid());
    const QString temporary = shortFolder.path();
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    const auto restoreTemporary = qScopeGuard([&previousTemporary] {
        if (previousTemporary.isEmpty()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", previousTemporary);
        }
    });
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const auto makeRuntimeFolder = [&temporary] {
        QByteArray pattern = QFile::encodeName(temporary + QLatin1Char('/')
                                               + QString::fromLatin1(PrivateFiles::kRuntimeFolderPrefix)
                                               + QStringLiteral("XXXXXX"));
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        return QFile::decodeName(pattern);
    };

    // The application's folder, as it makes it; the client listens there.
    const QString own = makeRuntimeFolder();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own));
    LinuxPushMessaging client(&keychain);
    client.configure();
    ASSERT_TRUE(client.isListening());
    QList<QJsonObject> received;
    client.setPayloadHandler([&received](const QJsonObject& payload) { received.append(payload); });

    // A newer folder whose run has ended: its socket file refuses connections.
    const QString ended = makeRuntimeFolder();
    const QString endedSocket = QDir(ended).filePath(QString::fromLatin1(LinuxPushMessaging::kFolderName) + "/"
                                                     + QString::fromLatin1(LinuxPushMessaging::kSocketName));
    {
        ASSERT_TRUE(LinuxPushMessaging::preparePrivateFolder(QFileInfo(endedSocket).absolutePath()));
        // Bound and closed, as a run that was killed leaves it: nobody listens behind the file.
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(endedSocket);
        ASSERT_LT(std::size_t(native.size()), sizeof(address.sun_path));
        std::copy_n(native.constData(), native.size(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
        ASSERT_TRUE(QFileInfo::exists(endedSocket));
    }
    // Another user's folder or one open to others under the name is none of the application's.
    const QString open = makeRuntimeFolder();
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);

    qunsetenv("XDG_RUNTIME_DIR");
    const QStringList candidates = LinuxPushMessaging::socketPaths();
    ASSERT_GE(candidates.size(), 2);
    EXPECT_TRUE(candidates.filter(open).isEmpty());
    EXPECT_EQ(candidates.filter(own).size(), 1);
    EXPECT_EQ(candidates.first(), endedSocket) << "the newest first";

    push(client, { { QStringLiteral("ProductId"), QStringLiteral("43") } }, false);
    EXPECT_EQ(received.size(), 1);
}

// What the client made goes once it stops: the socket, and its folder once nothing else is in it.
TEST_F(LinuxPushMessagingTest, TheSocketAndItsEmptyFolderGoWhenTheClientStops)
{
    const QString folder = LinuxPushMessaging::socketFolder();
    {
        LinuxPushMessaging client(&keychain);
        client.configure();
        ASSERT_TRUE(QFileInfo::exists(LinuxPushMessaging::socketPath()));
        client.stopListening();
        EXPECT_FALSE(client.isListening());
        EXPECT_FALSE(QFileInfo::exists(LinuxPushMessaging::socketPath()));
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
    {
        // Gone with the client as well; a folder holding something else stays.
        LinuxPushMessaging client(&keychain);
        client.configure();
        QFile other(QDir(folder).filePath(QStringLiteral("other")));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.close();
    }
    EXPECT_FALSE(QFileInfo::exists(LinuxPushMessaging::socketPath()));
    EXPECT_TRUE(QFileInfo::exists(folder));
}
