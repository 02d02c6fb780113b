/*
 * Tests a tab bar controller inside a real window: page layout, the system buttons, selection and
 * the order of appearance callbacks. The recording pages write their callbacks into one shared
 * log, which the fixture empties once the window is up. A test then changes the selection or the
 * list of pages and compares the whole log, so an extra callback fails it as surely as a lost one.
 * The last test covers button titles taken from a navigation stack.
 */
#include "RecordingController.h"

#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/Window.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

class TabBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : { "Equities", "Markets", "More" }) {
            pages.append(new uitest::RecordingController(QString::fromLatin1(name), &log));
        }
        tabs = new ui::TabBarController;
        tabs->setViewControllers(pages, false);
        window.setRootViewController(tabs);
        window.show();
        uitest::drainEvents();
        // Showing the window already makes the first page appear; those entries are dropped so
        // that a test sees just the transitions it causes.
        log.clear();
    }

    // Declared before the window and so destroyed after it: the pages hold a pointer to this list.
    QStringList log;
    QList<ui::ViewController*> pages;
    ui::TabBarController* tabs = nullptr;
    ui::Window window;
};

TEST_F(TabBar, PagesFillTheViewAndTheBarLiesOverTheirBottom)
{
    QWidget* page = pages[0]->view();
    EXPECT_EQ(page->mapTo(&window, QPoint()), QPoint(0, 0));
    EXPECT_EQ(page->size(), window.size());

    const auto buttons = tabs->view()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    for (QToolButton* button : buttons) {
        const QRect inWindow(button->mapTo(&window, QPoint()), button->size());
        // QRect::bottom() is the last row inside the rectangle, hence the height less one.
        EXPECT_EQ(inWindow.bottom(), window.height() - 1);
        EXPECT_EQ(inWindow.height(), ui::TabBarController::kTabBarHeight);
    }
    EXPECT_EQ(buttons[1]->text(), QStringLiteral("Markets"));
    pages[0]->setTitle(QStringLiteral("Equities & Funds"));
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Equities && Funds")) << "the & is shown, not read as a shortcut";
}

TEST_F(TabBar, SystemBarCanBeHiddenForACustomOne)
{
    tabs->setTabBarHidden(true);
    for (QToolButton* button : tabs->view()->findChildren<QToolButton*>()) {
        EXPECT_FALSE(button->isVisible());
    }
    EXPECT_EQ(pages[0]->view()->size(), window.size()) << "the pages keep the whole view";
}

TEST_F(TabBar, TappingASystemButtonSelectsItsPage)
{
    QSignalSpy selected(tabs, &ui::TabBarController::selectedIndexChanged);
    QTest::mouseClick(tabs->view()->findChildren<QToolButton*>().at(2), Qt::LeftButton);

    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(tabs->selectedViewController(), pages[2]);
    EXPECT_TRUE(pages[2]->view()->isVisible());
    EXPECT_FALSE(pages[0]->view()->isVisible());
    EXPECT_EQ(selected.count(), 1);
    // The incoming page is told first that it will appear, and the outgoing page has fully gone
    // before the incoming one has appeared.
    EXPECT_EQ(log,
              (QStringList { "More.willAppear", "Equities.willDisappear", "Equities.didDisappear", "More.didAppear" }));
}

TEST_F(TabBar, IndexesOutsideThePagesAreIgnored)
{
    tabs->setSelectedIndex(5);
    tabs->setSelectedIndex(-1);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(TabBar, NewPagesKeepAValidSelectionAndFallBackToTheFirst)
{
    tabs->setSelectedIndex(2);
    auto* replacement = new uitest::RecordingController(QStringLiteral("News"), &log);
    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    QPointer<ui::ViewController> dropped(pages[1]);

    // The selected page stays at index 2 in the new list, and the page in the middle is swapped
    // out.
    tabs->setViewControllers({ pages[0], replacement, pages[2] }, false);
    uitest::drainEvents();
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(tabs->selectedViewController(), pages[2]);
    EXPECT_TRUE(dropped.isNull()) << "a page that left is deleted";

    log.clear();
    // The selected page is not in this list, so the selection falls from 2 to 0 with a full set of
    // callbacks.
    tabs->setViewControllers({ pages[0] }, false);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(log,
              (QStringList { "Equities.willAppear", "More.willDisappear", "More.didDisappear", "Equities.didAppear" }));
}

TEST(TabBarWithoutPages, HasNoSelection)
{
    ui::TabBarController tabs;
    EXPECT_EQ(tabs.selectedIndex(), -1);
    EXPECT_EQ(tabs.selectedViewController(), nullptr);
    // With no pages even index 0 is out of range.
    tabs.setSelectedIndex(0);
    EXPECT_EQ(tabs.selectedIndex(), -1);
}

} // namespace

namespace {

TEST(TabBarTitles, ANavigationStackWithoutATitleIsNamedByItsRoot)
{
    auto* root = new ui::ViewController;
    root->setTitle(QStringLiteral("Watchlist"));
    ui::TabBarController tabs;
    tabs.setViewControllers({ new ui::NavigationController(root) }, false);
    const auto buttons = tabs.view()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->text(), QStringLiteral("Watchlist"));

    root->setTitle(QStringLiteral("Favourites"));
    EXPECT_EQ(buttons.first()->text(), QStringLiteral("Favourites"));

    auto* newRoot = new ui::ViewController;
    newRoot->setTitle(QStringLiteral("Alerts"));
    // Replacing the stack's root must refresh the button as well, with no title set on the stack
    // itself.
    static_cast<ui::NavigationController*>(tabs.viewControllers().first())->setViewControllers({ newRoot }, false);
    EXPECT_EQ(buttons.first()->text(), QStringLiteral("Alerts"));
}

} // namespace
