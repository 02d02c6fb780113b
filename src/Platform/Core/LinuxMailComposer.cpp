/*
 * Hands a mail to the desktop's mail program by running xdg-email as a child process. compose()
 * checks canSendMail(), copies an attachment into the private folder, builds the argument list and
 * starts the process, whose signals later give the result. The check and the copy hold up the
 * calling thread, while the child runs on its own. Each result goes through finish(), which drops
 * it once the receiver is gone. All mails share one folder, so storing an attachment removes the
 * one before.
 */
#include "Platform/Core/LinuxMailComposer.h"

#include "Platform/Core/MainQueue.h"
#include "Platform/Core/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocumentFragment>

namespace {

// How long the desktop may take to name its mail program (xdg-mime is a shell script that reads a
// few small files; its answer is awaited on the main thread).
constexpr int kMimeQueryTimeoutMs = 5000;

// The QPointer turns null when the receiver is destroyed, so a late result is dropped instead of
// reaching an object that no longer exists. A null receiver passed to compose() therefore gets no
// result at all.
void finish(const QPointer<QObject>& receiver, const MailComposer::Finished& finished, MailComposer::Result result)
{
    if (receiver && finished) {
        finished(result);
    }
}

} // namespace

LinuxMailComposer::LinuxMailComposer()
    : LinuxMailComposer(findProgram())
{
}

LinuxMailComposer::LinuxMailComposer(QString program)
    : program_(std::move(program))
    , mimeTool_(findMimeTool())
{
}

QString LinuxMailComposer::findProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

QString LinuxMailComposer::findMimeTool()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
}

QString LinuxMailComposer::attachmentFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The empty result has to be tested by callers, since a QDir built from an empty path means
    // the current directory, which removeRecursively() would then clear.
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("outgoing-mail"));
}

void LinuxMailComposer::removeLeftAttachments()
{
    const QString folder = attachmentFolder();
    if (!folder.isEmpty() && QFileInfo::exists(folder)) {
        QDir(folder).removeRecursively();
    }
}

bool LinuxMailComposer::canSendMail() const
{
    if (program_.isEmpty()) {
        return false;
    }
    const QFileInfo info(program_);
    // The file tests come first because they are cheap; hasMailProgram() may start a process and
    // block for up to 5000 ms, and compose() pays that cost again for its own check.
    return info.isAbsolute() && info.isFile() && info.isExecutable() && hasMailProgram();
}

bool LinuxMailComposer::hasMailProgram() const
{
    if (!qEnvironmentVariableIsEmpty("MAILER")) {
        return true;
    }
    if (mimeTool_.isEmpty()) {
        return false;
    }
    QProcess query;
    query.setProgram(mimeTool_);
    query.setArguments(
        { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto") });
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start();
    if (!query.waitForFinished(kMimeQueryTimeoutMs)) {
        // Not started, or no answer in time.
        query.kill();
        // kill() only sends the signal, so this waits for the child to end before the QProcess
        // goes out of scope.
        query.waitForFinished();
        qInfo("mail: xdg-mime did not answer");
        return false;
    }
    // The handler's desktop file name, or nothing where there is none.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
}

QString LinuxMailComposer::storeAttachment(const Attachment& attachment)
{
    const QString folder = attachmentFolder();
    if (folder.isEmpty()) {
        return {};
    }
    // Only the previous mail's copy is there; it goes, whatever its name was.
    QDir(folder).removeRecursively();
    if (!PrivateFiles::makeFolder(folder)) {
        return {};
    }
    // Keeping only the last path component holds the copy inside the folder: "a/../b.pdf" is
    // stored as "b.pdf", while ".." starts with a dot and becomes "attachment".
    QString name = QFileInfo(attachment.fileName).fileName();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) {
        name = QStringLiteral("attachment");
    }
    QString path = QDir(folder).filePath(name);
    // The file is created with its owner-only mode before any data is written; the open below then
    // fills that same file.
    if (!PrivateFiles::createFile(path)) {
        return {};
    }
    QFile file(path);
    // Writes are buffered, so a full disk may show only at flush(). A partial copy is removed and
    // reported as an empty path, which makes compose() fail rather than send a cut-off file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(attachment.data) != attachment.data.size()
        || !file.flush()) {
        file.close();
        QFile::remove(path);
        return {};
    }
    return path;
}

QStringList LinuxMailComposer::arguments(const Mail& mail, const QString& attachmentPath)
{
    QStringList arguments { QStringLiteral("--utf8") };
    if (!mail.subject.isEmpty()) {
        arguments << QStringLiteral("--subject") << mail.subject;
    }
    // Converted before the emptiness test, because HTML that holds nothing but tags yields no text
    // and must then be left out like an empty body.
    const QString body = mail.bodyIsHTML ? QTextDocumentFragment::fromHtml(mail.body).toPlainText() : mail.body;
    if (!body.isEmpty()) {
        arguments << QStringLiteral("--body") << body;
    }
    if (!attachmentPath.isEmpty()) {
        arguments << QStringLiteral("--attach") << attachmentPath;
    }
    // With subject "Hi", no body or attachment, and recipients "" and "bob", the list is --utf8
    // --subject Hi --to bob.
    for (const QString& recipient : mail.recipients) {
        if (!recipient.isEmpty()) {
            arguments << QStringLiteral("--to") << recipient;
        }
    }
    return arguments;
}

void LinuxMailComposer::compose(const Mail& mail, QObject* receiver, Finished finished)
{
    const QPointer<QObject> guard(receiver);
    // Posted rather than called directly, so that the caller does not get its result while still
    // inside compose(). The guard is tested when the task runs, not when it is posted.
    const auto fail = [guard, finished] {
        MainQueue::async([guard, finished] { finish(guard, finished, Result::failed); });
    };
    if (!canSendMail()) {
        fail();
        return;
    }
    QString attachmentPath;
    if (mail.attachment) {
        attachmentPath = storeAttachment(*mail.attachment);
        if (attachmentPath.isEmpty()) {
            qInfo("mail: the attachment could not be stored; nothing was handed over");
            fail();
            return;
        }
    }
    // Owned by the application object, so that one still running when the application ends goes
    // with it; otherwise it deletes itself once it has ended.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program_);
    process->setArguments(arguments(mail, attachmentPath));
    process->setStandardInputFile(QProcess::nullDevice());
    // Its output names the recipients.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, guard, finished](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         // After a crash the exit code carries no meaning, so both conditions are
                         // needed.
                         const bool sent = status == QProcess::NormalExit && exitCode == 0;
                         if (!sent) {
                             qInfo("mail: the mail program was not opened (status %d)", exitCode);
                         }
                         finish(guard, finished, sent ? Result::sent : Result::failed);
                     });
    // A process that fails to start does not emit finished(), so this handler must delete it and
    // report the failure itself. Reporting other errors here as well would give the receiver two
    // results for one crash.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, guard, finished](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) {
                             return; // a crash or a failed read ends in finished() as well
                         }
                         process->deleteLater();
                         qInfo("mail: xdg-email did not start");
                         finish(guard, finished, Result::failed);
                     });
    // Started only after both handlers are connected, so that an early failure is not missed.
    process->start();
}
