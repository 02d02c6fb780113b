/*
 * Checks the application object together with its windows: life-cycle signals and state, the
 * single launch, the key window, the icon badge, the portrait size and the opening of addresses.
 * The tests work on the one object returned by ui::Application::shared(), so a launch or a badge
 * number set in one test is still there in the next one of the same process. Life-cycle tests
 * compare ordered logs taken while a window is minimised, hidden or shown. Tests that open
 * addresses install their own QDesktopServices handlers and remove them again, because those
 * handlers apply to the whole process. The moc include at the end is needed since classes with
 * Q_OBJECT are defined in this source file.
 */
#include "RecordingController.h"

#include "Platform/Widgets/AlertAction.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Window.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QSignalSpy>

#include <memory>
#include <optional>

using uitest::RecordingController;

namespace {

// Writes every life-cycle signal of the application into a log while alive.
class LifeCycleLog
{
public:
    // Signals are recorded from this point on, so a test creates the log after the preparation
    // whose signals it wants to leave out.
    LifeCycleLog()
    {
        auto* app = ui::Application::shared();
        add(app, &ui::Application::didFinishLaunching, "didFinishLaunching");
        add(app, &ui::Application::didBecomeActive, "didBecomeActive");
        add(app, &ui::Application::willResignActive, "willResignActive");
        add(app, &ui::Application::didEnterBackground, "didEnterBackground");
        add(app, &ui::Application::willEnterForeground, "willEnterForeground");
        add(app, &ui::Application::willTerminate, "willTerminate");
    }
    // The lambdas capture this and are connected without a context object, so Qt would not drop
    // them by itself. The shared application outlives the log and would call into a destroyed
    // object.
    ~LifeCycleLog()
    {
        for (const auto& connection : connections_) {
            QObject::disconnect(connection);
        }
    }

    // Public so that a test can add marks of its own between the signals, as the launch test does.
    QStringList entries;

private:
    // Keeps only the pointer to the name, which is fine for the string literals passed in the
    // constructor.
    template<typename Signal>
    void add(ui::Application* app, Signal signal, const char* name)
    {
        connections_.append(QObject::connect(app, signal, [this, name] { entries.append(QString::fromLatin1(name)); }));
    }

    QList<QMetaObject::Connection> connections_;
};

struct WindowCase {
    const char* name;
    std::function<void(ui::Window&)> act;
    // Signals expected from the application, in order, while act runs and the events after it are
    // drained.
    QStringList lifeCycle;
    // Callbacks expected from the window's root controller "R"; empty means that none may fire.
    QStringList appearance;
    ui::Application::State stateAfter;
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowStateChanges : public ::testing::TestWithParam<WindowCase>
{
};

// Minimising and restoring move the application's state with its life-cycle signals but fire no
// appearance callback (the screens rebuild their price feeds from the life-cycle signals; an
// appearance callback as well would start a feed twice). Hiding and showing the window fire both.
TEST_P(WindowStateChanges, MoveTheStateAndFireOnlyTheExpectedCallbacks)
{
    ui::Application::shared()->finishLaunching();
    // Declared before the window, so the list is still alive while the window and the controller
    // writing into it are torn down.
    QStringList appearance;
    ui::Window window;
    window.setRootViewController(new RecordingController(QStringLiteral("R"), &appearance));
    window.makeKeyAndVisible();
    uitest::drainEvents();
    // Every expected list starts from the active state. From another state willResignActive could
    // be missing and the comparison would mislead, so the test stops here.
    ASSERT_EQ(ui::Application::shared()->applicationState(), ui::Application::State::Active);
    appearance.clear();

    // Created after the window was shown, which keeps the signals of that step out. It is also
    // destroyed before the window, so closing the window is not recorded.
    LifeCycleLog log;
    GetParam().act(window);
    uitest::drainEvents();

    EXPECT_EQ(log.entries, GetParam().lifeCycle);
    EXPECT_EQ(appearance, GetParam().appearance);
    EXPECT_EQ(ui::Application::shared()->applicationState(), GetParam().stateAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowStateChanges,
    ::testing::Values(
        WindowCase { "minimise",
                     [](ui::Window& w) { w.showMinimized(); },
                     { "willResignActive", "didEnterBackground" },
                     {},
                     ui::Application::State::Background },
        WindowCase { "minimise and restore",
                     [](ui::Window& w) {
                         w.showMinimized();
                         // Lets the window reach the background before it comes back, so that both
                         // halves of the round trip are reported.
                         uitest::drainEvents();
                         w.showNormal();
                     },
                     { "willResignActive", "didEnterBackground", "willEnterForeground", "didBecomeActive" },
                     {},
                     ui::Application::State::Active },
        WindowCase { "hide and show",
                     [](ui::Window& w) {
                         w.hide();
                         // Drained between the two steps for the same reason as in the restoring
                         // case.
                         uitest::drainEvents();
                         w.show();
                     },
                     { "willResignActive", "didEnterBackground", "willEnterForeground", "didBecomeActive" },
                     { "R.willDisappear", "R.didDisappear", "R.willAppear", "R.didAppear" },
                     ui::Application::State::Active },
        WindowCase { "minimising twice sends the signals once",
                     [](ui::Window& w) {
                         w.showMinimized();
                         uitest::drainEvents();
                         // The application is already in the background here, so this call must
                         // not add a second pair of signals.
                         w.showMinimized();
                     },
                     { "willResignActive", "didEnterBackground" },
                     {},
                     ui::Application::State::Background }),
    [](const ::testing::TestParamInfo<WindowCase>& caseInfo) {
        // Turns the case name into a valid test name: "hide and show" becomes "hide_and_show".
        std::string name;
        for (const char* p = caseInfo.param.name; *p; ++p) {
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

// The handler shows a window while the launch is still being announced. didBecomeActive has to
// wait until the handler is done, so it comes after the mark "window shown".
TEST(Launch, AWindowShownByTheLaunchHandlerBecomesActiveAfterTheLaunch)
{
    auto* app = ui::Application::shared();
    // An earlier test in the same process may have launched the application already, and then
    // didFinishLaunching can no longer be observed.
    if (app->isLaunched()) {
        GTEST_SKIP() << "the launch happens once per process; CTest runs this case in a process of its own";
    }
    // Connected before the handler below. Qt calls slots in the order of connection, so
    // "didFinishLaunching" is logged ahead of the handler's own mark.
    LifeCycleLog log;
    // Held outside the handler so that the window stays on screen after the handler returns.
    std::unique_ptr<ui::Window> window;
    const auto connection = QObject::connect(app, &ui::Application::didFinishLaunching, app, [&] {
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        log.entries.append(QStringLiteral("window shown"));
    });

    app->finishLaunching();
    // The repeated call must change nothing; the expected list holds each signal once.
    app->finishLaunching();
    // The handler refers to local variables of this test, so it must not stay connected to the
    // shared application.
    QObject::disconnect(connection);

    EXPECT_EQ(log.entries, (QStringList { "didFinishLaunching", "window shown", "didBecomeActive" }));
    EXPECT_EQ(app->applicationState(), ui::Application::State::Active);
}

// The application leaves the active state only when the last visible window goes. Minimising the
// first fires nothing, hiding the second then fires both signals. No events are drained after
// these calls, so the signals must come directly.
TEST(ApplicationState, StaysActiveWhileAnotherWindowIsStillOnScreen)
{
    ui::Application::shared()->finishLaunching();
    ui::Window first;
    ui::Window second;
    first.makeKeyAndVisible();
    second.show();
    uitest::drainEvents();
    LifeCycleLog log;

    first.showMinimized();
    EXPECT_TRUE(log.entries.isEmpty());
    second.hide();

    EXPECT_EQ(log.entries, (QStringList { "willResignActive", "didEnterBackground" }));
}

// Being key is a matter of makeKeyAndVisible() and not of focus: the second window is shown and
// activated, yet the first stays key until the second is made key itself.
TEST(KeyWindow, IsTheWindowMadeKeyWhateverHasTheFocus)
{
    auto* app = ui::Application::shared();
    ui::Window first;
    first.makeKeyAndVisible();
    auto second = std::make_unique<ui::Window>();
    second->show();
    second->activateWindow();
    QApplication::setActiveWindow(second.get());
    uitest::drainEvents();

    EXPECT_EQ(app->keyWindow(), &first);
    EXPECT_TRUE(first.isKeyWindow());
    EXPECT_FALSE(second->isKeyWindow());

    // Attached after the first window became key, so the count covers only the one change to the
    // second.
    QSignalSpy changed(app, &ui::Application::keyWindowChanged);
    second->makeKeyAndVisible();
    EXPECT_EQ(app->keyWindow(), second.get());
    EXPECT_EQ(changed.count(), 1);

    // Destroying the key window leaves no key window at all; the first one, though still shown,
    // does not take over.
    second.reset();
    EXPECT_EQ(app->keyWindow(), nullptr);
}

TEST(IconBadge, ReportsEachChangeOnce)
{
    auto* app = ui::Application::shared();
    // Starts from a known number, since an earlier test may have left another one. This happens
    // before the spy is attached and so is not counted.
    app->setApplicationIconBadgeNumber(0);
    QSignalSpy changed(app, &ui::Application::applicationIconBadgeNumberChanged);

    app->setApplicationIconBadgeNumber(3);
    // Same number again, so no signal: setting 3, 3, 2 reports 3 and then 2.
    app->setApplicationIconBadgeNumber(3);
    app->setApplicationIconBadgeNumber(2);

    EXPECT_EQ(app->applicationIconBadgeNumber(), 2);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 3);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 2);
    // Puts the shared badge back for the tests that follow.
    app->setApplicationIconBadgeNumber(0);
}

TEST(Orientation, IsPortraitOnlyAndTheWindowIsAPortraitPhone)
{
    EXPECT_EQ(ui::Application::supportedInterfaceOrientations(), Qt::ScreenOrientations(Qt::PortraitOrientation));
    ui::Window window;
    EXPECT_EQ(window.size(), QSize(375, 812));
    EXPECT_EQ(window.safeAreaInsets(), QMargins());
}

} // namespace

// Stands in for the desktop's handler of every scheme the tests open, so that nothing is launched.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Has to be an invokable slot with this name, because QDesktopServices calls handlers by
    // method name.
    void handle(const QUrl& url) { opened.append(url); }
};

namespace {

struct UrlCase {
    const char* url;
    // Serves as the expected answer of canOpenURL, as the result reported by open and as whether
    // the address reaches the handler.
    bool opened;
};

class OpeningUrls : public ::testing::TestWithParam<UrlCase>
{
protected:
    // Lists refused schemes as well as accepted ones. Should a refused address be passed on, it
    // lands in the recorder and shows up as a failure instead of starting a program.
    static inline const QStringList kSchemes { "https", "http",       "tel", "mailto", "file",
                                               "ftp",   "javascript", "sms", "data",   "itms-apps" };

    void SetUp() override
    {
        for (const QString& scheme : kSchemes) {
            QDesktopServices::setUrlHandler(scheme, &recorder, "handle");
        }
    }
    // The handlers point at the recorder, which dies with the fixture, so each one has to be
    // removed after every case.
    void TearDown() override
    {
        for (const QString& scheme : kSchemes) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    UrlRecorder recorder;
};

TEST_P(OpeningUrls, OpensOnlyWebPhoneAndMailAddresses)
{
    const QUrl url(QString::fromUtf8(GetParam().url));
    auto* app = ui::Application::shared();
    // Empty until the callback runs, which tells "never reported" apart from "reported false".
    std::optional<bool> reported;

    EXPECT_EQ(app->canOpenURL(url), GetParam().opened);
    app->open(url, [&](bool opened) { reported = opened; });
    uitest::drainEvents();

    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, GetParam().opened);
    // An accepted address must arrive exactly once and unchanged; a refused one must not arrive at
    // all.
    EXPECT_EQ(recorder.opened, GetParam().opened ? QList<QUrl> { url } : QList<QUrl> {});
}

// QUrl stores schemes in lower case, so the address written in capitals still reaches the handler
// registered for "https".
INSTANTIATE_TEST_SUITE_P(
    Schemes, OpeningUrls,
    ::testing::Values(UrlCase { "https://example.org/terms", true }, UrlCase { "http://127.0.0.1/page", true },
                      UrlCase { "HTTPS://EXAMPLE.ORG", true }, UrlCase { "tel:+41441234567", true },
                      UrlCase { "mailto:desk@example.org", true }, UrlCase { "file:///etc/passwd", false },
                      UrlCase { "javascript:alert(1)", false }, UrlCase { "ftp://example.org/file", false },
                      UrlCase { "sms:+41441234567", false }, UrlCase { "data:text/html,hello", false },
                      UrlCase { "itms-apps://example.org", false }, UrlCase { "", false }));

// A refused address may hold private data in its path, so the warning must name the scheme and
// leave the rest out.
TEST(OpeningUrls, RefusalIsLoggedWithTheSchemeOnly)
{
    QStringList warnings;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture. The static
    // pointer gives it access to the local list.
    static QStringList* sink = nullptr;
    sink = &warnings;
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg && sink) {
            sink->append(text);
        }
    });
    ui::Application::shared()->open(QUrl(QStringLiteral("file:///home/user/secret-token.txt")));
    // Restored before the assertions, because a failing ASSERT returns at once and would leave the
    // handler installed with a pointer to a dead list.
    qInstallMessageHandler(previous);
    sink = nullptr;

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("\"file\"")));
    EXPECT_FALSE(warnings.first().contains(QStringLiteral("secret-token")));
}

// A desktop with no program for the scheme: the handler named cannot take the address, so the
// desktop services answer that nothing opened it, as they do where no browser is found.
class RefusingDesktop : public QObject
{
    Q_OBJECT

public:
    explicit RefusingDesktop(const QStringList& schemes)
        : schemes_(schemes)
    {
        for (const QString& scheme : schemes_) {
            QDesktopServices::setUrlHandler(scheme, this, "noSuchProgram");
        }
    }
    // Handlers are registered for the whole process and refer to this object, so they go before it
    // does.
    ~RefusingDesktop() override
    {
        for (const QString& scheme : schemes_) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

private:
    QStringList schemes_;
};

// For each address the failed opening must be reported as false and lead to one alert on the root
// controller. Clicking its first button then closes the alert and puts the shown text on the
// clipboard.
TEST(OpeningUrls, AnAddressNoProgramOpensIsShownInOneAlertThatCopiesIt)
{
    RefusingDesktop desktop({ QStringLiteral("https"), QStringLiteral("tel") });
    ui::Window window;
    auto* root = new ui::ViewController();
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    uitest::drainEvents();

    // A web address is shown whole, while a phone address is shown as the bare number without
    // "tel:".
    const struct {
        const char* url;
        const char* shown;
    } cases[] = { { "https://example.org/terms", "https://example.org/terms" },
                  { "tel:+41441234567", "+41441234567" } };
    // Both rounds use the same window, so each has to end with the alert gone before the next
    // address is opened.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<bool> reported;
        ui::Application::shared()->open(QUrl(QString::fromLatin1(c.url)), [&](bool opened) { reported = opened; });
        // A second tap while the alert shows adds no second alert.
        ui::Application::shared()->open(QUrl(QString::fromLatin1(c.url)));
        uitest::drainEvents();
        ASSERT_TRUE(reported.has_value());
        EXPECT_FALSE(*reported) << "nothing was opened";
        // Gives null both when nothing is presented and when something other than an alert is, and
        // the next line stops the test in either case.
        auto* alert = qobject_cast<ui::AlertController*>(root->presentedViewController());
        ASSERT_NE(alert, nullptr);
        // A second alert would have been presented on top of the first.
        EXPECT_EQ(alert->presentedViewController(), nullptr);
        EXPECT_EQ(alert->message(), QString::fromLatin1(c.shown));
        ASSERT_EQ(alert->actions().size(), 2);
        EXPECT_EQ(alert->actions().at(0).title(), QStringLiteral("Copy"));

        // Emptied first, so that text left from earlier cannot satisfy the check below.
        QGuiApplication::clipboard()->clear();
        QWidget* copy = alert->buttonForAction(0);
        ASSERT_NE(copy, nullptr);
        QTest::mouseClick(copy, Qt::LeftButton);
        // The action runs once the alert has gone.
        EXPECT_TRUE(testwait::waitUntil([&] {
            return root->presentedViewController() == nullptr
                && QGuiApplication::clipboard()->text() == QString::fromLatin1(c.shown);
        }));
    }
}

} // namespace

#include "ApplicationTest.moc"
