/*
 * Builds a small controller tree in a key window and checks which screen counts as the top one and
 * what BaseWireframe::close does from different positions. The fixture makes a fresh tree for each
 * test; pushes, presentations and tab switches are followed by KeyWindow::settle() before the
 * result is read. The close tests pass a completion that sets a local flag, which separates a
 * dismissal (flag set) from a pop or a call without effect (flag still false).
 */
#include "PresentationKit/KeyWindow.h"

#include "Controllers/ModuleBase/BaseWireframe.h"
#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TabBarController.h"

#include <gtest/gtest.h>

namespace {

// A tab bar with two tabs, each a navigation stack; the first tab has a detail screen pushed.
class ShellTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first tab's stack ends up as [firstRoot, detail], so detail is visible and firstRoot
        // is covered by it. The second tab holds secondRoot alone and starts unselected.
        tabBar = new ui::TabBarController();
        firstRoot = new ui::ViewController();
        detail = new ui::ViewController();
        secondRoot = new ui::ViewController();
        firstTab = new ui::NavigationController(firstRoot);
        firstTab->pushViewController(detail, false);
        tabBar->setViewControllers({ firstTab, new ui::NavigationController(secondRoot) }, false);
        keyWindow.window->setRootViewController(tabBar);
        KeyWindow::settle();
    }

    KeyWindow keyWindow;
    ui::TabBarController* tabBar = nullptr;
    ui::NavigationController* firstTab = nullptr;
    ui::ViewController* firstRoot = nullptr;
    ui::ViewController* detail = nullptr;
    ui::ViewController* secondRoot = nullptr;
};

} // namespace

TEST_F(ShellTree, TopMostFollowsSelectedTabVisibleScreenAndPresentedAlert)
{
    EXPECT_EQ(topMostViewController(tabBar), detail);
    auto* alert = new ui::AlertController(QStringLiteral("t"), std::nullopt);
    detail->present(alert, false);
    KeyWindow::settle();
    EXPECT_EQ(topMostViewController(tabBar), alert);
    EXPECT_EQ(keyWindowTopMostViewController(), alert);

    // The alert is left presented in the first tab, so the next query shows that the selected tab
    // wins over it.
    tabBar->setSelectedIndex(1);
    KeyWindow::settle();
    // A tab bar is followed into its selected tab, even while it presents something.
    EXPECT_EQ(topMostViewController(tabBar), secondRoot);
}

// A screen under the visible one (a menu under a page pushed over it) presents: the key window's
// top-most controller is on that layer, so that an alert goes over it and not onto the covered page.
TEST_F(ShellTree, KeyWindowTopMostIsOnTheLastLayerWhicheverControllerPresentedIt)
{
    auto* presentedRoot = new ui::ViewController();
    auto* presented = new ui::NavigationController(presentedRoot);
    // The presenter is the covered root, not the visible detail. The expected answer is
    // presentedRoot, the content of the presented navigation controller, and not that container.
    firstRoot->present(presented, false);
    KeyWindow::settle();
    ASSERT_EQ(firstRoot->presentedViewController(), presented);
    EXPECT_EQ(keyWindowTopMostViewController(), presentedRoot);
    EXPECT_FALSE(isParentOnTop(detail));

    auto* alert = new ui::AlertController(QStringLiteral("t"), std::nullopt);
    // No presenter is passed in: AlertManager has to find the presented layer by itself.
    ASSERT_TRUE(AlertManager::present(alert));
    KeyWindow::settle();
    EXPECT_EQ(alert->presentingViewController(), presentedRoot);
    EXPECT_EQ(keyWindowTopMostViewController(), alert);
}

TEST_F(ShellTree, TopMostOfContainersWithoutContentIsTheContainer)
{
    ui::TabBarController empty;
    EXPECT_EQ(topMostViewController(&empty), &empty);
    ui::NavigationController bare;
    EXPECT_EQ(topMostViewController(&bare), &bare);
    EXPECT_EQ(topMostViewController(nullptr), nullptr);
}

TEST_F(ShellTree, ParentOnTopOnlyWhileTheEmbeddingScreenIsShown)
{
    // A child is embedded in two steps, addChild and then didMove. The answer for page depends on
    // its parent, so covering detail below flips it although page is still embedded.
    auto* page = new ui::ViewController();
    detail->addChild(page);
    page->didMove(detail);
    EXPECT_TRUE(isParentOnTop(page));

    detail->navigationController()->pushViewController(new ui::ViewController(), false);
    KeyWindow::settle();
    EXPECT_FALSE(isParentOnTop(page));
}

TEST_F(ShellTree, ClosingSecondScreenPopsWithoutRunningCompletion)
{
    // The stack goes from [firstRoot, detail] to [firstRoot]. Callers can't count on the
    // completion when a close ends in a pop.
    BaseWireframe wireframe(nullptr, detail);
    bool completed = false;
    wireframe.close(false, [&] { completed = true; });
    KeyWindow::settle();
    EXPECT_EQ(firstTab->viewControllers(), QList<ui::ViewController*> { firstRoot });
    EXPECT_FALSE(completed);
}

TEST_F(ShellTree, ClosingRootOfTabDoesNothing)
{
    // secondRoot is alone in its stack and nothing presented it, so there is neither a pop nor a
    // dismissal to make.
    BaseWireframe wireframe(nullptr, secondRoot);
    bool completed = false;
    wireframe.close(false, [&] { completed = true; });
    KeyWindow::settle();
    EXPECT_EQ(tabBar->viewControllers().size(), 2);
    EXPECT_FALSE(completed);
}

TEST_F(ShellTree, ClosingRootOfPresentedNavigationDismissesItThenCompletes)
{
    auto* presentedRoot = new ui::ViewController();
    auto* presented = new ui::NavigationController(presentedRoot);
    detail->present(presented, false);
    KeyWindow::settle();
    ASSERT_EQ(keyWindowTopMostViewController(), presentedRoot);

    // The screen is the root of its stack, so the navigation controller around it has to go.
    BaseWireframe wireframe(nullptr, presentedRoot);
    bool completed = false;
    wireframe.close(false, [&] { completed = true; });
    KeyWindow::settle();
    EXPECT_TRUE(completed);
    EXPECT_EQ(keyWindowTopMostViewController(), detail);
}

TEST_F(ShellTree, ClosingPresentedScreenDismissesIt)
{
    auto* presented = new ui::ViewController();
    detail->present(presented, false);
    KeyWindow::settle();
    // Here the screen is presented directly, with no navigation controller around it.
    BaseWireframe wireframe(nullptr, presented);
    bool completed = false;
    wireframe.close(false, [&] { completed = true; });
    KeyWindow::settle();
    EXPECT_TRUE(completed);
    EXPECT_EQ(detail->presentedViewController(), nullptr);
}

TEST_F(ShellTree, ClosingAGoneScreenDoesNothing)
{
    auto* gone = new ui::ViewController();
    // The wireframe has to be built before the deletion: the test is about a screen that
    // disappears while its wireframe lives on.
    BaseWireframe wireframe(nullptr, gone);
    delete gone;
    bool completed = false;
    wireframe.close(false, [&] { completed = true; });
    EXPECT_FALSE(completed);
}
