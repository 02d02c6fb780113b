/*
 * Runs the first-start flow from the stored disclaimer flag through the terms screen to the tab
 * bar. Each test opens the first screen through the root wireframe, then taps the button or drives
 * the web view and reads the outcome from the window's root controller, the stored flag and two
 * lists of recorded events. The flag lives in the standard user defaults and decides which screen
 * comes first, so it is removed before each start that should show the terms. Screen changes
 * finish on later event passes, which is why the tests settle the window before they look at the
 * result.
 */
#include "ExternalPageRecorder.h"
#include "ScreenFixture.h"
#include "WithoutApplicationResources.h"

#include "Application/FirstScreenLaunch.h"
#include "Application/RootWireframe.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerVC.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerView.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Library/UI/ReusableViews/NoConnectionView.h"
#include "Library/UI/ReusableViews/ShadowButton.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/WebView.h"

#include <QPointer>
#include <QTest>
#include <QTextBrowser>

namespace {

const QUrl kTermsDocument(QStringLiteral("qrc:/documents/terms.html"));

bool accepted()
{
    // Read afresh from the defaults at each call, so it can be asked at the very moment the root
    // controller changes.
    return UserDefaults::standard().boolForKey(QString::fromLatin1(FirstScreenLaunch::kDisclaimerKey));
}

class AcceptingDisclaimer : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The defaults are shared between tests, so a flag stored by an earlier one would skip the
        // terms here. It has to go before start() reads it.
        UserDefaults::standard().remove(QString::fromLatin1(FirstScreenLaunch::kDisclaimerKey));
        root = std::make_unique<RootWireframe>(&assemblyFactory, window());
        root->onMainWorkFlow = [this](bool afterDisclaimer) { mainWorkflowRuns.append(afterDisclaimer); };
        // The flag is sampled inside the signal, at the instant the tab bar becomes root. A check
        // after settling could not tell a flag stored before the change from one stored just after
        // it.
        QObject::connect(window(), &ui::Window::rootViewControllerChanged, [this](ui::ViewController* controller) {
            if (qobject_cast<TabBarVC*>(controller))
                acceptedWhenTabBarCame.append(accepted());
        });
    }

    // A start of the application: the stored flag chooses the first screen.
    void start()
    {
        FirstScreenLaunch::chooseFirstScreen(*root);
        KeyWindow::settle();
    }

    ui::NavigationController* navigation() const
    {
        return qobject_cast<ui::NavigationController*>(window()->rootViewController());
    }
    AcceptingDisclaimerVC* terms() const
    {
        // Null when the root is no navigation controller, as with the tab bar, or when another
        // controller is on top, so callers can assert on it directly.
        return navigation() ? qobject_cast<AcceptingDisclaimerVC*>(navigation()->topViewController()) : nullptr;
    }
    TabBarVC* tabBar() const { return qobject_cast<TabBarVC*>(window()->rootViewController()); }

    static bool showsTerms(AcceptingDisclaimerView* view)
    {
        // All three conditions are needed: the web view may not have been made, it may still be
        // loading, and a finished load may have left it without the expected text.
        return view->disclaimerWebView() && !view->disclaimerWebView()->isLoading()
            && view->disclaimerWebView()->plainText().contains(QStringLiteral("Terms of use"));
    }

    static void tap(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    std::unique_ptr<RootWireframe> root;
    // One entry for each run of the main workflow, holding the argument passed: true when it
    // follows the acceptance, false when the terms were skipped. The length matters too, since a
    // second run would add an entry.
    QList<bool> mainWorkflowRuns;
    // One entry for each time a tab bar becomes root, holding the flag's value at that moment.
    QList<bool> acceptedWhenTabBarCame;
};

} // namespace

TEST_F(AcceptingDisclaimer, FirstStartShowsTheTermsAboveTheButtonWhateverTheBottomInset)
{
    for (int bottomInset : { 0, 34 }) {
        SCOPED_TRACE(bottomInset);
        // Set before the start, so that the first layout already works with this inset.
        window()->setSafeAreaInsets(QMargins(0, 0, 0, bottomInset));
        start();
        ASSERT_NE(navigation(), nullptr);
        ASSERT_EQ(navigation()->viewControllers().size(), 1);
        AcceptingDisclaimerVC* vc = terms();
        ASSERT_NE(vc, nullptr);
        EXPECT_EQ(vc->title(), QStringLiteral("Disclaimer"));
        EXPECT_TRUE(mainWorkflowRuns.isEmpty());

        AcceptingDisclaimerView* view = vc->contentView();
        // The document loads asynchronously, so its address and text are compared only once it is
        // showing.
        ASSERT_TRUE(testwait::waitUntil([&] { return showsTerms(view); }));
        EXPECT_EQ(view->disclaimerWebView()->url(), kTermsDocument);
        EXPECT_TRUE(vc->dataLoadedOnce());

        ShadowButton* button = view->acceptButton();
        EXPECT_EQ(button->currentTitle(), QStringLiteral("ACCEPT & ENTER"));
        EXPECT_EQ(button->titleColor(ui::Button::State::normal), QColor(Qt::white));
        EXPECT_EQ(button->backgroundColor(ui::Button::State::normal), QColor(0x14, 0x1e, 0x55));
        const QRectF buttonFrame = ui::Layout::frame(button);
        EXPECT_EQ(buttonFrame.left(), 16);
        EXPECT_EQ(buttonFrame.width(), view->width() - 32);
        EXPECT_EQ(buttonFrame.height(), 44);
        // The margin of 16 is added to the inset: with 34 the button ends 50 above the view's
        // bottom edge, with 0 it ends 16 above.
        EXPECT_EQ(view->height() - buttonFrame.bottom(), 16 + bottomInset);

        const QRectF card = ui::Layout::frame(view->webViewContainer());
        // The card begins 16 below the top and ends 16 above the button, so its height is the
        // button's top less 32. It follows the inset only through the button's position.
        EXPECT_EQ(card, QRectF(16, 16, view->width() - 32, buttonFrame.top() - 16 - 16));
        EXPECT_EQ(ui::Layout::frame(view->disclaimerWebView()), QRectF(QPointF(0, 0), card.size()));
        EXPECT_NEAR(ui::ViewLook::of(view->webViewContainer())->shadow().opacity, 0.1, 1e-9);
        // Taking the screen down makes the next round build a new one, whose first layout sees the
        // other inset.
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

// Later passes (a changed safe area, a new size) keep the button where the first pass put it.
TEST_F(AcceptingDisclaimer, LaterLayoutPassesKeepTheButtonOfTheFirstPass)
{
    window()->setSafeAreaInsets(QMargins(0, 0, 0, 34));
    start();
    AcceptingDisclaimerView* view = terms()->contentView();
    ui::Layout::layoutIfNeeded(view);
    const qreal gap = view->height() - ui::Layout::frame(view->acceptButton()).bottom();
    // 16 of margin plus the inset of 34.
    ASSERT_EQ(gap, 50);

    // The bottom inset drops to 0, so a position worked out anew would leave a gap of 16 instead
    // of 50.
    window()->setSafeAreaInsets(QMargins(0, 44, 0, 0));
    for (int pass = 0; pass < 3; ++pass) {
        ui::Layout::setNeedsLayout(view);
        ui::Layout::layoutIfNeeded(view);
    }
    // With the height reduced by 10 the button has to move up by 10 as well, since it is the
    // distance to the bottom edge that stays and not the top coordinate.
    view->resize(view->width(), view->height() - 10);
    ui::Layout::layoutIfNeeded(view);
    KeyWindow::settle();
    EXPECT_EQ(view->height() - ui::Layout::frame(view->acceptButton()).bottom(), gap);
    EXPECT_EQ(ui::Layout::frame(view->acceptButton()).height(), 44);
}

// The flag is stored before the tab bar replaces the screen, whether the document has shown or
// is still on its way; the next start goes straight to the tab bar.
TEST_F(AcceptingDisclaimer, AcceptingStoresTheFlagBeforeTheTabBarComesAndLaterStartsSkipTheTerms)
{
    // One request for this page is held back for five seconds, long enough for the tap to come
    // while the load is still running.
    delay("GET", "/slow-terms.html", 5000, 1);
    for (bool documentShown : { true, false }) {
        SCOPED_TRACE(documentShown);
        // The round before has accepted the terms, so without this the second start would go
        // straight to the tab bar. The recorded lists are emptied for the same reason: each round
        // expects exactly one entry.
        UserDefaults::standard().remove(QString::fromLatin1(FirstScreenLaunch::kDisclaimerKey));
        mainWorkflowRuns.clear();
        acceptedWhenTabBarCame.clear();
        start();
        // A QPointer turns null when its object is destroyed, which lets the end of the round
        // check that the terms screen is really gone.
        QPointer<AcceptingDisclaimerVC> vc = terms();
        ASSERT_FALSE(vc.isNull());
        AcceptingDisclaimerView* view = vc->contentView();
        if (documentShown) {
            ASSERT_TRUE(testwait::waitUntil([&] { return showsTerms(view); }));
        } else {
            vc->show(QUrl(service_->httpBaseUrl() + QStringLiteral("slow-terms.html")));
            ASSERT_TRUE(view->disclaimerWebView()->isLoading());
        }
        tap(view->acceptButton());
        KeyWindow::settle();

        ASSERT_NE(tabBar(), nullptr);
        EXPECT_EQ(acceptedWhenTabBarCame, QList<bool> { true });
        EXPECT_EQ(mainWorkflowRuns, QList<bool> { true });
        EXPECT_TRUE(vc.isNull());
    }

    // A second wireframe on the same window stands for a new run of the application. The flag is
    // left as the last round stored it, and the root is cleared so that the tab bar found
    // afterwards can only come from this start.
    RootWireframe laterStart(&assemblyFactory, window());
    QList<bool> laterRuns;
    laterStart.onMainWorkFlow = [&](bool afterDisclaimer) { laterRuns.append(afterDisclaimer); };
    window()->setRootViewController(nullptr);
    FirstScreenLaunch::chooseFirstScreen(laterStart);
    KeyWindow::settle();
    EXPECT_NE(tabBar(), nullptr);
    EXPECT_EQ(laterRuns, QList<bool> { false });
}

TEST_F(AcceptingDisclaimer, ASecondTapRightAfterTheFirstIsDropped)
{
    start();
    AcceptingDisclaimerVC* vc = terms();
    ASSERT_NE(vc, nullptr);
    QPointer<ShadowButton> button = vc->contentView()->acceptButton();
    tap(button);
    // Without this check the second tap would have no button to land on.
    ASSERT_FALSE(button.isNull()); // the screen goes on a later pass
    tap(button);
    KeyWindow::settle();
    EXPECT_EQ(mainWorkflowRuns, QList<bool> { true });
    EXPECT_EQ(acceptedWhenTabBarCame, QList<bool> { true });
    EXPECT_TRUE(button.isNull());
}

// On a slow machine the second tap can come after the button's throttle, while the tabs are still
// on their way: the terms are accepted once all the same.
TEST_F(AcceptingDisclaimer, ASecondTapAfterTheThrottleStartsNoSecondMainWorkflow)
{
    start();
    AcceptingDisclaimerVC* vc = terms();
    ASSERT_NE(vc, nullptr);
    QPointer<ShadowButton> button = vc->contentView()->acceptButton();
    // With the throttle out of the way, a single entry in each list shows that the acceptance
    // itself runs once and does not rely on the button to drop the second tap.
    button->setActionTimeoutDelay(-1); // every tap passes the throttle, as after a long pause
    tap(button);
    ASSERT_FALSE(button.isNull());
    tap(button);
    KeyWindow::settle();
    EXPECT_EQ(mainWorkflowRuns, QList<bool> { true });
    EXPECT_EQ(acceptedWhenTabBarCame, QList<bool> { true });
}

// A link is never followed inside the screen: a web address goes to the desktop's browser, any
// other address to nobody, and the terms stay.
TEST_F(AcceptingDisclaimer, LinksGoOutsideAndTheDocumentStays)
{
    struct Case {
        const char* link;
        const char* opened; // null: nothing opened
    };
    const Case cases[] = {
        { "https://www.example.com/corvane-aurelon/privacy", "https://www.example.com/corvane-aurelon/privacy" },
        { "http://www.example.com/notice", "http://www.example.com/notice" },
        { "mailto:desk@example.com", nullptr },
        { "other.html", nullptr },
        { "", nullptr },
    };
    ExternalPageRecorder recorder;
    start();
    AcceptingDisclaimerView* view = terms()->contentView();
    ASSERT_TRUE(testwait::waitUntil([&] { return showsTerms(view); }));
    const QString document = view->disclaimerWebView()->plainText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        recorder.opened.clear();
        // The signal is emitted directly because the test needs addresses that the document need
        // not contain, among them a relative one and an empty one.
        emit view->disclaimerWebView()->textBrowser()->anchorClicked(QUrl(QString::fromLatin1(c.link)));
        KeyWindow::settle();
        const QList<QUrl> expected = c.opened ? QList<QUrl> { QUrl(QString::fromLatin1(c.opened)) } : QList<QUrl> {};
        // Comparing the whole list also catches an address opened twice or one that should not
        // have been opened.
        EXPECT_EQ(recorder.opened, expected);
        EXPECT_EQ(view->disclaimerWebView()->url(), kTermsDocument);
        EXPECT_EQ(view->disclaimerWebView()->plainText(), document);
        EXPECT_FALSE(view->disclaimerWebView()->isLoading());
        EXPECT_EQ(terms()->contentView(), view);
    }
}

// Without the document, or with one that does not load, the area stays empty, nothing tells of
// an error and the button still accepts.
TEST_F(AcceptingDisclaimer, AMissingOrFailingDocumentLeavesTheAreaEmptyAndTheButtonWorking)
{
    for (bool failing : { false, true }) {
        SCOPED_TRACE(failing);
        // The first round ends with the terms accepted, so the flag is cleared for the second to
        // see them again.
        UserDefaults::standard().remove(QString::fromLatin1(FirstScreenLaunch::kDisclaimerKey));
        mainWorkflowRuns.clear();
        {
            // The object lives only for this block: the start runs without the resources, and the
            // rest of the round no longer does.
            WithoutApplicationResources withoutResources;
            start();
        }
        AcceptingDisclaimerVC* vc = terms();
        ASSERT_NE(vc, nullptr);
        AcceptingDisclaimerView* view = vc->contentView();
        // Without a document no web view is made at all. In the failing round the call to show()
        // below makes one, which then has to end up empty.
        EXPECT_EQ(view->disclaimerWebView(), nullptr);
        if (failing) {
            // Nothing listens on port 1 of the loopback.
            vc->show(QUrl(QStringLiteral("http://127.0.0.1:1/terms.html")));
            ASSERT_NE(view->disclaimerWebView(), nullptr);
            ASSERT_TRUE(testwait::waitUntil([&] { return !view->disclaimerWebView()->isLoading(); }));
            KeyWindow::settle();
            EXPECT_TRUE(view->disclaimerWebView()->plainText().isEmpty());
        }
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
        // Asks only for a view that already exists, so the check does not create the one whose
        // absence it tests.
        EXPECT_FALSE(vc->noConnectionViewIfMade() && vc->noConnectionViewIfMade()->isVisible());

        tap(view->acceptButton());
        KeyWindow::settle();
        EXPECT_TRUE(accepted());
        EXPECT_NE(tabBar(), nullptr);
        EXPECT_EQ(mainWorkflowRuns, QList<bool> { true });
    }
}
