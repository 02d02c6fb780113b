#include "Platform/Widgets/DesktopLauncher.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/Window.h"
#include "support/StandInPrograms.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <optional>

TEST(DesktopLauncher, TellsWhetherTheOpenerTookTheAddress)
{
    const struct {
        const char* name;
        QByteArray ending;
        bool refused;
    } cases[] = {
        { "taken", "exit 0", false },
        { "no program for the address (xdg-open's status 3)", "exit 3", true },
        { "opener killed", "kill -9 $$", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInPrograms programs;
        ui::DesktopLauncher launcher(programs.add(QStringLiteral("opener"), c.ending));
        QSignalSpy refused(&launcher, &ui::DesktopLauncher::refused);
        // A number with a blank and a quote reaches the opener as one argument, as written.
        const QUrl url(QStringLiteral("tel:+41 44 668'18 00"));
        launcher.open(url);

        ASSERT_TRUE(testwait::waitUntil([&] { return launcher.findChildren<QObject*>().isEmpty(); }));
        EXPECT_EQ(programs.arguments(QStringLiteral("opener")), url.toString(QUrl::FullyEncoded).toUtf8() + "\n");
        EXPECT_EQ(refused.size(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(refused.first().first().toUrl(), url);
        }
    }
}

TEST(DesktopLauncher, AnOpenerThatCannotStartRefuses)
{
    QTemporaryDir dir;
    ui::DesktopLauncher launcher(dir.filePath(QStringLiteral("no-such-opener")));
    QSignalSpy refused(&launcher, &ui::DesktopLauncher::refused);
    launcher.open(QUrl(QStringLiteral("https://example.org/terms")));
    EXPECT_TRUE(testwait::waitUntil([&] { return refused.size() == 1; }));
}

TEST(DesktopLauncher, TheApplicationShowsTheAlertWhenTheOpenerFindsNoProgram)
{
    StandInPrograms programs;
    auto* app = ui::Application::shared();
    app->useDesktopOpener(programs.add(QStringLiteral("opener"), "exit 3"));
    ui::Window window;
    auto* root = new ui::ViewController();
    window.setRootViewController(root);
    window.makeKeyAndVisible();

    std::optional<bool> reported;
    app->open(QUrl(QStringLiteral("tel:+41441234567")), [&](bool opened) { reported = opened; });
    EXPECT_TRUE(
        testwait::waitUntil([&] { return qobject_cast<ui::AlertController*>(root->presentedViewController()); }));
    auto* alert = qobject_cast<ui::AlertController*>(root->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), QStringLiteral("+41441234567"));
    // Handed to the opener, which answered later.
    EXPECT_EQ(reported, std::optional<bool>(true));

    // Back to the toolkit's desktop services for the tests that follow.
    app->useDesktopOpener(QString());
}

// Whether an address of a scheme is answered at once (without the opener) from what the desktop
// said of the scheme beforehand: only where xdg-mime named no program and the opener would find
// no browser to fall back on either. The search path holds the stand-ins only.
TEST(DesktopLauncher, AnAddressNoProgramTakesIsRefusedWithoutTheOpener)
{
    const struct {
        const char* name;
        QByteArray mimeAnswer;
        std::optional<QByteArray> browserVariable;
        const char* browserOnPath;
        bool atOnce;
    } cases[] = {
        { "no program, no browser", "exit 0", std::nullopt, nullptr, true },
        { "a program for the scheme", "echo dialler.desktop", std::nullopt, nullptr, false },
        { "BROWSER names one", "exit 0", QByteArray("my-browser"), nullptr, false },
        { "a browser the opener tries by name", "exit 0", std::nullopt, "w3m", false },
        { "xdg-mime fails", "exit 2", std::nullopt, nullptr, false },
        { "xdg-mime is killed", "kill -9 $$", std::nullopt, nullptr, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInPrograms programs;
        const QString mime = programs.add(QStringLiteral("xdg-mime"), c.mimeAnswer);
        // The opener gives up only when the test has looked: an answer before then came without it.
        QTemporaryDir gate;
        const QString release = gate.filePath(QStringLiteral("release"));
        const QString opener = programs.add(QStringLiteral("opener"),
                                            "while [ ! -e '" + QFile::encodeName(release)
                                                + "' ]; do /bin/sleep 0.05; done; exit 3");
        if (c.browserOnPath) {
            programs.add(QString::fromLatin1(c.browserOnPath), "exit 0");
        }
        programs.setVariable("PATH", QFile::encodeName(QFileInfo(mime).absolutePath()));
        programs.setVariable("BROWSER", c.browserVariable);
        ui::DesktopLauncher launcher(opener);
        launcher.askForHandlers(mime, { QStringLiteral("tel") });
        ASSERT_TRUE(testwait::waitUntil([&] { return launcher.knowsHandlers(); }));
        QSignalSpy refused(&launcher, &ui::DesktopLauncher::refused);

        const QUrl url(QStringLiteral("tel:+41441234567"));
        launcher.open(url);
        testwait::drainPostedEvents();
        EXPECT_EQ(refused.size(), c.atOnce ? 1 : 0);
        if (c.atOnce) {
            EXPECT_EQ(refused.first().first().toUrl(), url);
            EXPECT_TRUE(programs.arguments(QStringLiteral("opener")).isEmpty());
        } else {
            // The opener has it; its failure is the answer.
            ASSERT_TRUE(testwait::waitUntil([&] { return !programs.arguments(QStringLiteral("opener")).isEmpty(); }));
            QFile released(release);
            ASSERT_TRUE(released.open(QIODevice::WriteOnly));
            EXPECT_TRUE(testwait::waitUntil([&] { return refused.size() == 1; }));
        }
    }
}

// After an answer given at once the desktop is asked again: a program installed meanwhile takes
// the next address.
TEST(DesktopLauncher, AProgramInstalledAfterARefusalTakesTheNextAddress)
{
    StandInPrograms programs;
    const QString mime = programs.add(QStringLiteral("xdg-mime"), "exit 0");
    const QString opener = programs.add(QStringLiteral("opener"), "exit 0");
    programs.setVariable("PATH", QFile::encodeName(QFileInfo(mime).absolutePath()));
    programs.setVariable("BROWSER", std::nullopt);
    ui::DesktopLauncher launcher(opener);
    QSignalSpy known(&launcher, &ui::DesktopLauncher::handlersKnown);
    launcher.askForHandlers(mime, { QStringLiteral("https"), QStringLiteral("tel") });
    ASSERT_TRUE(testwait::waitUntil([&] { return launcher.knowsHandlers(); }));
    EXPECT_EQ(known.size(), 1);
    EXPECT_EQ(
        programs.argumentList(QStringLiteral("xdg-mime")),
        (QStringList { "query", "default", "x-scheme-handler/https", "query", "default", "x-scheme-handler/tel" }));
    QSignalSpy refused(&launcher, &ui::DesktopLauncher::refused);

    // The program comes while the launcher holds the earlier answer.
    programs.add(QStringLiteral("xdg-mime"), "echo browser.desktop");
    launcher.open(QUrl(QStringLiteral("https://example.org/terms")));
    ASSERT_TRUE(testwait::waitUntil([&] { return refused.size() == 1 && launcher.knowsHandlers(); }));
    EXPECT_EQ(programs.argumentList(QStringLiteral("xdg-mime")).mid(6),
              (QStringList { "query", "default", "x-scheme-handler/https" }));

    const QUrl next(QStringLiteral("https://example.org/terms#fees"));
    launcher.open(next);
    ASSERT_TRUE(testwait::waitUntil([&] { return launcher.findChildren<QProcess*>().isEmpty(); }));
    EXPECT_EQ(refused.size(), 1);
    EXPECT_EQ(programs.arguments(QStringLiteral("opener")), next.toString(QUrl::FullyEncoded).toUtf8() + "\n");
}
