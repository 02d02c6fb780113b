#include "Platform/Widgets/DesktopLauncher.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/Window.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <optional>

namespace {

// A stand-in for the desktop's opener: a script that writes the arguments it got, one per line,
// into a file beside it, and ends as told.
class OpenerScript
{
public:
    explicit OpenerScript(const QByteArray& ending)
    {
        path_ = dir_.filePath(QStringLiteral("opener"));
        QFile script(path_);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$(dirname \"$0\")/arguments\"; done\n"
                     + ending + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path() const { return path_; }
    QByteArray arguments() const
    {
        QFile file(dir_.filePath(QStringLiteral("arguments")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

} // namespace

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
        OpenerScript opener(c.ending);
        ui::DesktopLauncher launcher(opener.path());
        QSignalSpy refused(&launcher, &ui::DesktopLauncher::refused);
        // A number with a blank and a quote reaches the opener as one argument, as written.
        const QUrl url(QStringLiteral("tel:+41 44 668'18 00"));
        launcher.open(url);

        ASSERT_TRUE(testwait::waitUntil([&] { return launcher.findChildren<QObject*>().isEmpty(); }));
        EXPECT_EQ(opener.arguments(), url.toString(QUrl::FullyEncoded).toUtf8() + "\n");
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
    OpenerScript opener("exit 3");
    auto* app = ui::Application::shared();
    app->useDesktopOpener(opener.path());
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
