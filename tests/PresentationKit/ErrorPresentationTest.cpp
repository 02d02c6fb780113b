/*
 * Sends errors through a screen in a key window and checks which answer comes: an alert, the
 * no-connection overlay or silence. The choice depends on the error, on whether the screen has
 * loaded data once, and on a flag in UserDefaults that remembers the offline alert. Activating the
 * application checks the connection again and may clear that flag or repeat the alert. The flag
 * and the forced reachability outlive a single test, so the fixture resets them. The AlertManager
 * tests cover button titles and confirmations, which like errors are dropped while another alert
 * is up.
 */
#include "KeyWindow.h"

#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/BaseVC.h"
#include "Library/BaseModule/VyxErrorsHandlerImpl.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/UI/ReusableViews/NoConnectionView.h"
#include "Platform/Core/ApplicationLifecycle.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Widgets/Application.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QString kNoInternetAlertKey = QString::fromLatin1(VyxErrorsHandlerImpl::kNoInternetAlertKey);

// Subscribed before it is handed over as the interface; the reactivation tests count on this when
// they emit didBecomeActive.
std::unique_ptr<VyxErrorsHandler> makeHandler()
{
    auto handler = std::make_unique<VyxErrorsHandlerImpl>(std::make_unique<AppActivityService>());
    handler->subscribeToAppActivity();
    return handler;
}

// A screen (a BaseVC with a subview of its own) as the window's root.
class ErrorPresentation : public ::testing::Test
{
protected:
    // The flag has to be cleared before each test: an offline error with data leaves it set, and
    // the next such error would then stay silent.
    void SetUp() override
    {
        UserDefaults::standard().setBool(kNoInternetAlertKey, false);
        screen = new BaseVC(makeHandler());
        new QWidget(screen->view()); // content the overlay must cover
        keyWindow.window->setRootViewController(screen);
        KeyWindow::settle();
    }
    // Drops the forced value, which is static and would otherwise carry over into later tests.
    void TearDown() override { NetworkReachability::setForcedConnected(std::nullopt); }

    // Settles after the error so that the asserts see the alert or the overlay already in place.
    void showError(const ShowErrorArgument& error)
    {
        screen->showError(error);
        KeyWindow::settle();
    }
    void dismissAlert()
    {
        if (ui::AlertController* alert = keyWindow.topAlert())
            alert->dismiss(false);
        KeyWindow::settle();
    }
    // An overlay that was never made counts as not shown. isVisibleTo asks about visibility
    // relative to the screen's view, so the answer does not depend on the window being on screen.
    bool overlayShown() const
    {
        NoConnectionView* overlay = screen->noConnectionViewIfMade();
        return overlay && overlay->isVisibleTo(screen->view());
    }

    KeyWindow keyWindow;
    BaseVC* screen = nullptr;
};

// alertMessage is read only when alertTitle is set; std::nullopt there means the alert must carry
// no message. keyAfter is the flag once the error has been handled.
struct PolicyCase {
    const char* name;
    std::optional<K::ErrorsConstant> code; // none: an error from outside the application's codes
    bool dataLoadedOnce;
    bool alertAlreadyShown;            // "kNoInternetAlertKey" before the error
    std::optional<QString> alertTitle; // none: no alert
    std::optional<QString> alertMessage;
    bool overlay;
    bool keyAfter;
};

// ErrorPresentation already derives from testing::Test, so only the parameter interface is mixed
// in; TestWithParam would bring in a second Test base.
class ErrorPolicy : public ErrorPresentation, public ::testing::WithParamInterface<PolicyCase>
{
};

// Takes the expected text from ErrorBuilder itself, so the table checks where a description
// appears, as title or as message, and not its wording.
QString description(K::ErrorsConstant code)
{
    return ErrorBuilder(code).localizedDescription();
}

const QString kNoInternetText = QStringLiteral(
    "You are not connected to the Internet. Please connect to the Internet in order to use Corvane Aurelon App");

} // namespace

TEST_P(ErrorPolicy, ChoosesAlertOverlayOrSilence)
{
    const PolicyCase& c = GetParam();
    // Both inputs are set before the error, because the handler makes its choice when the error is
    // shown.
    UserDefaults::standard().setBool(kNoInternetAlertKey, c.alertAlreadyShown);
    screen->setDataLoadedOnce(c.dataLoadedOnce);
    const ErrorBuilder error = c.code
        ? ErrorBuilder(*c.code)
        : ErrorBuilder::otherError(QStringLiteral("NSURLErrorDomain"), -1001, QStringLiteral("The request timed out."));
    showError(error);

    ui::AlertController* alert = keyWindow.topAlert();
    if (c.alertTitle) {
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertTitle(), c.alertTitle);
        EXPECT_EQ(alert->message(), c.alertMessage);
        ASSERT_EQ(alert->actions().size(), 1);
        EXPECT_EQ(alert->actions().first().title(), QStringLiteral("OK"));
        EXPECT_EQ(alert->actions().first().style(), ui::AlertAction::Style::Cancel);
    } else {
        EXPECT_EQ(alert, nullptr);
    }
    EXPECT_EQ(overlayShown(), c.overlay);
    EXPECT_EQ(UserDefaults::standard().boolForKey(kNoInternetAlertKey), c.keyAfter);
}

// Codes for bad input or missing products put their description in the title and have no message;
// connection failures have a fixed title and the description as message. Being offline depends on
// the state: without data the overlay appears and the flag stays clear, with data an alert appears
// and sets the flag, and with the flag already set nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorPolicy,
    ::testing::Values(PolicyCase { "OtherError", std::nullopt, false, false, QStringLiteral("Error"),
                                   QStringLiteral("The request timed out."), false, false },
                      PolicyCase { "InvalidEmail", K::ErrorsConstant::invalidEmail, false, false,
                                   description(K::ErrorsConstant::invalidEmail), std::nullopt, false, false },
                      PolicyCase { "InvalidPhone", K::ErrorsConstant::invalidPhoneNumber, true, false,
                                   description(K::ErrorsConstant::invalidPhoneNumber), std::nullopt, false, false },
                      PolicyCase { "NoWarrants", K::ErrorsConstant::noWarrantsExist, false, false,
                                   description(K::ErrorsConstant::noWarrantsExist), std::nullopt, false, false },
                      PolicyCase { "NoMiniFutures", K::ErrorsConstant::noMiniFuturesExist, false, false,
                                   description(K::ErrorsConstant::noMiniFuturesExist), std::nullopt, false, false },
                      PolicyCase { "NotFound", K::ErrorsConstant::notFound, false, false,
                                   QStringLiteral("Connection error"), description(K::ErrorsConstant::notFound), false,
                                   false },
                      PolicyCase { "ServerError", K::ErrorsConstant::serverError, true, false,
                                   QStringLiteral("Connection error"), description(K::ErrorsConstant::serverError),
                                   false, false },
                      PolicyCase { "FailedLogin", K::ErrorsConstant::authorizationFailed, false, false,
                                   QStringLiteral("Connection error"),
                                   description(K::ErrorsConstant::authorizationFailed), false, false },
                      PolicyCase { "OfflineWithoutData", K::ErrorsConstant::noInternetConnection, false, false,
                                   std::nullopt, std::nullopt, true, false },
                      PolicyCase { "OfflineWithData", K::ErrorsConstant::noInternetConnection, true, false,
                                   description(K::ErrorsConstant::noInternetConnection), kNoInternetText, false, true },
                      PolicyCase { "OfflineWithDataAlreadyAlerted", K::ErrorsConstant::noInternetConnection, true, true,
                                   std::nullopt, std::nullopt, false, true }),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ErrorPresentation, OverlayCoversEverySubviewUntilDataArrives)
{
    screen->setDataLoadedOnce(false);
    showError(ErrorBuilder(K::ErrorsConstant::noInternetConnection));
    ASSERT_TRUE(overlayShown());
    // Qt stacks later children above earlier ones, so being last puts the overlay over the content
    // added in SetUp, and the equal geometry makes it cover the whole view.
    EXPECT_EQ(screen->view()->children().last(), screen->noConnectionViewIfMade());
    EXPECT_EQ(screen->noConnectionViewIfMade()->geometry(), screen->view()->rect());

    // Reporting data takes the overlay away at once, with no settle in between.
    screen->setDataLoadedOnce(true);
    EXPECT_FALSE(overlayShown());
}

TEST_F(ErrorPresentation, SecondOfflineErrorStaysSilentUntilReactivation)
{
    NetworkReachability::setForcedConnected(false);
    screen->setDataLoadedOnce(true);
    showError(ErrorBuilder(K::ErrorsConstant::noInternetConnection));
    // The first alert must go before the second error: an open alert drops further errors by
    // itself, and the silence would then prove nothing about the flag.
    dismissAlert();
    showError(ErrorBuilder(K::ErrorsConstant::noInternetConnection));
    EXPECT_EQ(keyWindow.topAlert(), nullptr);

    // Becoming active while offline shows it again, even though it was shown before.
    emit ApplicationLifecycle::shared()->didBecomeActive();
    ui::AlertController* alert = keyWindow.topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), kNoInternetText);
    EXPECT_TRUE(UserDefaults::standard().boolForKey(kNoInternetAlertKey));
}

TEST_F(ErrorPresentation, ReactivationOnlineRearmsTheAlert)
{
    NetworkReachability::setForcedConnected(true);
    // Set beforehand so that the clearing can be seen; SetUp leaves the flag false, and the check
    // below would pass with nothing done.
    UserDefaults::standard().setBool(kNoInternetAlertKey, true);
    screen->setDataLoadedOnce(true);
    emit ApplicationLifecycle::shared()->didBecomeActive();
    KeyWindow::settle();
    EXPECT_FALSE(UserDefaults::standard().boolForKey(kNoInternetAlertKey));
    EXPECT_EQ(keyWindow.topAlert(), nullptr);
}

TEST_F(ErrorPresentation, OnlyTheTopScreenRechecksOnReactivation)
{
    NetworkReachability::setForcedConnected(false);
    UserDefaults::standard().setBool(kNoInternetAlertKey, true);
    // A second screen with data, not in the window: it must not touch the setting.
    BaseVC hidden(makeHandler());
    // Offline with data is the state that raises the alert and leaves the flag set, so a reaction
    // from the hidden screen would show up in the checks below.
    hidden.setDataLoadedOnce(true);
    screen->setDataLoadedOnce(false);
    emit ApplicationLifecycle::shared()->didBecomeActive();
    KeyWindow::settle();
    // The top screen has no data: it re-arms; the hidden one with data shows nothing.
    EXPECT_FALSE(UserDefaults::standard().boolForKey(kNoInternetAlertKey));
    EXPECT_EQ(keyWindow.topAlert(), nullptr);
}

TEST_F(ErrorPresentation, AlertOnTopDropsFurtherMessagesAndErrors)
{
    showError(QStringLiteral("First"));
    ui::AlertController* first = keyWindow.topAlert();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->alertTitle(), QStringLiteral("First"));
    EXPECT_EQ(first->message(), std::nullopt);

    showError(QStringLiteral("Second"));
    showError(ErrorBuilder(K::ErrorsConstant::notFound));
    // The same pointer and a single presented controller show that the later ones neither replaced
    // the first alert nor were stacked over it.
    EXPECT_EQ(keyWindow.topAlert(), first);
    EXPECT_EQ(keyWindow.window->presentedViewControllers().size(), 1);
}

// The closure follows the write, not a change of value: the second true counts although nothing
// changed, and false does not, which makes 2 runs from three writes.
TEST_F(ErrorPresentation, DataLoadedWriteRunsClosureEveryTimeTrue)
{
    VyxErrorsHandlerImpl handler(nullptr);
    int runs = 0;
    handler.setOnDataLoaded([&] { ++runs; });
    handler.setDataLoadedOnce(true);
    handler.setDataLoadedOnce(true);
    handler.setDataLoadedOnce(false);
    EXPECT_EQ(runs, 2);
}

TEST(AlertManagerButtons, TitlesWithEnglishDefaults)
{
    using B = AlertManager::AlertButton;
    // Listed by hand, so a button added to AlertButton goes unchecked until it gets a row here.
    const std::vector<std::pair<B, QString>> cases = { { B::ok, "OK" },
                                                       { B::confirm, "Confirm" },
                                                       { B::done, "Done" },
                                                       { B::cancel, "Cancel" },
                                                       { B::delete_, "Delete" },
                                                       { B::retry, "Retry" },
                                                       { B::call, "Call" },
                                                       { B::yes, "YES" },
                                                       { B::no, "NO" },
                                                       { B::settings, "Settings" },
                                                       { B::stayOffline, "Stay offline" } };
    for (const auto& [button, title] : cases)
        EXPECT_EQ(AlertManager::title(button), title);
}

TEST_F(ErrorPresentation, ConfirmationRunsItsStepOnlyFromTheConfirmingActionAndNotOverAnAlert)
{
    using B = AlertManager::AlertButton;
    using Style = ui::AlertAction::Style;
    struct Case {
        const char* name;
        AlertManager::ConfirmationAction first;
        AlertManager::ConfirmationAction second;
        int tapped;
        bool runs;
    };
    // The third field marks the confirming action; where it is left out, a tap just closes the
    // alert. Neither position nor style decides: in the first pair the confirming action is second
    // with style Cancel, in the other it is first and Destructive.
    const Case cases[] = {
        { "no, then a confirming yes: no", { B::no, Style::Default }, { B::yes, Style::Cancel, true }, 0, false },
        { "no, then a confirming yes: yes", { B::no, Style::Default }, { B::yes, Style::Cancel, true }, 1, true },
        { "a confirming delete, then cancel: delete",
          { B::delete_, Style::Destructive, true },
          { B::cancel, Style::Cancel },
          0,
          true },
        { "a confirming delete, then cancel: cancel",
          { B::delete_, Style::Destructive, true },
          { B::cancel, Style::Cancel },
          1,
          false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        ASSERT_TRUE(AlertManager::confirm(QStringLiteral("Sure?"), c.first, c.second, [&runs] { ++runs; }));
        ui::AlertController* alert = keyWindow.topAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertTitle(), QStringLiteral("Sure?"));
        EXPECT_EQ(alert->message(), std::nullopt);
        ASSERT_EQ(alert->actions().size(), 2);
        EXPECT_EQ(alert->actions()[0].title(), AlertManager::title(c.first.button));
        EXPECT_EQ(alert->actions()[0].style(), c.first.style);
        EXPECT_EQ(alert->actions()[1].title(), AlertManager::title(c.second.button));
        EXPECT_EQ(alert->actions()[1].style(), c.second.style);
        QTest::mouseClick(alert->buttonForAction(c.tapped), Qt::LeftButton);
        // The alert has to be gone before the next case, since confirm refuses to ask while one is
        // up.
        KeyWindow::settle();
        EXPECT_EQ(keyWindow.topAlert(), nullptr);
        EXPECT_EQ(runs, c.runs ? 1 : 0);
    }

    // Over another alert nothing is asked and nothing runs.
    showError(QStringLiteral("First"));
    ui::AlertController* first = keyWindow.topAlert();
    int runs = 0;
    // The caller learns of the refusal from the return value: false, with the first alert
    // untouched and the step not run.
    EXPECT_FALSE(AlertManager::confirm(QStringLiteral("Sure?"), { B::no, Style::Default },
                                       { B::yes, Style::Cancel, true }, [&runs] { ++runs; }));
    EXPECT_EQ(keyWindow.topAlert(), first);
    EXPECT_EQ(keyWindow.window->presentedViewControllers().size(), 1);
    EXPECT_EQ(runs, 0);
}
