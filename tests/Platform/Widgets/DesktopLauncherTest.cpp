#include "Platform/Widgets/DesktopLauncher.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/Window.h"
#include "support/DesktopDefaults.h"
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

// The desktop names a program for the scheme: the opener's exit status tells whether it took the
// address.
TEST(DesktopLauncher, TellsWhetherTheOpenerTookTheAddress)
{
    DesktopDefaults defaults;
    ASSERT_TRUE(defaults.setDefault(QStringLiteral("tel"), true));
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
    DesktopDefaults defaults;
    ASSERT_TRUE(defaults.setDefault(QStringLiteral("tel"), true));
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
// says of the scheme when the address comes: only where GIO names no program and the opener would
// find no browser to fall back on either. The search path holds the stand-ins only.
TEST(DesktopLauncher, AnAddressNoProgramTakesIsRefusedWithoutTheOpener)
{
    DesktopDefaults defaults;
    const struct {
        const char* name;
        bool defaultProgram;
        std::optional<QByteArray> browserVariable;
        const char* browserOnPath;
        bool atOnce;
    } cases[] = {
        { "no program, no browser", false, std::nullopt, nullptr, true },
        { "a program for the scheme", true, std::nullopt, nullptr, false },
        { "BROWSER names one", false, QByteArray("my-browser"), nullptr, false },
        { "a browser the opener tries by name", false, std::nullopt, "w3m", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(defaults.setDefault(QStringLiteral("tel"), c.defaultProgram));
        StandInPrograms programs;
        // The opener gives up only when the test has looked: an answer before then came without it.
        QTemporaryDir gate;
        const QString release = gate.filePath(QStringLiteral("release"));
        const QString opener = programs.add(QStringLiteral("opener"),
                                            "while [ ! -e '" + QFile::encodeName(release)
                                                + "' ]; do /bin/sleep 0.05; done; exit 3");
        if (c.browserOnPath) {
            programs.add(QString::fromLatin1(c.browserOnPath), "exit 0");
        }
        programs.setVariable("PATH", QFile::encodeName(QFileInfo(opener).absolutePath()));
        programs.setVariable("BROWSER", c.browserVariable);
        ui::DesktopLauncher launcher(opener);
        QSignalSpy refused(&launcher, &ui::DesktopLauncher::refused);

        const QUrl url(QStringLiteral("tel:+41441234567"));
        launcher.open(url);
        testwait::drainPostedEvents();
        EXPECT_EQ(refused.size(), c.atOnce ? 1 : 0);
        if (c.atOnce) {
            EXPECT_EQ(refused.first().first().toUrl(), url);
            EXPECT_TRUE(launcher.findChildren<QProcess*>().isEmpty());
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

// Nothing is kept of an answer: a program installed after a refusal takes the next address.
TEST(DesktopLauncher, AProgramInstalledAfterARefusalTakesTheNextAddress)
{
    DesktopDefaults defaults;
    StandInPrograms programs;
    const QString opener = programs.add(QStringLiteral("opener"), "exit 0");
    programs.setVariable("PATH", QFile::encodeName(QFileInfo(opener).absolutePath()));
    programs.setVariable("BROWSER", std::nullopt);
    ui::DesktopLauncher launcher(opener);
    QSignalSpy refused(&launcher, &ui::DesktopLauncher::refused);
    launcher.open(QUrl(QStringLiteral("https://example.org/terms")));
    testwait::drainPostedEvents();
    ASSERT_EQ(refused.size(), 1);

    ASSERT_TRUE(defaults.setDefault(QStringLiteral("https"), true));
    const QUrl next(QStringLiteral("https://example.org/terms#fees"));
    launcher.open(next);
    ASSERT_TRUE(testwait::waitUntil([&] { return !programs.arguments(QStringLiteral("opener")).isEmpty(); }));
    ASSERT_TRUE(testwait::waitUntil([&] { return launcher.findChildren<QProcess*>().isEmpty(); }));
    EXPECT_EQ(refused.size(), 1);
    EXPECT_EQ(programs.arguments(QStringLiteral("opener")), next.toString(QUrl::FullyEncoded).toUtf8() + "\n");
}
