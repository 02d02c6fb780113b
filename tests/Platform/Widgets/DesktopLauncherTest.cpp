#include "Platform/Widgets/DesktopLauncher.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/Window.h"
#include "support/StandInPrograms.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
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
