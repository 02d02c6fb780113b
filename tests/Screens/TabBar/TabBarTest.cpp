/*
 * Puts the real tab bar module in a window, clicks its buttons with the mouse and reads back the
 * selected index, the highlighted buttons and each tab's navigation stack. Most cases go through
 * the assembly and then slip a recorder in as the event handler, which notes the pops and forwards
 * them, so the module behaves as it normally would. Two cases swap one input instead: the clock
 * behind the tap throttle, or the hand-over of work that builds tabs later. One of the build steps
 * has to come first in every screen case, because the helpers follow a tab bar pointer that starts
 * out null.
 */
#include "ScreenFixture.h"

#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesVC.h"
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsVC.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreVC.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveVC.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssembly.h"
#include "Controllers/MainWorkflow/TabBar/TabBarWireframe.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarButton.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistVC.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/NavigationController.h"
#include "Screens/Auth/LoginScreen.h"

#include <QLabel>
#include <QTest>

namespace {

using K::TabBar::ButtonType;

// Records what the tab bar asks of its wireframe and passes it on to the real one.
class RecordingHandler : public TabBarModuleInterface
{
public:
    // The recorder holds a share of the real wireframe, so the object it forwards to lives at
    // least as long as the recorder does, even though the tab bar's event handler no longer points
    // to it.
    explicit RecordingHandler(std::shared_ptr<TabBarWireframe> real)
        : wireframe(std::move(real))
    {
    }

    void installTabs(ui::Window* window) override { wireframe->installTabs(window); }
    void prepareTab(int tab) override { wireframe->prepareTab(tab); }
    void popToRoot(int tab, bool animated) override
    {
        // The pop is noted before it is passed on, so the list keeps the order in which the tab
        // bar asked, whatever the real pop sets off.
        pops.append({ tab, animated });
        wireframe->popToRoot(tab, animated);
    }
    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const override
    {
        return wireframe->requiredAuthorizationWireframe();
    }

    std::shared_ptr<TabBarWireframe> wireframe;
    // Tab index and animated flag of each pop, oldest first.
    QList<QPair<int, bool>> pops;
};

// The tab bar is held by a plain pointer that the fixture never deletes, so it must not be
// followed once a test has taken the tab bar off the window. The wireframe is shared and can
// outlive the tab bar.
class TabBar : public ScreenTest
{
protected:
    // Builds the module through its assembly, as the root wireframe does, and puts a recorder
    // between the tab bar and its wireframe.
    void build()
    {
        tabBar = assemblyFactory.makeTabBarAssembly()->buildModule(window());
        // A failed assertion in a helper leaves only the helper: the test body runs on with
        // whatever was set up to that point.
        ASSERT_NE(tabBar, nullptr);
        wireframe = std::dynamic_pointer_cast<TabBarWireframe>(tabBar->eventHandler);
        ASSERT_NE(wireframe, nullptr);
        // The recorder goes in after the module is complete, so pops asked for while it was being
        // built are not in its list. A second call within one test replaces the tab bar, the
        // wireframe and the recorder together.
        handler = std::make_shared<RecordingHandler>(wireframe);
        tabBar->eventHandler = handler;
        KeyWindow::settle();
    }

    // The throttle needs a clock the test moves: the one case that builds the roles by hand, in
    // the order the assembly does.
    void buildWithClock()
    {
        // The clock reads the fixture's time at each call, so moving that member is enough to move
        // the throttle's time.
        tabBar = new TabBarVC([this] { return now; });
        auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory.makeAuthAssembly());
        wireframe = std::make_shared<TabBarWireframe>(tabBar, &assemblyFactory, std::move(gate));
        // No recorder here: the tab bar talks to the wireframe directly and the handler member
        // stays null, so a case built this way cannot look at recorded pops.
        tabBar->eventHandler = wireframe;
        tabBar->loadViewIfNeeded();
        wireframe->installTabs(window());
        KeyWindow::settle();
    }

    // Clicks the button found at the type's raw value, which is also its place in the array, and
    // lets pending work finish. Moving the time matters only after buildWithClock, since build
    // does not hand the fixture's clock to the tab bar.
    void tap(ButtonType type)
    {
        now = now.addSecs(1); // well apart from the previous tap
        QTest::mouseClick(tabBar->buttonsArray().at(K::TabBar::rawValue(type)), Qt::LeftButton);
        KeyWindow::settle();
    }

    // Raw values index the tabs just as they index the buttons. The result is null if that tab is
    // not a navigation controller.
    ui::NavigationController* tab(ButtonType type) const
    {
        return qobject_cast<ui::NavigationController*>(tabBar->viewControllers().at(K::TabBar::rawValue(type)));
    }

    // Collects every selected button rather than the first, so comparing with a list of one index
    // also proves that no other button is lit.
    QList<int> highlighted() const
    {
        QList<int> result;
        for (int i = 0; i < tabBar->buttonsArray().size(); ++i)
            if (tabBar->buttonsArray().at(i)->isSelected())
                result.append(i);
        return result;
    }

    // Null whenever something other than the login is topmost, so the same call serves to check
    // that the login is up and that it has gone.
    AuthVC* presentedLogin() const { return qobject_cast<AuthVC*>(keyWindowTopMostViewController()); }

    // A fixed start keeps the throttle case independent of the real time of day.
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    TabBarVC* tabBar = nullptr;
    std::shared_ptr<TabBarWireframe> wireframe;
    std::shared_ptr<RecordingHandler> handler;
};

} // namespace

TEST_F(TabBar, FiveButtonsWithTitlesIconsAndColoursFirstSelected)
{
    build();
    ASSERT_EQ(keyWindow->window->rootViewController(), tabBar);
    // The bar of the base class stays hidden; the buttons checked below sit in a container view of
    // the tab bar's own.
    EXPECT_TRUE(tabBar->isTabBarHidden());
    const QStringList titles = { "Equities & Funds", "Markets", "Watchlist", "Most active", "More" };
    const QStringList modules = { "Equities & Funds", "Markets", "Watchlist", "Most active", "More" };
    ASSERT_EQ(tabBar->buttonsArray().size(), 5);
    for (int i = 0; i < 5; ++i) {
        TabBarButton* button = tabBar->buttonsArray().at(i);
        EXPECT_EQ(button->type, K::TabBar::buttonTypeFromRawValue(i));
        EXPECT_EQ(button->tabTitleLabel()->text(), titles.at(i));
        EXPECT_FALSE(button->iconImage.isNull());
        EXPECT_FALSE(button->selectedIconImage.isNull());
        // Five buttons of 75 fill the width of 375 exactly: button 3, for example, starts at 225
        // and the last one ends the row.
        EXPECT_EQ(button->geometry(), QRect(i * 75, 0, 75, 49));
        // Asking by value gives null for a tab without children, so a missing root fails the cast
        // check below instead of reading past the end of the list.
        ui::ViewController* root = tabBar->viewControllers().at(i)->childViewControllers().value(0);
        if (i == K::TabBar::rawValue(ButtonType::other)) {
            EXPECT_NE(qobject_cast<MoreVC*>(root), nullptr);
            continue;
        }
        if (K::TabBar::buttonTypeFromRawValue(i) == ButtonType::equities) {
            EXPECT_NE(qobject_cast<EquitiesVC*>(root), nullptr);
            continue;
        }
        if (K::TabBar::buttonTypeFromRawValue(i) == ButtonType::watchlist) {
            EXPECT_NE(qobject_cast<WatchlistVC*>(root), nullptr);
            continue;
        }
        if (K::TabBar::buttonTypeFromRawValue(i) == ButtonType::mostActive) {
            EXPECT_NE(qobject_cast<MostActiveVC*>(root), nullptr);
            continue;
        }
        if (K::TabBar::buttonTypeFromRawValue(i) == ButtonType::internationalMarkets) {
            EXPECT_NE(qobject_cast<MarketsVC*>(root), nullptr);
            continue;
        }
        auto* placeholder = qobject_cast<PlaceholderVC*>(root);
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->moduleName(), modules.at(i));
    }
    EXPECT_EQ(tabBar->selectedIndex(), 0);
    EXPECT_EQ(highlighted(), QList<int> { 0 });
    EXPECT_EQ(tabBar->buttonsArray().at(0)->tabTitleLabel()->textColor(), QColor("#141e55"));
    EXPECT_EQ(tabBar->buttonsArray().at(1)->tabTitleLabel()->textColor(), QColor("#9b9b9b"));
    EXPECT_EQ(tabBar->buttonsContainerView()->geometry(), QRect(0, 812 - 49, 375, 49));
    // The bottom of a QRect is its last row inside, top + height - 1. The bar starts at 763, so
    // the separator ends at 762, directly above it.
    EXPECT_EQ(tabBar->separatorView()->geometry().bottom(), 812 - 49 - 1);
}

TEST_F(TabBar, BarGrowsByTheBottomInsetOfTheFirstLayout)
{
    // The inset has to be in place before the module is built, so that the very first layout
    // already sees it.
    keyWindow->window->setSafeAreaInsets(QMargins(0, 44, 0, 34));
    build();
    // 49 for the buttons plus the inset of 34. The bar still ends on the last row of the window,
    // 811, and the buttons keep their 49, so the extra height lies below them.
    EXPECT_EQ(tabBar->buttonsContainerView()->height(), 83);
    EXPECT_EQ(tabBar->buttonsContainerView()->geometry().bottom(), 811);
    EXPECT_EQ(tabBar->buttonsArray().at(0)->height(), 49);
}

TEST_F(TabBar, GatedTabPresentsLoginAndClosingKeepsPreviousTab)
{
    build();
    // Markets opens without a login and moves the selection off the starting tab. A fallback to
    // index 0 after closing the login would otherwise look the same as keeping the previous tab.
    tap(ButtonType::internationalMarkets);
    for (ButtonType gated : { ButtonType::watchlist, ButtonType::mostActive }) {
        tap(gated);
        AuthVC* login = presentedLogin();
        ASSERT_NE(login, nullptr);
        loginscreen::tapClose(login);
        KeyWindow::settle();
        EXPECT_EQ(presentedLogin(), nullptr);
        EXPECT_EQ(tabBar->selectedIndex(), 1);
        EXPECT_EQ(highlighted(), QList<int> { 1 });
        // The type of the tapped button is remembered even though the selection did not follow:
        // after the watchlist tap it says watchlist while the index is still 1. It therefore
        // cannot be read as the tab on screen.
        EXPECT_EQ(tabBar->selectedTabType, gated);
    }
}

TEST_F(TabBar, LoginSelectsTheGatedTab)
{
    build();
    tap(ButtonType::watchlist);
    AuthVC* login = presentedLogin();
    ASSERT_NE(login, nullptr);
    loginscreen::logIn(login);
    // The login does not finish within the call above, so the test waits for the selection to move
    // to index 2, the watchlist, and only then looks at the rest.
    ASSERT_TRUE(spinUntil([this] { return tabBar->selectedIndex() == 2; }));
    EXPECT_EQ(presentedLogin(), nullptr);
    EXPECT_EQ(highlighted(), QList<int> { 2 });
}

TEST_F(TabBar, SubscriberPassesAtOnceOthersGetTheLogin)
{
    const std::vector<std::pair<AuthStatus, bool>> cases = { { AuthStatus::subscriber, true },
                                                             { AuthStatus::notConfirmed, false } };
    for (const auto& [status, passes] : cases) {
        signInAs(status);
        // A new module for each status starts again at index 0, which is why 0 is the expected
        // index when the login holds the tap back.
        build();
        tap(ButtonType::mostActive);
        EXPECT_EQ(presentedLogin() == nullptr, passes);
        EXPECT_EQ(tabBar->selectedIndex(), passes ? 3 : 0);
        // An open login is closed before the round ends, so it cannot cover the window when the
        // next module is built.
        if (AuthVC* login = presentedLogin())
            loginscreen::tapClose(login);
        KeyWindow::settle();
    }
}

TEST_F(TabBar, SelectingShowsTheTabRootPoppingAnimatedOnlyForTheShownTab)
{
    build();
    // Both stacks now hold two pages, one on the tab that is shown and one on a tab that is not,
    // so that a pop to the root is visible in either.
    tab(ButtonType::equities)->pushViewController(new ui::ViewController(), false);
    tab(ButtonType::other)->pushViewController(new ui::ViewController(), false);
    handler->pops.clear();

    tap(ButtonType::equities);
    EXPECT_EQ(tab(ButtonType::equities)->viewControllers().size(), 1);
    tap(ButtonType::other);
    EXPECT_EQ(tab(ButtonType::other)->viewControllers().size(), 1);
    // Equities is on screen when it is tapped, so its pop is animated. The last tab is still
    // hidden when its own pop is asked for, so that one goes without animation.
    const QList<QPair<int, bool>> expected = { { 0, true }, { 4, false } };
    EXPECT_EQ(handler->pops, expected);
}

TEST_F(TabBar, SecondTapOnAButtonWithinTheThrottleDoesNothing)
{
    buildWithClock();
    tap(ButtonType::internationalMarkets);
    // The extra page makes an accepted tap visible: it brings the stack from two pages back to
    // one, while an ignored tap leaves two.
    tab(ButtonType::internationalMarkets)->pushViewController(new ui::ViewController(), false);
    TabBarButton* markets = tabBar->buttonsArray().at(K::TabBar::rawValue(ButtonType::internationalMarkets));

    // The clicks are sent directly from here on, because tap would first move the clock by a whole
    // second and get past the throttle.
    now = now.addMSecs(200);
    QTest::mouseClick(markets, Qt::LeftButton);
    KeyWindow::settle();
    EXPECT_EQ(tab(ButtonType::internationalMarkets)->viewControllers().size(), 2);

    now = now.addMSecs(200); // 0.4 seconds after the accepted tap
    QTest::mouseClick(markets, Qt::LeftButton);
    KeyWindow::settle();
    // The ignored tap did not restart the interval. This click comes just 200 ms after it, a gap
    // that was too short before, but 400 ms after the last accepted one, and it goes through.
    EXPECT_EQ(tab(ButtonType::internationalMarkets)->viewControllers().size(), 1);
}

TEST_F(TabBar, LogoutReturnsToFirstTabRoot)
{
    build();
    // The first tab is left with a page above its root, so logging out has to pop that tab as well
    // as select it.
    tab(ButtonType::equities)->pushViewController(new ui::ViewController(), false);
    tap(ButtonType::other);
    wireframe->moreModuleDidLogout();
    KeyWindow::settle();
    EXPECT_EQ(tabBar->selectedIndex(), 0);
    EXPECT_EQ(highlighted(), QList<int> { 0 });
    EXPECT_EQ(tab(ButtonType::equities)->viewControllers().size(), 1);
}

TEST_F(TabBar, WireframeOfAGoneTabBarDoesNothing)
{
    build();
    // Taking the tab bar off the window ends it, while the fixture's share keeps the wireframe
    // alive for the calls below.
    keyWindow->window->setRootViewController(nullptr);
    KeyWindow::settle();
    wireframe->popToRoot(0, false);
    wireframe->moreModuleDidLogout();
    // Getting here without a crash is half of the check. The other half is that the wireframe's
    // reference to the tab bar has become null and does not dangle.
    EXPECT_EQ(wireframe->tabBarVC(), nullptr);
}

TEST_F(TabBar, TabsOffScreenAreBuiltOneAtATimeByLaterWorkOrWhenPickedAndEachOnce)
{
    std::vector<std::function<void()>> handedOver;
    // The second argument receives the work meant for later. Storing it instead of running it lets
    // the test choose when each tab is built.
    tabBar = assemblyFactory.makeTabBarAssembly()->buildModule(
        window(), [&handedOver](std::function<void()> work) { handedOver.push_back(std::move(work)); });
    KeyWindow::settle();
    // Null means that the tab has its navigation controller but nothing on it yet.
    const auto root = [this](ButtonType type) { return tab(type)->viewControllers().value(0); };
    EXPECT_NE(qobject_cast<EquitiesVC*>(root(ButtonType::equities)), nullptr);
    for (ButtonType type :
         { ButtonType::internationalMarkets, ButtonType::watchlist, ButtonType::mostActive, ButtonType::other })
        EXPECT_EQ(root(type), nullptr) << K::TabBar::rawValue(type);
    // Four tabs wait but a single piece of work is out, as each piece hands over its successor
    // when it runs.
    ASSERT_EQ(handedOver.size(), 1U);

    // A tab picked before its work ran is built as it is selected, and shows its root; so is one
    // selected without its button.
    tabBar->setSelectedIndex(K::TabBar::rawValue(ButtonType::other));
    EXPECT_NE(qobject_cast<MoreVC*>(root(ButtonType::other)), nullptr);
    tap(ButtonType::internationalMarkets);
    ui::ViewController* markets = root(ButtonType::internationalMarkets);
    ASSERT_NE(qobject_cast<MarketsVC*>(markets), nullptr);
    EXPECT_EQ(tabBar->selectedViewController(), tab(ButtonType::internationalMarkets));
    EXPECT_TRUE(markets->view()->isVisible());

    // A page pushed onto a tab that waits stays above the root built later.
    auto* pushed = new ui::ViewController();
    tab(ButtonType::mostActive)->pushViewController(pushed, false);

    // Each piece of work builds the next tab still waiting, if any, and hands over the one after
    // it: the first one finds its tab (Markets) built already.
    std::function<void()> work = handedOver.back();
    work();
    EXPECT_EQ(root(ButtonType::watchlist), nullptr);
    ASSERT_EQ(handedOver.size(), 2U);
    // The piece is copied out of the vector before it runs, because running it appends to that
    // same vector and may move its storage.
    work = handedOver.back();
    work();
    EXPECT_NE(qobject_cast<WatchlistVC*>(root(ButtonType::watchlist)), nullptr);
    // The check is for the class and not for null, since the pushed page sits at index 0 until the
    // real root is put beneath it.
    EXPECT_EQ(qobject_cast<MostActiveVC*>(root(ButtonType::mostActive)), nullptr);
    ASSERT_EQ(handedOver.size(), 3U);
    work = handedOver.back();
    work();
    EXPECT_NE(qobject_cast<MostActiveVC*>(root(ButtonType::mostActive)), nullptr);
    EXPECT_EQ(tab(ButtonType::mostActive)->viewControllers().value(1), pushed);
    // Nothing waits any more, and no tab was built twice.
    EXPECT_EQ(handedOver.size(), 3U);
    EXPECT_EQ(root(ButtonType::internationalMarkets), markets);
    EXPECT_EQ(tab(ButtonType::internationalMarkets)->viewControllers().size(), 1);

    // Work left over from a tab bar that is gone does nothing.
    std::vector<std::function<void()>> leftOver;
    assemblyFactory.makeTabBarAssembly()->buildModule(
        window(), [&leftOver](std::function<void()> handed) { leftOver.push_back(std::move(handed)); });
    KeyWindow::settle();
    keyWindow->window->setRootViewController(nullptr);
    KeyWindow::settle();
    ASSERT_EQ(leftOver.size(), 1U);
    leftOver.front()();
    // A count still at one shows that the piece neither built a tab nor handed over a successor.
    EXPECT_EQ(leftOver.size(), 1U);
}

TEST(TabBarButtonType, RawValuesZeroToFour)
{
    // The optional is dereferenced without a check, so each of the five raw values must map to a
    // type; the values just outside, -1 and 5, must give none.
    for (int raw = 0; raw < 5; ++raw)
        EXPECT_EQ(K::TabBar::rawValue(*K::TabBar::buttonTypeFromRawValue(raw)), raw);
    EXPECT_EQ(K::TabBar::buttonTypeFromRawValue(-1), std::nullopt);
    EXPECT_EQ(K::TabBar::buttonTypeFromRawValue(5), std::nullopt);
}
