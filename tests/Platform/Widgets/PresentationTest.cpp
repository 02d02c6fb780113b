/*
 * Checks how controllers are presented over a window and dismissed again, and how containers, safe
 * area insets and window teardown behave around that. The fixture tests start from a visible
 * window with a plain root controller, stack further controllers on it and compare what the window
 * and the controllers report. Completions and deletions happen later, from the event loop, so
 * tests drain events between an action and the checks that depend on them. Controllers that are
 * expected to be deleted are watched through QPointer, while refused ones stay with the test,
 * which deletes them. The tests outside the fixture build their own windows or do without one.
 */
#include "RecordingController.h"

#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/Window.h"

#include <QResizeEvent>

#include <gtest/gtest.h>

#include <memory>

using Style = ui::ViewController::ModalPresentationStyle;

namespace {

// GoogleTest makes a new fixture object for each test, so no presentation carries over from one
// test to the next.
class Presentation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = new ui::ViewController;
        window.setRootViewController(root);
        window.makeKeyAndVisible();
        ui::Application::shared()->finishLaunching();
    }

    ui::Window window;
    // Belongs to the window once set as its root, so tests do not delete it; replacing the root
    // deletes the old one.
    ui::ViewController* root = nullptr;
};

TEST_F(Presentation, CompletionsRunOnceAfterTheChange)
{
    auto* sheet = new ui::ViewController;
    int presentedRuns = 0;
    bool presentedWhenRun = false;
    // The state is captured inside the completion, because a check after draining could not tell
    // whether the change came before the completion or after it.
    root->present(sheet, true, [&] {
        ++presentedRuns;
        presentedWhenRun = root->presentedViewController() == sheet;
    });
    EXPECT_EQ(presentedRuns, 0) << "a completion never runs inside present()";
    uitest::drainEvents();
    EXPECT_EQ(presentedRuns, 1);
    EXPECT_TRUE(presentedWhenRun);

    int dismissedRuns = 0;
    bool goneWhenRun = false;
    // Called on the presented controller, which presents nothing itself: it is the root's
    // presentation that ends.
    sheet->dismiss(true, [&] {
        ++dismissedRuns;
        goneWhenRun = root->presentedViewController() == nullptr;
    });
    EXPECT_EQ(dismissedRuns, 0);
    uitest::drainEvents();
    // A second round of events gives a completion that was wrongly queued twice the chance to show
    // up in the count.
    uitest::drainEvents();
    EXPECT_EQ(dismissedRuns, 1);
    EXPECT_TRUE(goneWhenRun);
}

TEST_F(Presentation, RefusedPresentationsChangeNothingAndRunNoCompletion)
{
    auto* first = new ui::ViewController;
    root->present(first, false);
    int runs = 0;

    auto* second = new ui::ViewController;
    root->present(second, false, [&] { ++runs; }); // the root already presents one

    // Lives on the stack and is put in no window, which is the reason its presentation is refused.
    ui::ViewController detached;
    auto* third = new ui::ViewController;
    detached.present(third, false, [&] { ++runs; }); // not in a window
    uitest::drainEvents();

    EXPECT_EQ(runs, 0);
    EXPECT_EQ(root->presentedViewController(), first);
    EXPECT_EQ(window.presentedViewControllers(), QList<ui::ViewController*> { first });
    // A refused controller is not taken over by anyone, so it is still the test's to delete.
    delete second;
    delete third;
}

TEST_F(Presentation, TopPresentedControllerFollowsTheStack)
{
    EXPECT_EQ(window.topPresentedViewController(), root);

    auto* navigation = new ui::NavigationController(new ui::ViewController);
    navigation->setModalPresentationStyle(Style::FullScreen);
    root->present(navigation, false);
    auto* alert = new ui::AlertController(QStringLiteral("Title"), std::nullopt);
    // Presented from the controller inside the navigation controller, not from the container, so
    // the checks below can tell the two apart: the alert names the inner controller as its
    // presenter.
    navigation->topViewController()->present(alert, false);

    EXPECT_EQ(window.topPresentedViewController(), alert);
    EXPECT_TRUE(qobject_cast<ui::AlertController*>(window.topPresentedViewController()));
    EXPECT_EQ(alert->presentingViewController(), navigation->topViewController());
    EXPECT_EQ(navigation->topViewController()->presentingViewController(), root)
        << "a controller inside a presented container reports the container's presenter";
    EXPECT_EQ(window.presentedViewControllers(), (QList<ui::ViewController*> { navigation, alert }));

    // The dismissal deletes both controllers and leaves the raw pointers dangling; these turn null
    // instead.
    QPointer<ui::ViewController> watchNavigation(navigation);
    QPointer<ui::ViewController> watchAlert(alert);
    // Dismissing from the bottom takes the whole stack along, the alert as well as the navigation
    // controller below it.
    root->dismiss(false);
    uitest::drainEvents();
    EXPECT_EQ(window.topPresentedViewController(), root);
    EXPECT_TRUE(window.presentedViewControllers().isEmpty());
    EXPECT_TRUE(watchNavigation.isNull()) << "dismissed controllers are deleted";
    EXPECT_TRUE(watchAlert.isNull());
}

TEST_F(Presentation, OnlyTheTopLayerMayPresent)
{
    auto* sheet = new ui::ViewController;
    root->present(sheet, false);
    auto* child = new ui::ViewController;
    root->addChild(child);

    auto* refused = new ui::ViewController;
    // The child sits inside the root, which already presents the sheet, so the child is not in the
    // top layer and its request is refused.
    child->present(refused, false);
    uitest::drainEvents();

    EXPECT_EQ(child->presentedViewController(), sheet) << "a child reports what its container presents";
    EXPECT_EQ(sheet->presentedViewController(), nullptr);
    EXPECT_EQ(window.topPresentedViewController(), sheet);
    delete refused;
}

TEST_F(Presentation, DismissWithNothingPresentedDoesNothing)
{
    int runs = 0;
    // Neither the dismissal nor its completion takes place, and the root is not mistaken for
    // something to dismiss.
    root->dismiss(false, [&] { ++runs; });
    uitest::drainEvents();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(window.rootViewController(), root);
}

TEST_F(Presentation, FullScreenHidesTheLayersBelowAndASheetKeepsThemShown)
{
    auto* full = new ui::ViewController;
    full->setModalPresentationStyle(Style::FullScreen);
    root->present(full, false);
    // Checked without draining events: the layers below are hidden by the time present() returns.
    EXPECT_FALSE(root->view()->isVisible());

    auto* sheet = new ui::ViewController;
    full->present(sheet, false);
    EXPECT_TRUE(full->view()->isVisible());
    EXPECT_TRUE(sheet->view()->isVisible());
    // The top edge must lie strictly between 0 and 40 in window coordinates, so a strip of the
    // layer below stays in view above the sheet.
    EXPECT_LT(sheet->view()->mapTo(&window, QPoint()).y(), 40) << "the sheet starts near the top";
    EXPECT_GT(sheet->view()->mapTo(&window, QPoint()).y(), 0);

    // Removes both layers at once, and the root must be visible again as soon as the call returns.
    root->dismiss(false);
    EXPECT_TRUE(root->view()->isVisible());
}

// A screen that asks for landscape when it is presented.
class LandscapeScreen : public ui::ViewController
{
public:
    Qt::ScreenOrientation preferredInterfaceOrientationForPresentation() const override
    {
        // The inverted variant, so the test can see that the window takes on the very orientation
        // asked for and not just some landscape.
        return Qt::InvertedLandscapeOrientation;
    }
};

// The sizes a widget is given while it shows.
class ShownSizes : public QObject
{
public:
    explicit ShownSizes(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Sizes set while the widget is hidden are left out, so a screen may be resized underneath
        // a cover without being recorded.
        if (event->type() == QEvent::Resize && static_cast<QWidget*>(watched)->isVisible()) {
            sizes.append(static_cast<QResizeEvent*>(event)->size());
        }
        // Returning false lets the widget handle the event as usual; the filter only listens.
        return false;
    }
    QList<QSize> sizes;
};

TEST_F(Presentation, TheWindowTurnsToLandscapeWhileAFullScreenScreenAskingForItCoversIt)
{
    const QSize upright(ui::Window::kWidth, ui::Window::kHeight);
    const QSize turned(ui::Window::kHeight, ui::Window::kWidth);
    // Installed before the first presentation, so it covers each turn of the window in this test.
    ShownSizes rootSizes(root->view());
    EXPECT_EQ(window.size(), upright);
    EXPECT_EQ(window.interfaceOrientation(), Qt::PortraitOrientation);

    // As a sheet it turns nothing.
    root->present(new LandscapeScreen, false);
    EXPECT_EQ(window.size(), upright);
    root->dismiss(false);
    uitest::drainEvents();

    auto* chart = new LandscapeScreen;
    // The style is the only difference from the sheet above: the same class now turns the window.
    chart->setModalPresentationStyle(Style::FullScreen);
    root->present(chart, false);
    uitest::drainEvents();
    EXPECT_EQ(window.size(), turned);
    EXPECT_EQ(window.interfaceOrientation(), Qt::InvertedLandscapeOrientation);
    EXPECT_EQ(chart->view()->size(), turned);

    // An alert over it leaves the window turned; a full-screen screen over it that asks for nothing
    // turns it upright until it goes.
    auto* alert = new ui::ViewController;
    // This style lies over the chart without replacing it, so the chart's orientation stays in
    // force and the alert takes the turned size.
    alert->setModalPresentationStyle(Style::OverFullScreen);
    chart->present(alert, false);
    EXPECT_EQ(window.size(), turned);
    EXPECT_EQ(alert->view()->size(), turned);
    chart->dismiss(false);
    uitest::drainEvents();
    auto* cover = new ui::ViewController;
    cover->setModalPresentationStyle(Style::FullScreen);
    chart->present(cover, false);
    uitest::drainEvents();
    EXPECT_EQ(window.size(), upright);
    EXPECT_EQ(cover->view()->size(), upright);
    // Called on the presenter, this removes only the cover. The chart stays and its wish for
    // landscape applies again.
    chart->dismiss(false);
    uitest::drainEvents();
    EXPECT_EQ(window.size(), turned);
    EXPECT_EQ(chart->view()->size(), turned);

    root->dismiss(false);
    uitest::drainEvents();
    EXPECT_EQ(window.size(), upright);
    EXPECT_EQ(window.interfaceOrientation(), Qt::PortraitOrientation);
    EXPECT_TRUE(root->view()->isVisible());
    EXPECT_EQ(root->view()->size(), upright);
    // The screen below never showed turned.
    for (const QSize& size : rootSizes.sizes) {
        EXPECT_EQ(size, upright);
    }
}

TEST_F(Presentation, DeletingThePresenterTakesThePresentedAlongAndShowsTheLayersBelow)
{
    auto* navigation = new ui::NavigationController(new ui::ViewController);
    navigation->setModalPresentationStyle(Style::FullScreen);
    root->present(navigation, false);
    auto* detail = new ui::ViewController;
    navigation->pushViewController(detail, false);
    // The cover is presented by the detail screen and not by the navigation controller, so popping
    // the detail removes its presenter.
    QPointer<ui::ViewController> cover = new ui::ViewController;
    cover->setModalPresentationStyle(Style::FullScreen);
    detail->present(cover, false);
    // Stops the test if the navigation controller was not hidden to begin with, since the check at
    // the end that it is visible again would then prove nothing.
    ASSERT_FALSE(navigation->view()->isVisible());

    navigation->popViewController(false);
    uitest::drainEvents();

    EXPECT_TRUE(cover.isNull());
    EXPECT_EQ(window.topPresentedViewController(), navigation);
    EXPECT_TRUE(navigation->view()->isVisible());
}

TEST_F(Presentation, ReplacingTheRootTakesThePresentationsAlong)
{
    QPointer<ui::ViewController> sheet = new ui::ViewController;
    root->present(sheet, false);
    // Watches the old root, whose deletion is deferred: it is only certain to be gone after the
    // events are drained.
    QPointer<ui::ViewController> oldRoot = root;

    auto* newRoot = new ui::ViewController;
    window.setRootViewController(newRoot);
    uitest::drainEvents();

    EXPECT_TRUE(oldRoot.isNull());
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(window.topPresentedViewController(), newRoot);
    EXPECT_TRUE(newRoot->view()->isVisible());
}

TEST(ContainerLookups, AControllerDeepInATabSeesWhatTheTabBarPresents)
{
    ui::Window window;
    auto* leaf = new ui::ViewController;
    auto* navigation = new ui::NavigationController(leaf);
    auto* tabs = new ui::TabBarController;
    tabs->setViewControllers({ navigation }, false);
    window.setRootViewController(tabs);
    window.show();
    auto* login = new ui::ViewController;
    // Presented by the outermost container, while the lookups below start from the leaf two levels
    // further in and must find their way up.
    tabs->present(login, false);

    EXPECT_EQ(leaf->presentedViewController(), login);
    EXPECT_EQ(navigation->visibleViewController(), login);
    EXPECT_EQ(login->presentingViewController(), tabs);

    int runs = 0;
    // The request climbs to the tab bar controller, which holds the presentation, and the
    // completion given to the leaf still runs once.
    leaf->dismiss(false, [&] { ++runs; });
    uitest::drainEvents();
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
    EXPECT_EQ(runs, 1);
}

TEST(ContainerLookups, FindTheNearestNavigationAndTabBarControllers)
{
    auto* leaf = new ui::ViewController;
    auto* navigation = new ui::NavigationController(leaf);
    // Not placed in a window: the lookups follow the parent chain alone, and window() stays null.
    ui::TabBarController tabs;
    tabs.setViewControllers({ navigation }, false);

    EXPECT_EQ(leaf->navigationController(), navigation);
    EXPECT_EQ(leaf->tabBarController(), &tabs);
    EXPECT_EQ(navigation->tabBarController(), &tabs);
    // The lookup starts above the controller itself, so a navigation controller does not report
    // itself as its own.
    EXPECT_EQ(navigation->navigationController(), nullptr);
    EXPECT_EQ(leaf->parentViewController(), navigation);
    EXPECT_EQ(leaf->window(), nullptr);
}

TEST(ChildControllers, AddChildAndRemoveFromParentCallTheMoveHooks)
{
    struct Moves : ui::ViewController {
        QStringList* log;
        explicit Moves(QStringList* l)
            : log(l)
        {
        }
        // Both hooks write to one shared log, so the test checks their order as well as their
        // number.
        void willMove(ui::ViewController* p) override { log->append(p ? "willMove(parent)" : "willMove(null)"); }
        void didMove(ui::ViewController* p) override { log->append(p ? "didMove(parent)" : "didMove(null)"); }
    };
    QStringList log;
    ui::ViewController parent;
    auto* child = new Moves(&log);

    parent.addChild(child);
    // The calls are split between the two sides. addChild() calls willMove(parent) itself and
    // leaves didMove(parent) to the caller; on removal the caller announces willMove(nullptr) and
    // removeFromParent() calls didMove(nullptr). A further call on either side would add an entry
    // to the log and fail the test.
    child->didMove(&parent);
    EXPECT_EQ(parent.childViewControllers(), QList<ui::ViewController*> { child });
    EXPECT_EQ(child->parentViewController(), &parent);

    child->willMove(nullptr);
    child->removeFromParent();
    EXPECT_TRUE(parent.childViewControllers().isEmpty());
    EXPECT_EQ(child->parentViewController(), nullptr);
    EXPECT_EQ(log, (QStringList { "willMove(parent)", "didMove(parent)", "willMove(null)", "didMove(null)" }));
    // After its removal the child has no parent to delete it.
    delete child;
}

TEST(SafeArea, InsetsReachTheControllersAndTheBar)
{
    struct Counting : ui::ViewController {
        int changes = 0;
        void viewSafeAreaInsetsDidChange() override { ++changes; }
    };
    ui::Window window;
    auto* content = new Counting;
    auto* navigation = new ui::NavigationController(content);
    // With the bar hidden the content reaches the top of the window and must receive the full
    // inset of 44.
    navigation->setNavigationBarHidden(true, false);
    window.setRootViewController(navigation);
    window.show();
    uitest::drainEvents();
    // Showing the window may already have called the hook, so only the growth from here on counts.
    const int before = content->changes;

    window.setSafeAreaInsets(QMargins(0, 44, 0, 34));
    uitest::drainEvents();

    EXPECT_GT(content->changes, before);
    EXPECT_EQ(content->safeAreaInsets(), QMargins(0, 44, 0, 34));
    // The bar now takes up the top inset, so the content's top falls from 44 to 0 while the bottom
    // keeps its 34.
    navigation->setNavigationBarHidden(false, false);
    uitest::drainEvents();
    EXPECT_EQ(content->safeAreaInsets(), QMargins(0, 0, 0, 34)) << "the bar covers the top inset";
}

} // namespace

// A window may go while controllers it shows are still waiting for their deferred deletion
// (a root just replaced, a presentation over it): tearing it down must not reach back into a
// half-destroyed window.
TEST(WindowTeardown, DestroyedRightAfterItsRootWasReplaced)
{
    for (const bool withPresentation : { false, true }) {
        SCOPED_TRACE(withPresentation ? "with a presented controller" : "root only");
        auto window = std::make_unique<ui::Window>();
        auto* root = new ui::NavigationController(new ui::ViewController);
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        if (withPresentation) {
            auto* sheet = new ui::ViewController;
            sheet->setModalPresentationStyle(Style::FullScreen);
            root->present(sheet, false, {});
            // Lets the presentation settle, so that only the deletions caused by replacing the
            // root are pending later.
            uitest::drainEvents();
        }
        window->setRootViewController(nullptr);
        // No events are drained between this and the line above. Draining there would delete the
        // old controllers while the window still exists, and the case under test would not arise.
        window.reset();
        // Runs the deletions still waiting, now that the window is gone.
        uitest::drainEvents();
    }
}
