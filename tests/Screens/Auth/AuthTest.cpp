/*
 * Drives the login screen as a user would, presented by a real gate over a plain view controller,
 * and checks the requests, alerts, stored values and callbacks that follow. The fixture presents
 * the screen and empties the service's request log before each test body, so a test reads its own
 * requests from index 0. Tests then type an address, run the button's action, wait for an alert or
 * the gate's action, and inspect the results. An alert has to be dismissed before the next wait,
 * and the request log emptied before requests are counted afresh.
 */
#include "ScreenFixture.h"
#include "Screens/Auth/LoginScreen.h"

#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthView.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandlerImpl.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Label.h"

#include <L10n.h>

namespace {

// The service's replies to these two addresses lead to the confirm state: the first leaves the
// stored status NotConfirmed, the second NotRegistered.
const QString kUnconfirmed = QStringLiteral("unconfirmed@example.com");
const QString kUnregistered = QStringLiteral("unregistered@example.com");

// The login presented by a real gate from a plain screen, as the tabs and pages present it.
class AuthScreen : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ui::Application::shared()->finishLaunching();
        presenter = new ui::ViewController();
        window()->setRootViewController(presenter);
        KeyWindow::settle();
        gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory.makeAuthAssembly());
        // The close action has to be set before performAuthorized, because the screen keeps the
        // one it was built with; set later, closed would stay 0.
        gate->setOnClose([this] { ++closed; });
        // The action samples the presenter at the moment it runs, which lets a test tell "screen
        // gone, then action" from the reverse order.
        gate->performAuthorized(presenter, [this] {
            ++actions;
            loginGoneBeforeAction = presenter->presentedViewController() == nullptr;
        });
        KeyWindow::settle();
        login = qobject_cast<AuthVC*>(presenter->presentedViewController());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use login
        // without a null check.
        ASSERT_NE(login, nullptr);
        // Drops whatever was logged during set-up, so that counts and indexes in the test start at
        // zero.
        service_->control("DELETE", "/_control/requests");
    }

    AuthView* view() const { return login->contentView(); }
    QList<QJsonObject> tokenRequests() const { return requests(QStringLiteral("POST"), QStringLiteral("/token")); }
    // QList::value gives an empty object for an index past the end instead of asserting. Where an
    // empty address is the expected result, check the number of requests first.
    QString sentEmail(int index) const
    {
        return formFields(tokenRequests().value(index)).value(QStringLiteral("email"));
    }

    // The alert that the screen shows next (waiting for the service's reply).
    ui::AlertController* awaitAlert() const
    {
        ui::AlertController* alert = nullptr;
        // The predicate keeps the last polled pointer, so alert stays null if the wait runs out.
        // An alert that is already up ends the wait at once, which is why callers dismiss the old
        // one before waiting for a new one.
        spinUntil([&] { return (alert = keyWindow->topAlert()) != nullptr; });
        return alert;
    }
    // A missing alert and an alert without a title both give an empty string, so compare the
    // result with a non-empty title.
    QString awaitAlertTitle() const
    {
        ui::AlertController* alert = awaitAlert();
        return alert ? alert->alertTitle().value_or(QString()) : QString();
    }
    void tapAlertButton(int index = 0)
    {
        ui::AlertController* alert = keyWindow->topAlert();
        // This assertion leaves only the helper: the calling test is marked as failed but
        // continues with its next line.
        ASSERT_NE(alert, nullptr);
        QTest::mouseClick(alert->buttonForAction(index), Qt::LeftButton);
        KeyWindow::settle();
    }

    // Logs in with an address the service does not see as a subscriber and dismisses the alert
    // of the confirm state.
    void reachConfirmState(const QString& email = kUnconfirmed)
    {
        loginscreen::logIn(login, email);
        ASSERT_EQ(awaitAlertTitle(), L10n::authConfirmEmailTitle());
        tapAlertButton();
        ASSERT_TRUE(view()->authState().isConfirm());
        // Removes the login request just made, so the next request a test triggers is number 0.
        service_->control("DELETE", "/_control/requests");
    }

    // Runs the state's button action (a second tap within the button's time-out would be dropped).
    void runButtonAction() { view()->loginButton()->actionBlock()(); }

    // Pending events are handled first, so a change of the indicator that is still queued is
    // counted. An indicator that was never made counts as not shown.
    bool loadingShown() const
    {
        KeyWindow::settle();
        return login->animatedActivityIndicatorIfMade() && login->animatedActivityIndicatorIfMade()->isVisible();
    }

    // Reads the raw stored text, so tests compare the exact spelling, such as "NotRegistered"; a
    // missing entry reads as an empty string.
    static QString storedStatus()
    {
        return UserDefaults::standard()
            .stringForKey(QString::fromLatin1(StoredSettings::kAuthStatusKey))
            .value_or(QString());
    }

    ui::ViewController* presenter = nullptr;
    std::unique_ptr<RequiredAuthorizationWireframeImpl> gate;
    // QPointer becomes null when the controller is destroyed, which is how tests see that the
    // screen is really gone and not merely hidden.
    QPointer<AuthVC> login;
    int closed = 0;
    int actions = 0;
    // Starts as false, so it can only turn true if the action ran while the presenter had nothing
    // presented.
    bool loginGoneBeforeAction = false;
};

} // namespace

TEST_F(AuthScreen, ShowsTheLoginStateOverThePresenter)
{
    EXPECT_EQ(login->modalPresentationStyle(), ui::ViewController::ModalPresentationStyle::Automatic);
    EXPECT_EQ(view()->loginLabel()->text(), QStringLiteral("LOGIN"));
    EXPECT_EQ(view()->loginButton()->currentTitle(), QStringLiteral("OK"));
    EXPECT_EQ(view()->emailTextField()->placeholderText(), QStringLiteral("E-mail address"));
    EXPECT_EQ(view()->closeButton()->size(), QSize(44, 44));
    EXPECT_EQ(view()->emailTextField()->height(), 50);
    // QRect::bottom() is top + height - 1, hence the + 1. With the field at top 100 and height 50,
    // bottom() is 149 and the button has to start at 170, a gap of 20.
    EXPECT_EQ(view()->loginButton()->geometry().top(), view()->emailTextField()->geometry().bottom() + 1 + 20);
    EXPECT_TRUE(login->dataLoadedOnce());
}

TEST_F(AuthScreen, AnInvalidAddressSendsNothingStoresNothingAndShowsItsAlert)
{
    // In turn: nothing typed, no @, no dot in the domain, a last part of one letter, and a space
    // in the name.
    for (const char* email : { "", "name", "name@domain", "name@domain.c", "a b@example.com" }) {
        SCOPED_TRACE(email);
        view()->emailTextField()->clear();
        loginscreen::type(login, QString::fromUtf8(email));
        runButtonAction();
        EXPECT_EQ(awaitAlertTitle(), ErrorBuilder(K::ErrorsConstant::invalidEmail).localizedDescription());
        EXPECT_FALSE(loadingShown());
        // Without this tap the next round's wait would return this alert and pass without a new
        // one.
        tapAlertButton();
        EXPECT_FALSE(keychain(StoredSettings::kUserEmailKey).has_value());
    }
    // The log is not emptied between rounds, so this one check covers every address in the list.
    EXPECT_TRUE(tokenRequests().isEmpty());
    EXPECT_EQ(actions, 0);
}

TEST_F(AuthScreen, EveryFailureClearsTheNoInternetFlagAndShowsItsAlertWithTheStateKept)
{
    struct Case {
        const char* name;
        // Zero marks the case whose address is rejected before a request is sent, so no service
        // reply is set up for it.
        int status;
        QJsonValue body;
        QString email;
        QString alertTitle;
        // True just for the reply that has all three fields: its token is kept even though the
        // role's spelling is not accepted. A reply lacking a field leaves no token.
        bool tokenStored;
    };
    const QString connectionError = QStringLiteral("Connection error");
    const QString publicKey = QStringLiteral("key");
    const QList<Case> cases = {
        { "invalid address",
          0,
          {},
          QStringLiteral("nobody"),
          ErrorBuilder(K::ErrorsConstant::invalidEmail).localizedDescription(),
          false },
        { "server error", 500, {}, QStringLiteral("a@example.org"), connectionError, false },
        { "no access_token", 200, QJsonObject { { "role", "Subscriber" }, { "publicKey", publicKey } },
          QStringLiteral("b@example.org"), connectionError, false },
        { "no role", 200, QJsonObject { { "access_token", "t1" }, { "publicKey", publicKey } },
          QStringLiteral("c@example.org"), connectionError, false },
        { "no publicKey", 200, QJsonObject { { "access_token", "t2" }, { "role", "Subscriber" } },
          QStringLiteral("d@example.org"), connectionError, false },
        { "role in lower case", 200,
          QJsonObject { { "access_token", "t3" }, { "role", "subscriber" }, { "publicKey", publicKey } },
          QStringLiteral("e@example.org"), connectionError, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSession();
        // Seeds a known status, so the check below shows that the failure left it unchanged.
        StoredSettings::setAuthStatus(AuthStatus::notRegistered);
        // Raised before each round, so finding it false afterwards proves that this failure
        // cleared it.
        UserDefaults::standard().setBool(QString::fromLatin1(VyxErrorsHandlerImpl::kNoInternetAlertKey), true);
        if (c.status != 0)
            fault("POST", "/token", c.status, 1, c.body);
        view()->emailTextField()->clear();
        loginscreen::type(login, c.email);
        runButtonAction();

        EXPECT_EQ(awaitAlertTitle(), c.alertTitle);
        EXPECT_FALSE(
            UserDefaults::standard().boolForKey(QString::fromLatin1(VyxErrorsHandlerImpl::kNoInternetAlertKey)));
        EXPECT_FALSE(loadingShown());
        EXPECT_FALSE(view()->authState().isConfirm());
        EXPECT_EQ(storedStatus(), QStringLiteral("NotRegistered"));
        // A valid address stays stored although the request failed.
        EXPECT_EQ(keychain(StoredSettings::kUserEmailKey).has_value(), c.status != 0);
        if (c.status != 0) {
            // Each case has its own address, so one left over from an earlier round would not
            // match.
            EXPECT_EQ(keychain(StoredSettings::kUserEmailKey), c.email);
        }
        EXPECT_EQ(keychain(StoredSettings::kUserTokenKey).has_value(), c.tokenStored);
        tapAlertButton();
    }
    // After all the failures the screen is still presented and the gate's action has not run.
    EXPECT_EQ(login->presentingViewController(), presenter);
    EXPECT_EQ(actions, 0);
}

TEST_F(AuthScreen, UnconfirmedRolesGiveTheConfirmStateWithItsAlertAndTheStoredAddress)
{
    struct Case {
        QString email;
        QString role;
        // When set, the service's reply clears the stored address, and the round checks the
        // emptied field but not the stored status.
        bool resetEmail;
        QString fieldText;
    };
    const QList<Case> cases = {
        { kUnconfirmed, QStringLiteral("NotConfirmed"), false, kUnconfirmed },
        { kUnregistered, QStringLiteral("NotRegistered"), false, kUnregistered },
        // The service's reply cleared the stored address: the field is emptied.
        { kUnconfirmed, QStringLiteral("NotConfirmed"), true, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email.toStdString() + (c.resetEmail ? " reset" : ""));
        if (c.resetEmail)
            service_->control("POST", "/_control/reset-email", { { "value", "true" } });
        view()->emailTextField()->clear();
        // From the second round on, the screen starts in the confirm state, where the button would
        // send the stored address. Typing returns it to the login state, so the button sends the
        // field's text again.
        loginscreen::type(login, c.email);
        runButtonAction();

        ui::AlertController* alert = awaitAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertTitle(), L10n::authConfirmEmailTitle());
        EXPECT_EQ(alert->message().value_or(QString()), QString());
        // Fatal, because at(0) below needs an element.
        ASSERT_EQ(alert->actions().size(), 1);
        EXPECT_EQ(alert->actions().at(0).title(), QStringLiteral("OK"));
        EXPECT_TRUE(view()->authState().isConfirm());
        EXPECT_EQ(view()->loginButton()->currentTitle(), QStringLiteral("Go to Aurelon"));
        EXPECT_EQ(view()->emailTextField()->text(), c.fieldText);
        EXPECT_EQ(sentEmail(0), c.email);
        if (!c.resetEmail) {
            EXPECT_EQ(storedStatus(), c.role);
        }
        EXPECT_FALSE(loadingShown());
        tapAlertButton();
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
        // Keeps sentEmail(0) pointing at the next round's request.
        service_->control("DELETE", "/_control/requests");
    }
    EXPECT_EQ(actions, 0);
}

TEST_F(AuthScreen, AnEditReturnsToTheLoginStateWithoutAlert)
{
    reachConfirmState();
    view()->emailTextField()->setFocus();
    view()->emailTextField()->end(false);
    QTest::keyClick(view()->emailTextField(), Qt::Key_X);
    KeyWindow::settle();
    EXPECT_FALSE(view()->authState().isConfirm());
    EXPECT_EQ(view()->loginButton()->currentTitle(), QStringLiteral("OK"));
    EXPECT_EQ(view()->emailTextField()->text(), kUnconfirmed + QStringLiteral("x"));
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
}

TEST_F(AuthScreen, ConfirmAsksWithTheStoredAddressAndReturnLogsInWithTheField)
{
    reachConfirmState();
    // Confirm sends the stored address, not the field's text, and fills the field from the store.
    Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserEmailKey), kUnregistered);
    // The field still holds the unconfirmed address while the store holds the unregistered one, so
    // the address sent shows which of them was used.
    runButtonAction();
    ASSERT_EQ(awaitAlertTitle(), L10n::authConfirmEmailTitle());
    tapAlertButton();
    EXPECT_EQ(sentEmail(0), kUnregistered);
    EXPECT_EQ(view()->emailTextField()->text(), kUnregistered);
    service_->control("DELETE", "/_control/requests");

    // Return logs in with the field's text, also in the confirm state.
    Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserEmailKey), QStringLiteral("other@example.org"));
    view()->emailTextField()->setFocus();
    QTest::keyClick(view()->emailTextField(), Qt::Key_Return);
    ASSERT_EQ(awaitAlertTitle(), L10n::authConfirmEmailTitle());
    ASSERT_EQ(tokenRequests().size(), 1);
    // The field was filled with the unregistered address by the previous step and the store was
    // changed to another one, so this value can only come from the field.
    EXPECT_EQ(sentEmail(0), kUnregistered);
    // Logging in with Return also replaces the stored address by the one in the field.
    EXPECT_EQ(keychain(StoredSettings::kUserEmailKey), kUnregistered);
    EXPECT_FALSE(view()->emailTextField()->isEditing());
}

TEST_F(AuthScreen, ConfirmWithoutAStoredAddressSendsAnEmptyOne)
{
    reachConfirmState();
    Keychain::shared().remove(QString::fromLatin1(StoredSettings::kUserEmailKey));
    runButtonAction();
    ASSERT_EQ(awaitAlertTitle(), L10n::authConfirmEmailTitle());
    ASSERT_EQ(tokenRequests().size(), 1);
    const QMap<QString, QString> form = formFields(tokenRequests().at(0));
    // value() gives an empty string for a missing key as well, so contains() is needed to show
    // that the field was sent, though empty.
    EXPECT_TRUE(form.contains(QStringLiteral("email")));
    EXPECT_EQ(form.value(QStringLiteral("email")), QString());
}

TEST_F(AuthScreen, RestoringTheWindowInTheConfirmStateAsksAgain)
{
    reachConfirmState();
    window()->showMinimized();
    KeyWindow::settle();
    // Minimizing alone sends nothing; the request comes with the return of the window.
    EXPECT_TRUE(tokenRequests().isEmpty());
    window()->showNormal();
    // Still unconfirmed: the alert comes again.
    ASSERT_EQ(awaitAlertTitle(), L10n::authConfirmEmailTitle());
    ASSERT_EQ(tokenRequests().size(), 1);
    EXPECT_EQ(sentEmail(0), kUnconfirmed);
    // The alert has to go before the second round.
    tapAlertButton();

    // Confirmed meanwhile (the link in the mail): the next return closes the screen and runs the action.
    addUser(kUnconfirmed, "Subscriber");
    window()->showMinimized();
    KeyWindow::settle();
    window()->showNormal();
    ASSERT_TRUE(spinUntil([this] { return actions == 1; }));
    EXPECT_TRUE(loginGoneBeforeAction);
}

TEST_F(AuthScreen, RestoringTheWindowInTheLoginStateSendsNothing)
{
    window()->showMinimized();
    KeyWindow::settle();
    window()->showNormal();
    KeyWindow::settle();
    // A later request proves that none went before it.
    loginscreen::logIn(login, kUnconfirmed);
    ASSERT_EQ(awaitAlertTitle(), L10n::authConfirmEmailTitle());
    // The log has been running since SetUp, so a request sent on restoring would make this 2.
    EXPECT_EQ(tokenRequests().size(), 1);
}

TEST_F(AuthScreen, ASubscriberClosesTheScreenAndThenRunsTheAction)
{
    // Starts from another status, so "Subscriber" below must have been written by this login.
    StoredSettings::setAuthStatus(AuthStatus::notConfirmed);
    loginscreen::logIn(login);
    ASSERT_TRUE(spinUntil([this] { return actions == 1; }));
    EXPECT_TRUE(loginGoneBeforeAction);
    // Lets pending events run, so that the dismissed controller is destroyed before login is
    // checked for null.
    KeyWindow::settle();
    EXPECT_TRUE(login.isNull());
    EXPECT_EQ(storedStatus(), QStringLiteral("Subscriber"));
    EXPECT_TRUE(keychain(StoredSettings::kUserTokenKey).has_value());
    EXPECT_EQ(keychain(StoredSettings::kUserEmailKey), loginscreen::kSubscriber);
    // A successful login takes the screen away without running the close action; that one belongs
    // to the close button.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
}

TEST_F(AuthScreen, ClosingRunsTheGatesCloseActionAndNeverTheAction)
{
    // Set on the gate after the screen was built: the screen keeps the action it was built with.
    int laterClose = 0;
    gate->setOnClose([&laterClose] { ++laterClose; });
    loginscreen::tapClose(login);
    KeyWindow::settle();
    // Together with the next check: the callback from SetUp ran once and the later one did not
    // replace it for this screen.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(laterClose, 0);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(login.isNull());
    EXPECT_EQ(presenter->presentedViewController(), nullptr);

    // The activity closure of the gone screen does nothing.
    window()->showMinimized();
    KeyWindow::settle();
    window()->showNormal();
    KeyWindow::settle();
    EXPECT_TRUE(tokenRequests().isEmpty());
}
