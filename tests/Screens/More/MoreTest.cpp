/*
 * Drives the More menu with simulated mouse and key input inside a tab bar made by the
 * application's own assembly. It covers the rows, the login that stands before Alerts and
 * Settings, logout, and the access-code prompt that leads to the log screens. A MoreMenu test
 * calls build() first, since the other helpers read the pointers it sets; tests that build
 * repeatedly replace keyWindow between passes. The configuration, stored credentials and logger
 * settings are shared beyond a single fixture object, so tests set them explicitly, through
 * BundleScope for the configuration.
 */
#include "ScreenFixture.h"
#include "Warrants/WarrantsListName.h"
#include "support/QuietNetwork.h"
#include "support/WarningCollector.h"

#include "Controllers/Debug/Logs/UserInterface/View/View/LogsVC.h"
#include "Controllers/Debug/Logs/UserInterface/View/View/TextVC.h"
#include "Controllers/Debug/LogsSettings/UserInterface/View/View/LogsSettingsVC.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsVC.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactVC.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersVC.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/Cell/More/MoreCell.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreVC.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreView.h"
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/SettingsModuleInterface.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsController.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/View/SettingsVC.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssembly.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarButton.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"
#include "Library/BusinessLogic/Services/User/UserServiceFactoryImpl.h"
#include "Library/Constants/More.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationBar.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/TextField.h"
#include "Screens/Auth/LoginScreen.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <optional>

namespace {

using K::More::Module;
using K::TabBar::ButtonType;

// The application's configuration replaced by one with the given entries while it lives.
class BundleScope
{
public:
    // Writes the entries to a temporary JSON file, names that file in the environment variable and
    // reloads the main bundle, in that order, because the reload has to find both in place.
    explicit BundleScope(const QJsonObject& entries)
    {
        file_.open();
        file_.write(QJsonDocument(entries).toJson());
        // The file stays open, so its buffered bytes must be pushed out before the bundle reads it
        // by name.
        file_.flush();
        qputenv(Bundle::kConfigEnvironmentVariable, file_.fileName().toUtf8());
        Bundle::reloadMain();
    }
    // Unsets the variable instead of putting back an earlier value, so scopes should not be
    // nested. The reload runs before file_ is destroyed, as members go after the destructor body.
    ~BundleScope()
    {
        qunsetenv(Bundle::kConfigEnvironmentVariable);
        Bundle::reloadMain();
    }

private:
    // Kept as a member because a QTemporaryFile deletes its file when it is destroyed.
    QTemporaryFile file_;
};

class MoreMenu : public ScreenTest
{
protected:
    // The tab bar built as the root wireframe builds it, with the More tab shown.
    void build()
    {
        // A failed ASSERT in this helper returns from build() only; the calling test goes on with
        // the pointers as they are.
        tabBar = assemblyFactory.makeTabBarAssembly()->buildModule(window());
        ASSERT_NE(tabBar, nullptr);
        KeyWindow::settle();
        // The tab is chosen by a click on its button, so the selection takes the same path as a
        // user's.
        QTest::mouseClick(tabBar->buttonsArray().at(K::TabBar::rawValue(ButtonType::other)), Qt::LeftButton);
        KeyWindow::settle();
        navigation = qobject_cast<ui::NavigationController*>(tabBar->selectedViewController());
        ASSERT_NE(navigation, nullptr);
        menu = qobject_cast<MoreVC*>(navigation->viewControllers().value(0));
        ASSERT_NE(menu, nullptr);
        // Tests look up cells and tap at row positions straight after build(), so the layout is
        // brought up to date here.
        ui::Layout::layoutIfNeeded(menu->view());
    }

    ui::TableView* table() const { return menu->contentView()->tableView(); }
    MoreCell* cell(Module module) const
    {
        // The table has its cards in section 0, with the module's raw value as the row index. The
        // result is null when there is no MoreCell at that row.
        return qobject_cast<MoreCell*>(table()->cellForRow({ 0, K::More::rawValue(module) }));
    }
    QPoint rowCentre(Module module) const
    {
        // Row rectangles are in content coordinates, while clicks go to the viewport, so the
        // scroll offset is taken off. A centre at y 96 in a table scrolled by 20 is tapped at y
        // 76.
        return (table()->rectForRow({ 0, K::More::rawValue(module) }).center() - table()->contentOffset()).toPoint();
    }
    void tapRow(Module module)
    {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(module));
        KeyWindow::settle();
    }

    // A subscriber whose token the local service knows, so that the settings screen loads.
    static void signInOnTheService() { signInOnService(); }

    ui::ViewController* top() const { return navigation->topViewController(); }
    static bool settingsLoaded(SettingsVC* settings)
    {
        // One item in the first section is the sign that the profile has arrived; an empty section
        // means the screen is still loading.
        return settings->controller()->manager()->storage()->numberOfItems(0) == 1;
    }
    // Null when nothing or any other kind of screen is on top, so a null result is also how the
    // tests state that no login was asked for.
    AuthVC* presentedLogin() const { return qobject_cast<AuthVC*>(keyWindowTopMostViewController()); }

    // Taps on the navigation bar, close together as one run; two touches are a right click, as a
    // touchpad sends a two-finger tap. Runs are well apart from each other.
    void tapNavigationBar(int taps, int touches)
    {
        QWidget* bar = navigation->navigationBar();
        const Qt::MouseButton button = touches == 2 ? Qt::RightButton : Qt::LeftButton;
        // Event times are made up, so the spacing doesn't depend on the machine's speed. The first
        // run presses at 1010000, 1010120 and so on; after five taps the clock is at 1010600, and
        // the next run starts at 1020600, far from the last tap. Each release comes 40 after its
        // press.
        clock_ += 10'000;
        for (int i = 0; i < taps; ++i) {
            send(bar, QEvent::MouseButtonPress, button, clock_);
            send(bar, QEvent::MouseButtonRelease, button, clock_ + 40);
            clock_ += 120;
        }
        KeyWindow::settle();
    }

    // The alert on top, when it is the access-code prompt.
    ui::AlertController* prompt() const
    {
        // The prompt is recognised by its message alone. Null covers both no alert and a different
        // alert on top.
        ui::AlertController* alert = keyWindow->topAlert();
        return alert && alert->message() == QStringLiteral("Password") ? alert : nullptr;
    }

    // Calls the prompt up, types the text and taps the button (0: OK, 1: Cancel).
    void answerPrompt(const QString& text, int button)
    {
        // Raises the prompt anew on each call, so an earlier prompt must be closed before this is
        // used again.
        tapNavigationBar(5, 2);
        ui::AlertController* alert = prompt();
        ASSERT_NE(alert, nullptr);
        ui::TextField* field = alert->textFields().value(0);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClicks(field, text);
        QTest::mouseClick(alert->buttonForAction(button), Qt::LeftButton);
        KeyWindow::settle();
    }

    // The log screen, when it is presented.
    LogsVC* presentedLogs() const
    {
        // The menu is the presenter even when another page is pushed over it, so the search starts
        // at the menu. The log screen is the first entry of the presented stack and is still found
        // after it has pushed a screen of its own.
        auto* presented = qobject_cast<ui::NavigationController*>(menu->presentedViewController());
        return presented ? qobject_cast<LogsVC*>(presented->viewControllers().value(0)) : nullptr;
    }

    // These pointers belong to the tree of the current window. Once keyWindow is replaced they
    // must not be used until build() has set them again.
    TabBarVC* tabBar = nullptr;
    ui::NavigationController* navigation = nullptr;
    MoreVC* menu = nullptr;

private:
    static void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, quint64 time)
    {
        const QPointF at(40, 20);
        // The second button argument is the state after the event: a press includes the button, a
        // release has none left down.
        QMouseEvent event(type, at, target->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, {});
        event.setTimestamp(time);
        // Delivery is synchronous, so the event can live on the stack.
        QCoreApplication::sendEvent(target, &event);
    }

    // Only moves forward, which keeps later runs later than earlier ones.
    quint64 clock_ = 1'000'000;
};

} // namespace

TEST_F(MoreMenu, SixCardsInOrderWithIconAndTitleWhateverTheLoginState)
{
    // Indexed by raw value, so the order of this list is also the expected row order.
    const QStringList titles = { "Warrants", "Mini Futures", "Alerts", "Settings", "Contact", "Disclaimer" };
    // The pass without a status comes first, before anything has been signed in; the two others
    // each sign in before the menu is built. The trace shows -1 for the first pass.
    for (const std::optional<AuthStatus> status :
         { std::optional<AuthStatus>(), std::optional(AuthStatus::notConfirmed),
           std::optional(AuthStatus::subscriber) }) {
        SCOPED_TRACE(status ? int(*status) : -1);
        if (status)
            signInAs(*status);
        build();
        EXPECT_EQ(menu->title(), QStringLiteral("More"));
        ASSERT_EQ(table()->numberOfRows(0), 6);
        for (Module module : K::More::allModules) {
            MoreCell* row = cell(module);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->titleLabel()->text(), titles.at(K::More::rawValue(module)));
            EXPECT_EQ(row->iconImageView()->pixmap().toImage(), K::More::image(module, 3).toImage());
            EXPECT_EQ(table()->rectForRow({ 0, K::More::rawValue(module) }).height(), 64);
            // The card is inset by 16 at the left and right and by 4 above and below: in a row 375
            // wide and 64 high that leaves 343 by 56.
            EXPECT_EQ(row->containerView()->geometry(), QRect(16, 4, 375 - 32, 64 - 8));
        }
        // The table leaves the tab bar its 49 points and starts 12 points down.
        EXPECT_EQ(ui::Layout::frame(table()).bottom(), 812 - 49 - 44);
        EXPECT_EQ(table()->contentInset().top(), 12);
        // Puts a fresh window in place, so the next pass doesn't build on top of this one's tree.
        keyWindow = std::make_unique<KeyWindow>();
    }
}

TEST_F(MoreMenu, OpenRowsPushTheirScreen)
{
    // Each case brings its own predicate, as the pages are not all recognised in the same way.
    struct Case {
        Module module;
        std::function<bool(ui::ViewController*)> opened;
    };
    // Only the rows that open without a login are listed. The two lists are told apart by the text
    // their helper returns for the page, Contact and Disclaimer by their class.
    const std::vector<Case> cases = {
        { Module::warrants,
          [](ui::ViewController* page) {
              return warrantsListName(page) == QStringLiteral("Warrants\nallWarrantsList");
          } },
        { Module::miniFutures,
          [](ui::ViewController* page) {
              return miniFuturesListName(page) == QStringLiteral("Mini-futures\nallMiniFutures");
          } },
        { Module::contact, [](ui::ViewController* page) { return qobject_cast<ContactVC*>(page) != nullptr; } },
        { Module::disclaimer, [](ui::ViewController* page) { return qobject_cast<DisclaimersVC*>(page) != nullptr; } },
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(K::More::rawValue(c.module));
        tapRow(c.module);
        // Fatal, because the predicate below is meant for the pushed page; with one entry top()
        // would be the menu itself.
        ASSERT_EQ(navigation->viewControllers().size(), 2);
        EXPECT_TRUE(c.opened(top()));
        EXPECT_EQ(presentedLogin(), nullptr);
        // Back to the menu, so that the next tap lands on a row and the count of two is right
        // again.
        navigation->popToRootViewController(false);
        KeyWindow::settle();
    }
}

TEST_F(MoreMenu, GatedRowsWaitForALoginAndOpenNothingWhenItIsClosed)
{
    // The alerts list counts once it has its list, so that no request outlives the test.
    const auto isAlerts = [](ui::ViewController* page) {
        auto* alerts = qobject_cast<AlertsVC*>(page);
        // The null check comes first, so a page of another class fails at once instead of being
        // waited for.
        return alerts && spinUntil([alerts] { return alerts->dataLoadedOnce(); });
    };
    // The settings screen counts once it has its profile, so that no request outlives the test.
    const auto isSettings = [](ui::ViewController* page) {
        auto* settings = qobject_cast<SettingsVC*>(page);
        return settings && spinUntil([settings] { return settingsLoaded(settings); });
    };
    const std::vector<std::pair<Module, std::function<bool(ui::ViewController*)>>> cases = {
        { Module::alerts, isAlerts },
        { Module::settings, isSettings },
    };
    for (const auto& [module, opened] : cases) {
        SCOPED_TRACE(K::More::rawValue(module));
        build();
        // The tab bar's own first requests (the first tab's lists, the cryptocurrency list) renew the
        // token of this installation, which the service knows as a subscriber's once logged in: the
        // credentials go after them.
        ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
        // The previous pass ended logged in, so the credentials must go or the second module would
        // open without its login.
        StoredSettings::clearCredentials();
        tapRow(module);
        AuthVC* login = presentedLogin();
        ASSERT_NE(login, nullptr);
        // Closing the login drops the request: the stack still holds the menu alone.
        loginscreen::tapClose(login);
        KeyWindow::settle();
        EXPECT_EQ(presentedLogin(), nullptr);
        EXPECT_EQ(navigation->viewControllers().size(), 1);

        // A closed login must not block the row, so the same row is tapped again and asks once
        // more.
        tapRow(module);
        login = presentedLogin();
        ASSERT_NE(login, nullptr);
        loginscreen::logIn(login);
        // There is no further tap here: after a successful login the gated screen has to open by
        // itself. It arrives with the service's answer, hence the wait.
        ASSERT_TRUE(spinUntil([this] { return navigation->viewControllers().size() == 2; }));
        EXPECT_TRUE(opened(top()));
        EXPECT_EQ(presentedLogin(), nullptr);

        // A subscriber now: at once, without the login.
        navigation->popToRootViewController(false);
        KeyWindow::settle();
        tapRow(module);
        EXPECT_EQ(presentedLogin(), nullptr);
        ASSERT_EQ(navigation->viewControllers().size(), 2);
        // The predicate is run on the second page too, which also waits for that page's own
        // loading to end.
        EXPECT_TRUE(opened(top()));
        keyWindow = std::make_unique<KeyWindow>();
    }
}

TEST_F(MoreMenu, LogoutOnSettingsReachesTheTabBarAfterALoginAndForASubscriber)
{
    for (const bool subscriber : { false, true }) {
        SCOPED_TRACE(subscriber);
        // Both passes start without credentials; the second then signs in before build(), so its
        // tap on Settings meets no login.
        StoredSettings::clearCredentials();
        if (subscriber)
            signInOnTheService();
        build();
        tapRow(Module::settings);
        if (!subscriber) {
            AuthVC* login = presentedLogin();
            ASSERT_NE(login, nullptr);
            loginscreen::logIn(login);
        }
        // Two waits in a row: the first until the screen has been pushed, the second until its
        // profile is there. The cast in the second relies on the first having succeeded.
        ASSERT_TRUE(spinUntil([this] { return qobject_cast<SettingsVC*>(top()) != nullptr; }));
        ASSERT_TRUE(spinUntil([this] { return settingsLoaded(qobject_cast<SettingsVC*>(top())); }));
        // Pins the starting point, so that index 0 after the logout is a real change.
        EXPECT_EQ(tabBar->selectedIndex(), 4);
        // Calls the event handler directly, so the row or button that starts a logout is not part
        // of this test.
        qobject_cast<SettingsVC*>(top())->eventHandler->logout();
        ASSERT_TRUE(spinUntil([this] { return tabBar->selectedIndex() == 0; }));
        EXPECT_TRUE(tabBar->buttonsArray().at(0)->isSelected());
        // Settings closes itself afterwards.
        ASSERT_TRUE(spinUntil([this] { return navigation->viewControllers().size() == 1; }));
        KeyWindow::settle();
        // Comes after both the tab switch and the pop have been seen, so the window isn't replaced
        // in the middle of a logout.
        keyWindow = std::make_unique<KeyWindow>();
    }
}

TEST_F(MoreMenu, OnlyFiveTwoFingerTapsOnTheNavigationBarPromptAlsoUnderAPushedPage)
{
    // In a case, taps and touches describe the gesture, pushed says whether Contact is opened
    // first, and prompts is the expected outcome.
    struct Case {
        int taps;
        int touches;
        bool pushed;
        bool prompts;
    };
    // Each refused case misses by one thing: one finger instead of two, or four taps instead of
    // five. The first four-tap run is followed by a five-tap run, and the gap in tapNavigationBar
    // keeps its taps from counting towards the next.
    const std::vector<Case> cases = {
        { 5, 2, false, true }, { 5, 1, false, false }, { 4, 2, false, false },
        { 5, 2, true, true },  { 4, 2, true, false },
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.taps << " taps, " << c.touches << " touches, pushed " << c.pushed);
        if (c.pushed) {
            tapRow(Module::contact);
            ASSERT_EQ(navigation->viewControllers().size(), 2);
        }
        tapNavigationBar(c.taps, c.touches);
        ui::AlertController* alert = prompt();
        // Checks both directions, a prompt that is missing and one that shouldn't be there.
        EXPECT_EQ(alert != nullptr, c.prompts);
        if (alert) {
            EXPECT_EQ(alert->alertTitle(), std::nullopt);
            ASSERT_EQ(alert->actions().size(), 2);
            EXPECT_EQ(alert->actions().at(0).title(), QStringLiteral("OK"));
            EXPECT_EQ(alert->actions().at(1).title(), QStringLiteral("Cancel"));
            EXPECT_EQ(alert->actions().at(1).style(), ui::AlertAction::Style::Cancel);
            // Cancelled before the next case, because an alert that is still up keeps the prompt
            // from appearing.
            QTest::mouseClick(alert->buttonForAction(1), Qt::LeftButton);
            KeyWindow::settle();
            EXPECT_EQ(keyWindow->topAlert(), nullptr);
        }
        // Also runs for cases that pushed nothing, where the menu is already the top screen.
        navigation->popToRootViewController(false);
        KeyWindow::settle();
    }
}

TEST_F(MoreMenu, NoPromptOverAnAlert)
{
    build();
    // Any alert will do; its title is how the test recognises it afterwards.
    auto* other = new ui::AlertController(QStringLiteral("Busy"), std::nullopt);
    other->addAction(ui::AlertAction(QStringLiteral("OK"), ui::AlertAction::Style::Cancel));
    ASSERT_TRUE(AlertManager::present(other));
    tapNavigationBar(5, 2);
    ASSERT_NE(keyWindow->topAlert(), nullptr);
    // The first alert is still the top one, so the gesture neither replaced it nor put the prompt
    // over it.
    EXPECT_EQ(keyWindow->topAlert()->alertTitle(), QStringLiteral("Busy"));
}

TEST_F(MoreMenu, PromptFieldIsPlainAndKeepsTenCharacters)
{
    build();
    tapNavigationBar(5, 2);
    ui::AlertController* alert = prompt();
    ASSERT_NE(alert, nullptr);
    ui::TextField* field = alert->textFields().value(0);
    ASSERT_NE(field, nullptr);
    // Normal echo means that the typed code stays readable and is not masked.
    EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
    field->setFocus();
    // Twelve keys are sent: the first ten stay and the last two, k and l, are dropped.
    QTest::keyClicks(field, QStringLiteral("abcdefghijkl"));
    EXPECT_EQ(field->text(), QStringLiteral("abcdefghij"));
}

TEST_F(MoreMenu, OnlyTheConfiguredCodeExactlyAndOkOpenTheLogScreen)
{
    // The code mixes upper and lower case and has a space inside, so that folding case or trimming
    // or removing spaces would each let a wrong entry through.
    const BundleScope configuration(QJsonObject { { QStringLiteral("logsAccessCode"), QStringLiteral("sea Kelp") } });
    struct Case {
        QString text;
        int button;
        bool opens;
    };
    // The case that opens the log screen must stay last, since that screen then covers the menu.
    // The one before it types the right code but taps Cancel. The code accepted by the shipped
    // configuration is refused here, as this configuration replaces it.
    const std::vector<Case> cases = {
        { QStringLiteral("SEA KELP"), 0, false },  { QStringLiteral("sea kelp"), 0, false },
        { QStringLiteral(" sea Kelp"), 0, false }, { QStringLiteral("sea Kelp "), 0, false },
        { QStringLiteral("seaKelp"), 0, false },   { QString(), 0, false },
        { QStringLiteral("vexmurd"), 0, false },   { QStringLiteral("sea Kelp"), 1, false },
        { QStringLiteral("sea Kelp"), 0, true },
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text.toStdString() << "' button " << c.button);
        answerPrompt(c.text, c.button);
        EXPECT_EQ(presentedLogs() != nullptr, c.opens);
        // The prompt goes away after either answer, and a wrong code brings up no alert of its
        // own.
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
    }
    LogsVC* logs = presentedLogs();
    ASSERT_NE(logs, nullptr);
    EXPECT_EQ(logs->title(), QStringLiteral("Logs"));
    // The style is read from the navigation controller, because that is what the menu presents;
    // the log screen is only its content.
    EXPECT_EQ(logs->navigationController()->modalPresentationStyle(),
              ui::ViewController::ModalPresentationStyle::FullScreen);
    EXPECT_EQ(keyWindowTopMostViewController(), logs);
}

TEST_F(MoreMenu, ShippedConfigurationHoldsTheCode)
{
    build();
    // No BundleScope here, so the application's regular configuration decides.
    answerPrompt(QStringLiteral("vexmurd"), 0);
    EXPECT_NE(presentedLogs(), nullptr);
}

TEST_F(MoreMenu, WithoutAConfiguredCodeNothingOpensTheLogScreen)
{
    // The last entry holds a number instead of a string. It must not be converted: typing 7
    // against a configured 7 still opens nothing.
    for (const QJsonObject& entries : { QJsonObject {}, QJsonObject { { QStringLiteral("logsAccessCode"), QString() } },
                                        QJsonObject { { QStringLiteral("logsAccessCode"), 7 } } }) {
        SCOPED_TRACE(QJsonDocument(entries).toJson().toStdString());
        // Declared before build() and renewed in each pass, so every menu is built and answered
        // under its own entries.
        const BundleScope configuration(entries);
        build();
        for (const QString& text : { QString(), QStringLiteral("vexmurd"), QStringLiteral("7") }) {
            answerPrompt(text, 0);
            EXPECT_EQ(presentedLogs(), nullptr);
        }
        keyWindow = std::make_unique<KeyWindow>();
    }
}

// The way in that scripts/run offers: the code of the configuration it writes, typed into the
// prompt, opens the log screen, and its "Show logs" shows the application's own log file with
// what the application has logged so far.
TEST_F(MoreMenu, RunScriptsCodeOpensTheLogScreenOnTheApplicationsLog)
{
    // The script is only read as text, not run. PROJECT_SOURCE_DIR is a string literal that the
    // compiler joins to the path.
    QFile script(QStringLiteral(PROJECT_SOURCE_DIR "/scripts/run"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    // Takes the first match and captures what stands between the quotes, with any number of spaces
    // after the colon. An entry with nothing between the quotes doesn't match and so fails the
    // test below.
    const QRegularExpressionMatch entry = QRegularExpression(QStringLiteral("\"logsAccessCode\": *\"([^\"]+)\""))
                                              .match(QString::fromUtf8(script.readAll()));
    ASSERT_TRUE(entry.hasMatch()) << "scripts/run configures no logsAccessCode";
    const BundleScope configuration(QJsonObject { { QStringLiteral("logsAccessCode"), entry.captured(1) } });

    Logger::configure({});
    // The type is enabled before the entry is logged. The entry is written before the menu exists,
    // so the viewer has to read it from the file.
    Logger::saveEnabledLogTypes({ Logger::LogType::default_ });
    Logger::log(QStringLiteral("logged before the prompt"), Logger::LogType::default_, Logger::Level::info);
    build();
    answerPrompt(entry.captured(1), 0);
    LogsVC* logs = presentedLogs();
    ASSERT_NE(logs, nullptr);
    // The row is tapped by its rectangle, so the table needs its layout first.
    ui::Layout::layoutIfNeeded(logs->view());
    ui::TableView* rows = logs->tableView();
    QTest::mouseClick(
        rows->viewport(), Qt::LeftButton, {},
        (rows->rectForRow({ 0, int(LogsVC::LogsTableItem::showLogs) }).center() - rows->contentOffset()).toPoint());
    // The viewer comes once the log's thread has read the file.
    const auto top = [logs] { return qobject_cast<TextVC*>(logs->navigationController()->topViewController()); };
    ASSERT_TRUE(testwait::waitUntil([&top] { return top() != nullptr; }));
    KeyWindow::settle();
    TextVC* text = top();
    const QString shown = text->textView()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("logged before the prompt")));
    // The file only grows meanwhile: what is shown is its start.
    Logger::flush();
    QFile log(Logger::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).startsWith(shown));
    // The defaults are shared with later tests, so the logger's key is removed at the end.
    UserDefaults::standard().remove(QString::fromLatin1(Logger::kSettingsKey));
}

// The log screens are presented by the menu also while a page pushed over it is shown. Their rows
// that ask first put their question over the log screen, whichever page the way in started from,
// and the rows that push go on working.
TEST_F(MoreMenu, LogRowsAskOverTheLogScreenWhicheverPageItWasOpenedOn)
{
    using Item = LogsVC::LogsTableItem;
    // The menu's own case has no module, which means that nothing is pushed before the prompt is
    // called up.
    const std::vector<std::pair<const char*, std::optional<Module>>> waysIn = {
        { "More", std::nullopt },
        { "Contact", Module::contact },
        { "Disclaimer", Module::disclaimer },
    };
    // An absent title or message is part of the expectation: the alert must have none, not just a
    // different one. The answer is the index of the button to tap.
    struct Question {
        Item row;
        std::optional<QString> title;
        std::optional<QString> message;
        int answer;
    };
    const std::vector<Question> questions = {
        { Item::sendLogs, std::nullopt, QStringLiteral("Email"), 1 },
        { Item::clearLogs, QStringLiteral("Clear logs?"), std::nullopt, 0 },
    };
    // Nothing but the test writes to the log.
    Logger::configure({});
    // With no type enabled, the check for an empty log after clearing can be exact.
    Logger::saveEnabledLogTypes({});
    const QString logFile = Logger::logFilePath();
    // Flushes first, so that waiting entries are in the file. A file that can't be opened gives a
    // non-empty marker, which keeps it from passing for a cleared log.
    const auto logContent = [&logFile] {
        Logger::flush();
        QFile file(logFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    };
    build();
    for (const auto& [name, page] : waysIn) {
        SCOPED_TRACE(name);
        // One collector for each way in, so a warning is reported under the page that caused it.
        const WarningCollector warnings;
        if (page) {
            tapRow(*page);
            ASSERT_EQ(navigation->viewControllers().size(), 2);
        }
        answerPrompt(QStringLiteral("vexmurd"), 0);
        LogsVC* logs = presentedLogs();
        ASSERT_NE(logs, nullptr);
        ui::Layout::layoutIfNeeded(logs->view());
        // The rectangle and the scroll offset are read again at each tap, so the helper stays
        // right after the table has moved.
        const auto tapLogsRow = [logs](Item item) {
            ui::TableView* rows = logs->tableView();
            const QPointF centre = rows->rectForRow({ 0, int(item) }).center() - rows->contentOffset();
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, centre.toPoint());
            KeyWindow::settle();
        };

        // Anything still waiting is written out before the file is cut down to one known entry.
        Logger::flush();
        {
            // The inner block closes the file, and with that writes its bytes, before the rows are
            // tapped.
            QFile file(logFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("old entries\n");
        }
        // The e-mail prompt is cancelled; "OK" clears the log.
        for (const auto& [row, title, message, answer] : questions) {
            tapLogsRow(row);
            ui::AlertController* alert = keyWindow->topAlert();
            ASSERT_NE(alert, nullptr) << "nothing asked for " << LogsVC::rowTitle(row).toStdString();
            EXPECT_EQ(alert->alertTitle(), title);
            EXPECT_EQ(alert->message(), message);
            // The presenter must be the log screen itself, not the menu that presented it or the
            // page pushed over the menu.
            EXPECT_EQ(alert->presentingViewController(), logs);
            QTest::mouseClick(alert->buttonForAction(answer), Qt::LeftButton);
            KeyWindow::settle();
            EXPECT_EQ(keyWindow->topAlert(), nullptr);
        }
        // Clearing is the last question, so an empty file shows that its OK button took effect.
        EXPECT_EQ(logContent(), QByteArray());

        ui::NavigationController* logsNavigation = logs->navigationController();
        tapLogsRow(Item::logsSettings);
        EXPECT_NE(qobject_cast<LogsSettingsVC*>(logsNavigation->topViewController()), nullptr);
        // Returns to the log screen, as the next row is tapped on its table.
        logsNavigation->popViewController(false);
        KeyWindow::settle();
        tapLogsRow(Item::showLogs);
        // Showing the log takes longer than a plain push, because the file is read first; the
        // settings row above is checked without waiting.
        EXPECT_TRUE(testwait::waitUntil(
            [logsNavigation] { return qobject_cast<TextVC*>(logsNavigation->topViewController()) != nullptr; }));
        EXPECT_EQ(warnings.count(QStringLiteral("cannot present")), 0) << warnings.warnings().join(u'\n').toStdString();

        // Dismissing from the presenter takes down the whole log stack, including the viewer on
        // top of it. If it stayed, presentedLogs() would find the old screen in the next pass.
        menu->dismiss(false);
        KeyWindow::settle();
        ASSERT_EQ(presentedLogs(), nullptr);
        navigation->popToRootViewController(false);
        KeyWindow::settle();
    }
    UserDefaults::standard().remove(QString::fromLatin1(Logger::kSettingsKey));
}

TEST_F(MoreMenu, PressedRowShowsTheHighlightedIconAndTheNormalOneAfterRelease)
{
    build();
    // The first and the last row, both of which open without a login, so the release below brings
    // up no login screen.
    for (Module module : { Module::warrants, Module::disclaimer }) {
        SCOPED_TRACE(K::More::rawValue(module));
        MoreCell* row = cell(module);
        ASSERT_NE(row, nullptr);
        QTest::mousePress(table()->viewport(), Qt::LeftButton, {}, rowCentre(module));
        // The highlight may come a moment after the press, so it is waited for.
        ASSERT_TRUE(spinUntil([row] { return row->isHighlighted(); }));
        EXPECT_EQ(row->iconImageView()->pixmap().toImage(), K::More::selectedImage(module, 3).toImage());
        // Guards the check above: if both images were the same, it would prove nothing.
        EXPECT_NE(K::More::selectedImage(module, 3).toImage(), K::More::image(module, 3).toImage());
        QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, rowCentre(module));
        ASSERT_TRUE(spinUntil([row] { return !row->isHighlighted(); }));
        EXPECT_EQ(row->iconImageView()->pixmap().toImage(), K::More::image(module, 3).toImage());
        // Press and release make a complete tap, which opens the row's page; the menu has to be
        // back for the next module.
        navigation->popToRootViewController(false);
        KeyWindow::settle();
    }
}

TEST(MoreModule, RawValuesZeroToFive)
{
    // The values must run from 0 to 5 without a gap, because the tests above use them as row
    // numbers. The neighbours on either side, -1 and 6, give no module.
    for (int raw = 0; raw < 6; ++raw)
        EXPECT_EQ(K::More::rawValue(*K::More::moduleFromRawValue(raw)), raw);
    EXPECT_EQ(K::More::moduleFromRawValue(-1), std::nullopt);
    EXPECT_EQ(K::More::moduleFromRawValue(6), std::nullopt);
}
