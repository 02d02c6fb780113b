#include "Platform/Core/ServerMarkupProcess.h"

#include "Platform/Core/ServerMarkup.h"
#include "support/StandInPrograms.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include "support/WarningCollector.h"

namespace {

using ui::ServerMarkup;
using ui::ServerMarkupProcess;

// The program in use goes back to the one found when the test ends.
struct ProgramGuard {
    ~ProgramGuard() { ServerMarkupProcess::setProgram(QString()); }
};

// A run of `length` letters with a zero-width space after every 32.
QString brokenRun(QChar letter, int length)
{
    QString text;
    for (int i = 0; i < length; ++i) {
        if (i > 0 && i % ServerMarkup::kMaxUnbrokenRun == 0) {
            text += QChar(0x200B);
        }
        text += letter;
    }
    return text;
}

} // namespace

// What the text engine gets for a document, as the view asks for it: the markup the parser's
// process writes again, or, without it, the plain text read without the parser. The first
// documents abort the parser (Debian's gumbo fails its own assertions on them), which ended the
// whole application when the parser ran in it.
TEST(ServerMarkupProcess, WhatTheTextEngineGetsForEachDocument)
{
    ASSERT_FALSE(ServerMarkupProcess::program().isEmpty());
    struct Case {
        const char* name;
        QString html;
        bool markup;
        QString shown;
        bool parserFails = false;
    };
    const QString acuteAndNonJoiner = QStringLiteral("\u0301\u200C");
    const Case cases[] = {
        { "CDATA in MathML's mi inside a table (32 bytes)", QStringLiteral("<table><math><mi><![CDATA[x]]>yy"), false,
          QStringLiteral("yy"), true },
        { "CDATA in MathML's mtext inside a table", QStringLiteral("<table><math><mtext><![CDATA[x]]>y"), false,
          QStringLiteral("y"), true },
        { "CDATA in SVG's foreignObject inside a table", QStringLiteral("<table><svg><foreignObject><![CDATA[x]]>y"),
          false, QStringLiteral("y"), true },
        { "an ordinary offer with MathML inside its table",
          QStringLiteral("<p>Follow <b>live prices</b>.</p><table><tr><td>Fee</td></tr>"
                         "<math><mi><![CDATA[a]]>b</mi></math></table>"),
          false, QStringLiteral("Follow live prices.\nFee\nb"), true },
        { "a template in SVG's desc in a select inside a table (54 bytes)",
          QStringLiteral("<table><svg><select><desc><template></template><table>"), false, QString(), true },
        // Past the markup's size: the plain text, bounded alike.
        { "a long word at 48 px", QStringLiteral("<p style=\"font-size:48px\">") + QString(32000, QLatin1Char('W')),
          false, brokenRun(QLatin1Char('W'), 32000).left(ServerMarkup::kMaxPlainCharacters) + QChar(0x2026) },
        { "a long word at 100,000 px",
          QStringLiteral("<span style=\"font-size:100000px\">") + QString(30000, QLatin1Char('W')), false,
          brokenRun(QLatin1Char('W'), 30000).left(ServerMarkup::kMaxPlainCharacters) + QChar(0x2026) },
        { "marks with non-joiners between them", QStringLiteral("<p>a") + acuteAndNonJoiner.repeated(16000), false,
          QStringLiteral("a") + acuteAndNonJoiner.repeated(15) + QChar(0x0301) },
        // Within it: the markup, with a break after every 32 letters.
        { "a long word at 48 px, half as long",
          QStringLiteral("<p style=\"font-size:48px\">") + QString(16000, QLatin1Char('W')), true,
          QStringLiteral("<p style=\"font-size:48px;\">") + brokenRun(QLatin1Char('W'), 16000)
              + QStringLiteral("</p>") },
        { "a long word at 100,000 px, half as long, written as 48 px",
          QStringLiteral("<span style=\"font-size:100000px\">") + QString(15000, QLatin1Char('W')), true,
          QStringLiteral("<span style=\"font-size:48px;\">") + brokenRun(QLatin1Char('W'), 15000)
              + QStringLiteral("</span>") },
        { "marks with non-joiners between them, half as many",
          QStringLiteral("<p>a") + acuteAndNonJoiner.repeated(8000), true,
          QStringLiteral("<p>a") + acuteAndNonJoiner.repeated(15) + QChar(0x0301) + QStringLiteral("</p>") },
        { "an ordinary offer", QStringLiteral("<p>Follow <b>live prices</b>.</p><ul><li>Alerts</ul>"), true,
          QStringLiteral("<p>Follow <b>live prices</b>.</p><ul><li>Alerts</li></ul>") },
        { "past the limits", QStringLiteral("<b>").repeated(40) + QStringLiteral("deep"), false,
          QStringLiteral("deep") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarningCollector collector;
        const std::optional<QString> markup = ServerMarkupProcess::sanitized(c.html);
        EXPECT_EQ(markup.has_value(), c.markup);
        EXPECT_EQ(markup ? *markup : ServerMarkup::plainText(c.html), c.shown);
        // A failed parse is told apart from a document past the limits.
        EXPECT_EQ(collector.warnings().filter(QStringLiteral("ended by signal")).size(), c.parserFails ? 1 : 0)
            << collector.warnings().join(QLatin1Char('\n')).toStdString();
    }
}

// The parser runs under an address-space and a CPU time limit (a stand-in writes down what it
// got); whatever way it fails, there is no markup.
TEST(ServerMarkupProcess, TheParserRunsUnderItsLimitsAndEveryFailureGivesNoMarkup)
{
    ProgramGuard guard;
    StandInPrograms standIns;
    const QString limits = standIns.add(QStringLiteral("limits"),
                                        "cat >/dev/null; (ulimit -v; ulimit -t) >\"$0.limits\"");
    ServerMarkupProcess::setProgram(limits);
    WarningCollector unreadable;
    EXPECT_FALSE(ServerMarkupProcess::sanitized(QStringLiteral("<p>x")).has_value());
    QFile written(limits + QStringLiteral(".limits"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              QStringLiteral("%1\n%2\n")
                  .arg(ServerMarkupProcess::kMaxAddressSpace / 1024)
                  .arg(ServerMarkupProcess::kCpuSeconds));

    struct Case {
        const char* name;
        QByteArray ending;
        const char* warning;
    };
    const Case cases[] = {
        { "an abort", "kill -ABRT $$", "ended by signal 6" },
        { "a null read", "kill -SEGV $$", "ended by signal 11" },
        { "an unreadable input", "exit 2", "exit status 2" },
        { "output without end", "exec cat /dev/zero", "too much output" },
        { "output that is no tree", "cat; printf '\\001\\377'", "tree is unreadable" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerMarkupProcess::setProgram(standIns.add(QString::fromLatin1(c.name), c.ending));
        WarningCollector collector;
        EXPECT_FALSE(ServerMarkupProcess::sanitized(QStringLiteral("<p>x")).has_value());
        EXPECT_EQ(collector.warnings().filter(QLatin1String(c.warning)).size(), 1)
            << collector.warnings().join(QLatin1Char('\n')).toStdString();
    }
}

// Of the application's descriptors, the parser's process holds its standard input, output and
// error only: one opened without close-on-exec (as a library may open a socket or a database) is
// not passed on. A stand-in writes down the descriptors it holds; started as any other program,
// it holds that descriptor, so that the test would see one passed on.
TEST(ServerMarkupProcess, TheParserHoldsNoneOfTheApplicationsOtherDescriptors)
{
    ProgramGuard guard;
    StandInPrograms standIns;
    const QString program = standIns.add(QStringLiteral("descriptors"),
                                         "cat >/dev/null; exec ls /proc/self/fd >\"$0.descriptors\"");
    const auto held = [&program] {
        QFile listed(program + QStringLiteral(".descriptors"));
        const QStringList descriptors = listed.open(QIODevice::ReadOnly)
            ? QString::fromUtf8(listed.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            : QStringList();
        listed.remove();
        return descriptors;
    };
    const int opened = ::open("/dev/null", O_RDONLY); // without O_CLOEXEC
    ASSERT_GE(opened, 0);
    // Far above the descriptors a program opens for itself.
    const int descriptor = ::fcntl(opened, F_DUPFD, 100);
    ::close(opened);
    ASSERT_GE(descriptor, 100);
    const QString number = QString::number(descriptor);

    QProcess other;
    other.start(program);
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(-1));
    EXPECT_TRUE(held().contains(number));

    ServerMarkupProcess::setProgram(program);
    WarningCollector unreadable;
    EXPECT_FALSE(ServerMarkupProcess::sanitized(QStringLiteral("<p>x")).has_value());
    const QStringList descriptors = held();
    EXPECT_TRUE(descriptors.contains(QStringLiteral("0")) && descriptors.contains(QStringLiteral("2")))
        << descriptors.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(descriptors.contains(number)) << descriptors.join(QLatin1Char(' ')).toStdString();
    ::close(descriptor);
}
