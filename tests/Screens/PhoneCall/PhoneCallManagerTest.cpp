/*
 * Runs the trader call against a local service and checks where the number comes from, what is
 * dialled and what is stored. A number in the keychain is dialled directly, an absent one sends
 * the call to the profile, and a stored empty text leads straight to the prompt. A number accepted
 * from the profile or the prompt is written to the keychain and saved on the service. The fixture
 * signs in, empties the request log and catches dialled addresses, so counts start from zero;
 * loops over cases repeat that clearing themselves.
 */
#include "ScreenFixture.h"
#include "Screens/Auth/LoginScreen.h"

#include "Application/TraderCallDependenciesImpl.h"
#include "Controllers/EntranceFlow/PhoneCall/PhoneCallManager.h"
#include "Library/BaseModule/CallTraderAfterAuthorization.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/TraderCallDependencies.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"
#include "Library/BusinessLogic/Services/User/UserServiceFactoryImpl.h"
#include "Platform/Core/SecretServiceKeychain.h"

#include <L10n.h>

#include <QDesktopServices>
#include <QJsonDocument>

// Catches the "tel:" addresses the application hands to the desktop, while it exists.
class TelRecorder : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name, so "handle" has to stay a slot of a Q_OBJECT class with
    // exactly this spelling.
    TelRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("tel"), this, "handle"); }
    // The registration is process-wide and would outlive the recorder, so it is taken back here.
    ~TelRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("tel")); }

    // In order of arrival and never cleared by the recorder: a test that calls more than once
    // either clears it or expects the running total.
    QList<QUrl> dialled;

public slots:
    void handle(const QUrl& url) { dialled.append(url); }
};

namespace {

const QString kNumber = QStringLiteral("+41440000001");

// The shared manager over the local service, for a subscriber signed in for real, with a plain
// screen on the key window and the dialler caught.
class TraderCall : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        window()->setRootViewController(new ui::ViewController());
        KeyWindow::settle();
        signInOnService(QStringLiteral("trader@example.com"));
        // The log is emptied after the sign-in, so that whatever the sign-in asked for does not
        // count in tests that expect no request at all or exactly one.
        service_->control("DELETE", "/_control/requests");
    }

    // No value and an empty text are different states here: the first removes the key, the second
    // stores a present but empty entry. A failed ASSERT leaves only this helper, not the test that
    // called it.
    static void storePhone(const std::optional<QString>& number)
    {
        const QString key = QString::fromLatin1(StoredSettings::kPhoneKey);
        if (number)
            ASSERT_TRUE(Keychain::shared().set(key, *number));
        else
            Keychain::shared().remove(key);
    }

    // The profile the service answers with next: the demo profile with the trader number as given
    // (absent when not given).
    void answerProfile(const std::optional<QJsonValue>& number)
    {
        QJsonObject profile { { "IsNotificationForAlertsEnable", true },
                              { "IsNotificationForNewsEnable", true },
                              { "IsNotificationForOnlyFXNewsEnable", false },
                              { "IsNotificationForOnlyFundNewsEnable", false } };
        // An empty text is still inserted, so "key missing" and "key empty" reach the manager as
        // two different replies.
        if (number)
            profile.insert("TraderPhoneNumber", *number);
        fault("GET", "/api/UserProfile", 200, 1, profile);
    }

    ui::AlertController* prompt() const
    {
        // The prompt is recognised by its message alone. Any other alert on top gives nullptr,
        // just as no alert does.
        ui::AlertController* alert = keyWindow->topAlert();
        return alert && alert->message() == L10n::traderPhoneAlertMessage() ? alert : nullptr;
    }
    ui::AlertController* awaitPrompt() const
    {
        // The result of the wait is dropped: after a timeout prompt() returns nullptr, which
        // callers have to check.
        spinUntil([this] { return prompt() != nullptr; });
        return prompt();
    }
    // The prompt, filled in and its "Call" button tapped.
    void answerPrompt(const QString& text)
    {
        ui::AlertController* alert = awaitPrompt();
        ASSERT_NE(alert, nullptr);
        ASSERT_EQ(alert->textFields().size(), 1);
        alert->textFields().at(0)->setFocus();
        // Typed key by key into the focused field, so the text passes the field's own input
        // handling as a user's would.
        QTest::keyClicks(alert->textFields().at(0), text);
        // Action 0 is "Call" and action 1 is "Cancel"; the tests rely on this order.
        QTest::mouseClick(alert->buttonForAction(0), Qt::LeftButton);
        KeyWindow::settle();
    }

    QList<QJsonObject> profileReads() const
    {
        return requests(QStringLiteral("GET"), QStringLiteral("/api/UserProfile"));
    }
    QList<QJsonObject> numberSaves() const
    {
        return requests(QStringLiteral("PUT"), QStringLiteral("/api/UserProfile"));
    }

    // Waits until the number has been saved on the service, and checks the request.
    void expectSaved(const QString& number)
    {
        // Waits for a count of exactly one, so a save left in the log by an earlier case would
        // spoil it. Clear the log before the call under test.
        ASSERT_TRUE(spinUntil([this] { return numberSaves().size() == 1; }));
        const QJsonObject save = numberSaves().at(0);
        // The service records each query value as a list of texts, hence "true" inside an array
        // instead of a boolean.
        EXPECT_EQ(save.value("query").toObject(), (QJsonObject { { "saveOnlyNumber", QJsonArray { "true" } } }));
        // The whole body is compared, not just the number: a save that also sent the notification
        // settings would fail here.
        EXPECT_EQ(QJsonDocument::fromJson(save.value("body").toString().toUtf8()).object(),
                  (QJsonObject { { "TraderPhoneNumber", number } }));
    }

    static QUrl tel(const QString& number) { return QUrl(QStringLiteral("tel:") + number); }

    // As a member it is registered before SetUp runs and stays so until the test object is
    // destroyed, which covers the whole test.
    TelRecorder recorder;
};

} // namespace

TEST_F(TraderCall, AStoredNumberIsDialledAtOnceWithoutAnyRequest)
{
    storePhone(kNumber);
    PhoneCallManager::shared().callTrader();
    ASSERT_TRUE(spinUntil([this] { return !recorder.dialled.isEmpty(); }));
    EXPECT_EQ(recorder.dialled, QList<QUrl> { tel(kNumber) });
    // The text form is checked as well, to show that the leading plus is handed over as it is and
    // not percent-encoded.
    EXPECT_EQ(recorder.dialled.at(0).toString(), QStringLiteral("tel:+41440000001"));
    // Gives a late request or alert the chance to appear before the two checks for their absence.
    KeyWindow::settle();
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
}

TEST_F(TraderCall, TheEmptyTextStoredReadsBackAsPresentAndPromptsAtOnce)
{
    // The application's keychain: the secret service of the test session.
    const std::shared_ptr<Keychain> previous = Keychain::sharedPointer();
    const QString service = QStringLiteral("PhoneCallManagerTest");
    // Replaces the keychain of the whole process, so the previous one is kept above and put back
    // at the end.
    Keychain::setShared(std::make_shared<SecretServiceKeychain>(service));
    storePhone(QString());
    // As the secret service has it, not only one keychain's cache.
    const Keychain::Read read = SecretServiceKeychain(service).read(QString::fromLatin1(StoredSettings::kPhoneKey));
    // The optional tells a present empty entry from a missing one; as bare QStrings the two would
    // look alike.
    ASSERT_TRUE(read.value().has_value());
    EXPECT_TRUE(read.value()->isEmpty());

    PhoneCallManager::shared().callTrader();
    ui::AlertController* alert = prompt(); // no reply to wait for
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->alertTitle().has_value());
    ASSERT_EQ(alert->actions().size(), 2);
    EXPECT_EQ(alert->actions().at(0).title(), QStringLiteral("Call"));
    EXPECT_EQ(alert->actions().at(1).title(), QStringLiteral("Cancel"));
    EXPECT_EQ(alert->actions().at(1).style(), ui::AlertAction::Style::Cancel);
    EXPECT_EQ(alert->textFields().at(0)->keyboardType(), ui::TextField::KeyboardType::phonePad);
    EXPECT_TRUE(requests().isEmpty());

    QTest::mouseClick(alert->buttonForAction(1), Qt::LeftButton);
    KeyWindow::settle();
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
    EXPECT_TRUE(recorder.dialled.isEmpty());
    // Removed while the secret service is still the shared keychain; after the switch back this
    // call would reach the other one and leave the entry behind.
    Keychain::shared().remove(QString::fromLatin1(StoredSettings::kPhoneKey));
    Keychain::setShared(previous);
}

TEST_F(TraderCall, WithoutAStoredNumberTheProfileDecides)
{
    struct Case {
        const char* name;
        std::optional<QJsonValue> profileNumber; // absent: no such key
        bool profileFails;
        bool dials;
    };
    const QList<Case> cases = {
        { "profile number", QJsonValue(QStringLiteral("+41440000002")), false, true },
        { "no profile number", std::nullopt, false, false },
        { "empty profile number", QJsonValue(QString()), false, false },
        { "profile request fails", std::nullopt, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key has to be absent, not empty: an empty text would bring the prompt without
        // reading the profile.
        storePhone(std::nullopt);
        recorder.dialled.clear();
        service_->control("DELETE", "/_control/requests");
        if (c.profileFails)
            fault("GET", "/api/UserProfile", 500);
        else
            answerProfile(c.profileNumber);

        PhoneCallManager::shared().callTrader();
        if (c.dials) {
            // Dereferencing is fine in this branch, because the one row that dials also carries a
            // number.
            const QString number = c.profileNumber->toString();
            ASSERT_TRUE(spinUntil([this] { return !recorder.dialled.isEmpty(); }));
            EXPECT_EQ(recorder.dialled, QList<QUrl> { tel(number) });
            // The profile's number is kept locally and also sent back to the service, although it
            // came from there.
            EXPECT_EQ(keychain(StoredSettings::kPhoneKey), number);
            expectSaved(number);
            EXPECT_EQ(keyWindow->topAlert(), nullptr);
        } else {
            ui::AlertController* alert = awaitPrompt();
            ASSERT_NE(alert, nullptr);
            EXPECT_TRUE(recorder.dialled.isEmpty());
            EXPECT_FALSE(keychain(StoredSettings::kPhoneKey).has_value());
            EXPECT_TRUE(numberSaves().isEmpty());
            // Cancelled so that the next case cannot mistake this prompt for its own.
            QTest::mouseClick(alert->buttonForAction(1), Qt::LeftButton);
            KeyWindow::settle();
        }
        // One read in each case, the failing one included: a 500 is not retried.
        EXPECT_EQ(profileReads().size(), 1);
    }
}

// A number that is present but malformed ends the call silently, whereas a missing or empty one
// leads to the prompt.
TEST_F(TraderCall, AProfileNumberWithASpaceDialsAndStoresNothing)
{
    storePhone(std::nullopt);
    answerProfile(QJsonValue(QStringLiteral("+41 44 000 00 00")));
    PhoneCallManager::shared().callTrader();
    // This shows only that the request reached the service, not that the manager has handled the
    // reply; checking for absences now would be too early.
    ASSERT_TRUE(spinUntil([this] { return profileReads().size() == 1; }));
    // The reply has been handled once the next request made after it is answered.
    ASSERT_TRUE(awaitEvent(UserServiceFactoryImpl().makeUserContentService()->loadUserProfile()).value.has_value());
    KeyWindow::settle();
    EXPECT_TRUE(recorder.dialled.isEmpty());
    EXPECT_FALSE(keychain(StoredSettings::kPhoneKey).has_value());
    EXPECT_TRUE(numberSaves().isEmpty());
    EXPECT_EQ(keyWindow->topAlert(), nullptr);
}

TEST_F(TraderCall, PromptInput)
{
    struct Case {
        const char* typed;
        std::optional<QString> dialled; // none: the invalid-phone-number alert
    };
    const QList<Case> cases = {
        { "", std::nullopt },
        { "+41 44", std::nullopt },
        { "12a", std::nullopt },
        { "+41440000003", QStringLiteral("+41440000003") },
        { "*123#", QStringLiteral("*123#") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The stored empty text brings up the prompt directly, so the cases need no profile
        // answer.
        storePhone(QString());
        recorder.dialled.clear();
        service_->control("DELETE", "/_control/requests");
        PhoneCallManager::shared().callTrader();
        answerPrompt(QString::fromUtf8(c.typed));
        if (c.dialled) {
            ASSERT_TRUE(spinUntil([this] { return !recorder.dialled.isEmpty(); }));
            // Only the scheme is compared, since a bare # starts the fragment of a URL and "*123#"
            // is not plain path text. The number itself is checked through the keychain and the
            // saved body.
            EXPECT_EQ(recorder.dialled.at(0).scheme(), QStringLiteral("tel"));
            EXPECT_EQ(keychain(StoredSettings::kPhoneKey), *c.dialled);
            expectSaved(*c.dialled);
        } else {
            // Read without waiting, because answerPrompt() has already let the event loop settle.
            ui::AlertController* alert = keyWindow->topAlert();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->alertTitle(), ErrorBuilder(K::ErrorsConstant::invalidPhoneNumber).localizedDescription());
            ASSERT_EQ(alert->actions().size(), 1);
            QTest::mouseClick(alert->buttonForAction(0), Qt::LeftButton);
            KeyWindow::settle();
            EXPECT_EQ(keyWindow->topAlert(), nullptr);
            // Refused input leaves the stored empty text as it was, so the next call prompts
            // again.
            EXPECT_EQ(keychain(StoredSettings::kPhoneKey), QString());
            EXPECT_TRUE(recorder.dialled.isEmpty());
        }
    }
}

TEST_F(TraderCall, ThePromptRefusesSeparatorsAndKeepsTwentyCharacters)
{
    storePhone(QString());
    PhoneCallManager::shared().callTrader();
    ui::AlertController* alert = awaitPrompt();
    ASSERT_NE(alert, nullptr);
    ui::TextField* field = alert->textFields().at(0);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("+41;44,"));
    // The semicolon and the comma are dropped as they are typed, which leaves five characters.
    EXPECT_EQ(field->text(), QStringLiteral("+4144"));
    QTest::keyClicks(field, QStringLiteral("1234567890123456789"));
    // Five characters are there and 19 digits are typed: the first 15 fill the field to 20 and the
    // last four are refused.
    EXPECT_EQ(field->text(), QStringLiteral("+4144123456789012345"));
    // A full field can still be edited: deleting one character leaves 19.
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("+414412345678901234"));
}

TEST_F(TraderCall, NoPromptOverAnAlert)
{
    storePhone(QString());
    auto* other = new ui::AlertController(QStringLiteral("Other"), std::nullopt);
    other->addAction(ui::AlertAction(QStringLiteral("OK"), ui::AlertAction::Style::Cancel));
    keyWindowTopMostViewController()->present(other, false);
    KeyWindow::settle();
    PhoneCallManager::shared().callTrader();
    // Checked straight after the call, since an empty stored text would bring the prompt within
    // the call itself.
    EXPECT_EQ(keyWindow->topAlert(), other);
    EXPECT_EQ(window()->presentedViewControllers().size(), 1);
}

TEST_F(TraderCall, ANumberTheStoreAlreadyHoldsIsNotSavedAgain)
{
    storePhone(QString());
    PhoneCallManager::shared().call(kNumber);
    expectSaved(kNumber);
    service_->control("DELETE", "/_control/requests");
    PhoneCallManager::shared().call(kNumber);
    // The first call dialled too, so the second one brings the total to two.
    ASSERT_TRUE(spinUntil([this] { return recorder.dialled.size() == 2; }));
    EXPECT_TRUE(numberSaves().isEmpty());
}

TEST_F(TraderCall, ASubscribersPhoneButtonCallsAtOnceAnyoneElsesAfterALogin)
{
    // Installed for the whole process, so it is taken out again at the end of the test.
    TraderCallDependencies::install(std::make_shared<TraderCallDependenciesImpl>());
    storePhone(kNumber);
    ui::ViewController* page = keyWindowTopMostViewController();

    callTraderAfterAuthorization(page);
    ASSERT_TRUE(spinUntil([this] { return recorder.dialled.size() == 1; }));
    EXPECT_EQ(page->presentedViewController(), nullptr);

    StoredSettings::setAuthStatus(AuthStatus::notConfirmed);
    callTraderAfterAuthorization(page);
    KeyWindow::settle();
    auto* login = qobject_cast<AuthVC*>(page->presentedViewController());
    ASSERT_NE(login, nullptr);
    // Still one: the second call waits behind the login and dials only once that has succeeded.
    EXPECT_EQ(recorder.dialled.size(), 1);
    loginscreen::logIn(login);
    ASSERT_TRUE(spinUntil([this] { return recorder.dialled.size() == 2; }));
    EXPECT_EQ(page->presentedViewController(), nullptr);

    // Closing the login never calls.
    StoredSettings::setAuthStatus(AuthStatus::notRegistered);
    callTraderAfterAuthorization(page);
    KeyWindow::settle();
    login = qobject_cast<AuthVC*>(page->presentedViewController());
    ASSERT_NE(login, nullptr);
    loginscreen::tapClose(login);
    KeyWindow::settle();
    EXPECT_EQ(page->presentedViewController(), nullptr);
    // Unchanged after the close, so the call that was waiting behind the login is dropped with it.
    EXPECT_EQ(recorder.dialled.size(), 2);
    TraderCallDependencies::install(nullptr);
}

#include "PhoneCallManagerTest.moc"
