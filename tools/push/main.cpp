// push: hands a notification payload to the running application over its local push socket.
//
//   push [--opened] <payload.json | ->
//
// The payload is a JSON object (a file, or standard input with "-"). Without --opened it is
// delivered as received while the application is active; with --opened as tapped by the user,
// which reaches the application while it is not active.
//
// Exit status: 0 once the application has confirmed that it took the notification; 1 when it
// is not running or did not take it; 2 for a payload or command line that cannot be sent.

#include "Platform/Widgets/LinuxPushMessaging.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("push"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sends a push-notification payload to the running application."));
    parser.addHelpOption();
    const QCommandLineOption opened(QStringLiteral("opened"),
                                    QStringLiteral("Deliver as opened by the user (the application is not active)."));
    parser.addOption(opened);
    parser.addPositionalArgument(QStringLiteral("payload"),
                                 QStringLiteral("JSON file with the payload, or - for standard input."));
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1) {
        parser.showHelp(2);
    }
    QFile file;
    bool readable = false;
    if (arguments.first() == QLatin1String("-")) {
        readable = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(arguments.first());
        readable = file.open(QIODevice::ReadOnly);
    }
    if (!readable) {
        std::fprintf(stderr, "push: cannot read %s\n", qPrintable(arguments.first()));
        return 2;
    }
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        std::fprintf(stderr, "push: the payload is not a JSON object\n");
        return 2;
    }

    const auto delivery = parser.isSet(opened) ? LinuxPushMessaging::Delivery::opened
                                               : LinuxPushMessaging::Delivery::active;
    const QByteArray message = LinuxPushMessaging::encodeMessage(delivery, document.object());
    if (message.size() > LinuxPushMessaging::kMaxMessageSize) {
        std::fprintf(stderr, "push: the payload is too large\n");
        return 2;
    }

    // Without XDG_RUNTIME_DIR the application may have made a private runtime folder of its own:
    // each place where it may listen is tried, the likeliest first. A socket left by a run that
    // ended refuses the connection at once.
    QLocalSocket socket;
    QString refusal;
    for (const QString& path : LinuxPushMessaging::socketPaths()) {
        socket.connectToServer(path);
        if (socket.waitForConnected(5000)) {
            break;
        }
        if (refusal.isEmpty()) {
            refusal = socket.errorString();
        }
        socket.abort();
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
        std::fprintf(stderr, "push: the application is not running (%s)\n", qPrintable(refusal));
        return 1;
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(5000)) {
        std::fprintf(stderr, "push: sending failed (%s)\n", qPrintable(socket.errorString()));
        return 1;
    }
    // The application answers once it has taken the whole message, before it hands the payload
    // on; when it closes the connection without that answer, the notification was not delivered.
    const QByteArray acknowledgement(LinuxPushMessaging::kAcknowledgement);
    QByteArray answer;
    const QDeadlineTimer deadline(10000);
    for (;;) {
        answer += socket.read(acknowledgement.size() - answer.size());
        if (answer.size() == acknowledgement.size() || socket.state() != QLocalSocket::ConnectedState
            || deadline.hasExpired()) {
            break;
        }
        socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    if (answer == acknowledgement) {
        return 0;
    }
    if (!answer.isEmpty() || socket.state() == QLocalSocket::ConnectedState) {
        std::fprintf(stderr,
                     "push: the application did not confirm the notification; it may not have been delivered\n");
    } else {
        std::fprintf(stderr, "push: the application did not take the notification\n");
    }
    return 1;
}
