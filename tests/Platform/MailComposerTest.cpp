#include "Platform/Core/LinuxMailComposer.h"

#include "support/DesktopMailStandIn.h"
#include "support/FileModes.h"
#include "support/RecordingMailer.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <memory>

namespace {

using Result = MailComposer::Result;

// The body holds a tag and an entity, so that a converted body can be told from one passed through
// as it is. The file name goes in unchecked, since some tests hand over paths or nothing.
MailComposer::Mail mailWith(const QString& fileName, const QByteArray& bytes)
{
    MailComposer::Mail mail;
    mail.recipients = { QStringLiteral("a@b.c") };
    mail.subject = QStringLiteral("Subject");
    mail.body = QStringLiteral("<p>Body &amp; more</p>");
    mail.bodyIsHTML = true;
    mail.attachment = MailComposer::Attachment { bytes, QStringLiteral("text/plain"), fileName };
    return mail;
}

// Composes and waits for the report; nothing when none came.
std::optional<Result> composeAndWait(MailComposer& composer, const MailComposer::Mail& mail)
{
    // Lives only as long as this call. After a timeout its destruction keeps a late report from
    // writing to a result that is gone.
    QObject receiver;
    std::optional<Result> result;
    composer.compose(mail, &receiver, [&result](Result r) { result = r; });
    // The report has to come through the event loop, even for a failure known at once, such as a
    // missing program.
    EXPECT_FALSE(result) << "reported inside compose()";
    if (!testwait::waitUntil([&result] { return result.has_value(); })) {
        return std::nullopt;
    }
    return result;
}

// Hidden files are listed too, so that a copy whose name begins with a dot is counted. A missing
// folder gives an empty list.
QStringList attachedFiles()
{
    return QDir(LinuxMailComposer::attachmentFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

class MailComposerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here keeps the test body from running, but TearDown() still runs.
        if (LinuxMailComposer::findProgram().isEmpty()) {
            GTEST_SKIP() << "xdg-email is not installed (scripts/install-deps installs xdg-utils)";
        }
        LinuxMailComposer::removeLeftAttachments();
    }
    void TearDown() override { LinuxMailComposer::removeLeftAttachments(); }

    LinuxMailComposer composer;
};

TEST_F(MailComposerTest, AttachmentIsAPrivateCopyThatTheNextMailReplaces)
{
    RecordingMailer mailer;
    // An empty optional equals no Result, so a report that never came fails here as well.
    ASSERT_EQ(composeAndWait(composer, mailWith(QStringLiteral("first"), "one")), Result::sent);
    ASSERT_EQ(mailer.addresses().size(), 1);
    const QStringList attached = RecordingMailer::values(mailer.addresses().value(0), QStringLiteral("attach"));
    ASSERT_EQ(attached.size(), 1);
    EXPECT_EQ(QFileInfo(attached.value(0)).fileName(), QStringLiteral("first"));
    EXPECT_EQ(fileMode(LinuxMailComposer::attachmentFolder()), 0700);
    EXPECT_EQ(fileMode(attached.value(0)), 0600);
    QFile copy(attached.value(0));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("one"));
    // The body goes as the plain text of its HTML.
    EXPECT_EQ(RecordingMailer::values(mailer.addresses().value(0), QStringLiteral("body")),
              QStringList { QStringLiteral("Body & more") });

    // The first copy has to be gone by now, or the folder would list both names.
    ASSERT_EQ(composeAndWait(composer, mailWith(QStringLiteral("second"), "two")), Result::sent);
    EXPECT_EQ(attachedFiles(), QStringList { QStringLiteral("second") });

    LinuxMailComposer::removeLeftAttachments();
    EXPECT_FALSE(QFileInfo::exists(LinuxMailComposer::attachmentFolder()));
}

TEST_F(MailComposerTest, AttachmentNameCannotLeaveTheFolder)
{
    RecordingMailer mailer;
    // A path that climbs out, the parent folder itself, a hidden name and no name at all. Each
    // still has to end as one file directly in the folder; what it is called there is left open.
    for (const QString& name :
         { QStringLiteral("../../escaped"), QStringLiteral(".."), QStringLiteral(".hidden"), QString() }) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(composeAndWait(composer, mailWith(name, "x")), Result::sent);
        // The mailer gathers addresses over all passes of the loop, so the last one belongs to
        // this name.
        const QString attached
            = RecordingMailer::values(mailer.addresses().constLast(), QStringLiteral("attach")).value(0);
        EXPECT_EQ(QFileInfo(attached).absolutePath(), QDir(LinuxMailComposer::attachmentFolder()).absolutePath());
        EXPECT_EQ(attachedFiles().size(), 1);
    }
}

TEST_F(MailComposerTest, ReportsFailureWhenTheMailProgramRefusesOrIsMissing)
{
    {
        RecordingMailer refusing(1);
        EXPECT_EQ(composeAndWait(composer, mailWith(QStringLiteral("logs"), "x")), Result::failed);
        // The mail did reach the program, so the failure above is the program's answer and not a
        // mail that was never handed over.
        EXPECT_EQ(refusing.addresses().size(), 1);
    }
    LinuxMailComposer without { QString() };
    EXPECT_FALSE(without.canSendMail());
    EXPECT_EQ(composeAndWait(without, mailWith(QStringLiteral("logs"), "x")), Result::failed);
    EXPECT_FALSE(LinuxMailComposer(QStringLiteral("/nonexistent/xdg-email")).canSendMail());
    // SetUp() has made sure that xdg-email can be found, so it is the bare name that is refused
    // here, not a missing program.
    EXPECT_FALSE(LinuxMailComposer(QStringLiteral("xdg-email")).canSendMail()) << "only an absolute path";
}

// Without MAILER the desktop's handler of mailto addresses decides: none, no mail; one that
// refuses the mail, a failure.
TEST_F(MailComposerTest, AnswersWhetherTheDesktopHasAMailProgram)
{
    // canSend tells only whether a handler is named, not whether it will take the mail: the third
    // case can send and still fails. Without a handler the opener is never run, so its status does
    // not matter there.
    struct Case {
        const char* name;
        bool namesHandler;
        int openerStatus;
        bool canSend;
        Result result;
    };
    const Case cases[] = {
        { "no handler", false, 0, false, Result::failed },
        { "a handler that takes the mail", true, 0, true, Result::sent },
        { "a handler that fails (xdg-open's status 4)", true, 4, true, Result::failed },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopMailStandIn desktop(c.namesHandler, c.openerStatus);
        LinuxMailComposer onDesktop;
        EXPECT_EQ(onDesktop.canSendMail(), c.canSend);
        EXPECT_EQ(composeAndWait(onDesktop, mailWith(QStringLiteral("logs"), "x")), c.result);
        const QStringList opened = desktop.openedAddresses();
        // A handler that fails has still been given the mail once. The assertion also guards
        // opened[0] below.
        ASSERT_EQ(opened.size(), c.canSend ? 1 : 0);
        if (c.canSend) {
            EXPECT_EQ(RecordingMailer::values(opened[0], QStringLiteral("to")),
                      QStringList { QStringLiteral("a@b.c") });
        }
    }
}

TEST_F(MailComposerTest, ReportReachesOnlyALivingReceiver)
{
    RecordingMailer mailer;
    auto receiver = std::make_unique<QObject>();
    int reports = 0;
    composer.compose(mailWith(QStringLiteral("logs"), "x"), receiver.get(), [&reports](Result) { ++reports; });
    // The event loop has not run since compose(), so the receiver is gone before a report can be
    // delivered.
    receiver.reset();
    // Each xdg-email goes once it has ended and reported.
    ASSERT_TRUE(testwait::waitUntil([] { return qApp->findChildren<QProcess*>().isEmpty(); }));
    // A report may still be queued when its process is gone. Once the queue is drained, a count of
    // zero means dropped and not merely late.
    testwait::drainPostedEvents();
    EXPECT_EQ(mailer.addresses().size(), 1);
    EXPECT_EQ(reports, 0);
}

} // namespace
