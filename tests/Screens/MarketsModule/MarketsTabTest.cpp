// The Markets tab against the local service: its three pages, their loads and appearance, the
// phone button's login gate and the hidden cryptocurrency list's details. The feed endpoint is
// read once per process from the bundle: CTest runs every case in a process of its own.

#include "ExternalPageRecorder.h"
#include "ScreenFixture.h"
#include "Screens/Auth/LoginScreen.h"

#include "Application/TraderCallDependenciesImpl.h"
#include "Controllers/EntranceFlow/Auth/UserInterface/View/View/AuthVC.h"
#include "Controllers/MainWorkflow/Cryptos/ApplicationLogic/CryptosListViewModel.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/View/CryptosListController.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsVC.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsView.h"
#include "Controllers/MainWorkflow/MarketsModule/ApplicationLogic/MarketsPresenter.h"
#include "Controllers/MainWorkflow/MarketsModule/MarketsAssembly.h"
#include "Controllers/MainWorkflow/MarketsModule/MarketsWireframe.h"
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsVC.h"
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsView.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/View/PairsVC.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BaseModule/TopMostViewController.h"
#include "Library/BaseModule/TraderCallDependencies.h"
#include "Library/UI/ReusableViews/Pager/PagerButtonsView.h"
#include "Library/UI/ReusableViews/Pager/PagerButtonsViewButton.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TableView.h"
#include "Screens/StockDetails/DetailPageName.h"
#include "support/PointerDrag.h"
#include "support/Waits.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using testwait::waitUntil;
using Appearance = ui::ViewController::AppearanceState;

// Holds the tab's controller and the navigation stack around it. Both are null until a test calls
// build() or show(), and the helpers below go through vc, so one of the two has to come first.
class MarketsTab : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The feed has to be in place before build() makes the module, so it belongs here and not
        // in show().
        ASSERT_TRUE(useServiceFeed(folder));
        // Runs the live list timing at a tenth of its normal length. The setting is static and
        // outlives the fixture, which is why TearDown puts it back to 1.
        LiveListUpdates::setTimeScale(0.1);
    }

    void TearDown() override
    {
        // Undoes what SetUp or a test installed outside the fixture, before the base class takes
        // down the rest.
        TraderCallDependencies::install(nullptr);
        LiveListUpdates::setTimeScale(1);
        forgetServiceFeed();
        ScreenTest::TearDown();
    }

    // Makes the controller without showing it, so that a test can look at what the module does
    // before its view is loaded.
    void build() { vc = qobject_cast<MarketsVC*>(assemblyFactory.makeMarketsAssembly()->buildModule()); }

    // The tab's controller at the root of a navigation stack in the key window, as the tab bar
    // holds it.
    void show()
    {
        // A controller made earlier by build() is kept, so a test can watch the same tab before
        // and after its first show.
        if (!vc) {
            build();
        }
        navigation = new ui::NavigationController(vc);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
    }

    // The static cast relies on the tab's event handler being a MarketsPresenter, as the assembly
    // sets it up. It needs vc to be built.
    MarketsWireframe& wireframe() const { return *static_cast<MarketsPresenter&>(*vc->eventHandler).wireframe(); }
    QList<ui::ViewController*> pages() const { return vc->childViewControllers(); }
    // Counts the GETs recorded so far for a path. The tests here never clear the record, so their
    // expected numbers add up from one step to the next.
    int asked(const char* path) const { return int(requests(QStringLiteral("GET"), QString::fromLatin1(path)).size()); }
    QList<Appearance> appearances() const
    {
        QList<Appearance> states;
        for (ui::ViewController* page : pages()) {
            states.append(page->appearanceState());
        }
        return states;
    }
    QString topTitle() const { return detailPageName(navigation->topViewController()); }

    QTemporaryDir folder;
    MarketsVC* vc = nullptr;
    ui::NavigationController* navigation = nullptr;
};

TEST_F(MarketsTab, ThreeTitledPagesWithoutTheCryptocurrenciesAllLoadingAtTheFirstShow)
{
    build();
    ASSERT_TRUE(waitUntil([&] { return asked("/api/Cryptos") == 1; })) << "the hidden list loads with the tab";
    EXPECT_FALSE(vc->isViewLoaded());
    // The visible pages wait for the show: building the tab has asked for the hidden list alone.
    EXPECT_EQ(asked("/api/Indices/external"), 0);

    show();
    ASSERT_EQ(pages().size(), 3);
    EXPECT_NE(qobject_cast<InternationalMarketsVC*>(pages().at(0)), nullptr);
    EXPECT_NE(qobject_cast<PairsVC*>(pages().at(1)), nullptr);
    EXPECT_NE(qobject_cast<PairsVC*>(pages().at(2)), nullptr);
    ASSERT_NE(wireframe().cryptosViewController(), nullptr);
    // The hidden list is made and held through the wireframe, but it is not a child of the tab, so
    // no appearance or layout reaches it.
    EXPECT_EQ(wireframe().cryptosViewController()->parentViewController(), nullptr);
    EXPECT_FALSE(wireframe().cryptosViewController()->isViewLoaded()) << "never placed";
    QStringList titles;
    for (PagerButtonsViewButton* button : vc->contentView()->pagerView()->buttonsView()->buttons()) {
        titles.append(button->textLabel()->text());
    }
    EXPECT_EQ(titles, QStringList({ "Indices", "FX", "Precious metals" }));
    for (const char* path : { "/api/Indices/external", "/api/CurrencyPairs", "/api/PreciousMetals" }) {
        SCOPED_TRACE(path);
        // At least one request, not exactly one, because the indices page asks twice around its
        // first show.
        EXPECT_TRUE(waitUntil([&] { return asked(path) >= 1; }));
    }
    // Showing the tab has not loaded the hidden list a second time.
    EXPECT_EQ(asked("/api/Cryptos"), 1);

    EXPECT_EQ(vc->title(), QStringLiteral("Markets"));
    EXPECT_EQ(vc->navigationItem()->largeTitleDisplayMode(), ui::NavigationItem::LargeTitleDisplayMode::Always);
    ASSERT_EQ(vc->navigationItem()->rightBarButtonItems().size(), 1);
    EXPECT_EQ(vc->navigationItem()->rightBarButtonItems().at(0).customView(), vc->phoneButton());
}

TEST_F(MarketsTab, TheTabsAppearanceReachesEveryPageAndMovingBetweenPagesNone)
{
    show();
    // All three pages count as appeared although the pager shows one at a time: they follow the
    // tab's appearance, not the pager's position.
    const QList<Appearance> shown(3, Appearance::Appeared);
    EXPECT_EQ(appearances(), shown);
    // The indices page loads once set up and once on appearance.
    ASSERT_TRUE(waitUntil([&] { return asked("/api/Indices/external") == 2; }));

    // From page 0 this jumps across two pages to the last and then steps back one at a time to the
    // first.
    for (const int page : { 2, 1, 0 }) {
        SCOPED_TRACE(page);
        vc->contentView()->pagerView()->selectPage(page);
        KeyWindow::settle();
        EXPECT_EQ(appearances(), shown);
    }
    EXPECT_EQ(asked("/api/Indices/external"), 2) << "no page appeared again";

    // Covering the tab with another controller is what makes the pages disappear, and uncovering
    // it makes them appear again.
    navigation->pushViewController(new ui::ViewController(), false);
    KeyWindow::settle();
    EXPECT_EQ(appearances(), QList<Appearance>(3, Appearance::Disappeared));
    navigation->popViewController(false);
    KeyWindow::settle();
    EXPECT_EQ(appearances(), shown);
    // Appearing again adds one load to the two from the first show: 2 + 1 = 3.
    EXPECT_TRUE(waitUntil([&] { return asked("/api/Indices/external") == 3; }));
}

// A sideways drag that starts and ends on an index row turns to the next page; it is no tap, so
// the index's details do not open.
TEST_F(MarketsTab, ASidewaysDragAcrossAnIndexRowTurnsThePageAndOpensNothing)
{
    show();
    auto* indices = qobject_cast<InternationalMarketsVC*>(pages().at(0));
    ASSERT_NE(indices, nullptr);
    ui::TableView* table = indices->contentView()->tableView();
    QWidget* cell = nullptr;
    // The condition also assigns cell, and waits for it to be visible, since the row exists only
    // after the indices have been loaded.
    ASSERT_TRUE(waitUntil([&] { return (cell = table->cellForRow({ 0, 0 })) && cell->isVisible(); }));
    ui::CollectionView* pager = vc->contentView()->pagerView()->collectionView();
    const QPoint centre = testinput::centreInWindow(cell);
    // A sixth of the pager's width, used on both sides of the cell's centre, so the drag covers a
    // third of the width. With a width of 390 it runs from 65 right of the centre to 65 left of
    // it, 130 in all. The 3 pixels downwards make it slightly slanted.
    const QPoint third(pager->viewport()->width() / 6, 0);
    testinput::drag(cell, testinput::Pointer::mouse, centre + third, centre - third + QPoint(0, 3));
    // An offset of exactly one viewport width means that the second page has come to rest.
    ASSERT_TRUE(waitUntil([&] { return pager->contentOffset().x() == pager->viewport()->width(); }));
    KeyWindow::settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1) << "no details opened";
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());

    // The same row still opens its details with a tap.
    vc->contentView()->pagerView()->selectPage(0);
    // Looks the cell up again once the pager is back at offset 0, instead of relying on the
    // pointer from before the drag.
    ASSERT_TRUE(waitUntil([&] {
        return pager->contentOffset().x() == 0 && (cell = table->cellForRow({ 0, 0 })) && cell->isVisible();
    }));
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    EXPECT_TRUE(waitUntil([&] { return navigation->viewControllers().size() == 2; }));
}

TEST_F(MarketsTab, ThePhoneButtonCallsAfterALoginForSomeoneNotSubscribed)
{
    ExternalPageRecorder recorder;
    // Installed before the tab is built by show(), and removed again in TearDown, because the
    // installation is shared by the whole process.
    TraderCallDependencies::install(std::make_shared<TraderCallDependenciesImpl>());
    Keychain::shared().set(QString::fromLatin1(StoredSettings::kPhoneKey), QStringLiteral("+41440000001"));
    show();
    QTest::mouseClick(vc->phoneButton(), Qt::LeftButton);
    AuthVC* login = nullptr;
    // The login is looked for from the key window's topmost controller, not on the tab's
    // navigation stack.
    ASSERT_TRUE(waitUntil([&] { return (login = qobject_cast<AuthVC*>(keyWindowTopMostViewController())); }));
    EXPECT_TRUE(recorder.opened.isEmpty());
    loginscreen::logIn(login);
    // The button is clicked just once: the call goes ahead by itself when the login is done.
    // Before that, nothing may have been opened.
    ASSERT_TRUE(waitUntil([&] { return recorder.opened.size() == 1; }));
    EXPECT_EQ(recorder.opened.at(0).scheme(), QStringLiteral("tel"));
}

TEST_F(MarketsTab, TheCryptocurrencyListOpensItsDetailsOnTheTabsNavigation)
{
    show();
    // Goes through the view model because the list has no loaded view to tap. The details still
    // have to land on the tab's navigation stack, although the list itself has no place in it.
    wireframe().cryptosViewController()->viewModel()->openCryptoDetails(6001);
    // Waits for a named details page, as the tab itself yields an empty name.
    ASSERT_TRUE(waitUntil([&] { return !topTitle().isEmpty(); }));
    EXPECT_EQ(topTitle(), QStringLiteral("Product details: cryptoInfo 6001, nonSpecified"));
}

} // namespace
