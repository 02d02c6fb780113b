// The desktop window's title follows the screen on top.
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/Window.h"
#include "RecordingController.h"

#include <gtest/gtest.h>

namespace {

ui::ViewController* screen(const QString& title)
{
    auto* controller = new ui::ViewController;
    controller->setTitle(title);
    return controller;
}

TEST(WindowTitle, IsTheTitleOfTheScreenOnTopOrTheApplicationsWithoutOne)
{
    ui::Window window;
    window.setApplicationTitle(QStringLiteral("Markets"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Markets"));

    auto* equities = new ui::NavigationController(screen(QStringLiteral("Equities & Funds")));
    auto* more = new ui::NavigationController(screen(QStringLiteral("More")));
    auto* tabs = new ui::TabBarController;
    tabs->setViewControllers({ equities, more }, false);
    window.setRootViewController(tabs);
    window.show();
    uitest::drainEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Equities & Funds"));

    tabs->setSelectedIndex(1);
    uitest::drainEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("More"));

    more->pushViewController(screen(QStringLiteral("Settings")), false);
    uitest::drainEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Settings"));

    // An untitled screen on top (an alert, a sheet) leaves the title of the screen below it.
    auto* sheet = new ui::ViewController;
    more->topViewController()->present(sheet, false);
    uitest::drainEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Settings"));
    sheet->setTitle(QStringLiteral("Login"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Login"));
    sheet->dismiss(false);
    uitest::drainEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Settings"));

    more->popViewController(false);
    uitest::drainEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("More"));

    window.setRootViewController(new ui::ViewController);
    uitest::drainEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Markets"));
}

// A product's page shows no title in its bar and names itself for the desktop once its record is
// there; what one of its inner pages presents is the screen on top.
TEST(WindowTitle, NamesAPageByItsDesktopTitleAndALayerPresentedFromInsideAPage)
{
    ui::Window window;
    window.setApplicationTitle(QStringLiteral("Markets"));
    auto* navigation = new ui::NavigationController(screen(QStringLiteral("Indices")));
    window.setRootViewController(navigation);
    window.show();
    auto* page = new ui::ViewController;
    auto* innerPage = new ui::ViewController;
    page->addChild(innerPage);
    navigation->pushViewController(page, false);
    uitest::drainEvents();

    page->setDesktopTitle(QStringLiteral("Alpenwerk AG"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Alpenwerk AG"));
    EXPECT_TRUE(page->title().isEmpty());
    EXPECT_TRUE(page->navigationItem()->title().isEmpty()) << "the bar still shows no title";

    // A full-screen chart the inner page presents: untitled, it leaves the page's name.
    auto* chart = new ui::ViewController;
    chart->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    innerPage->present(chart, false);
    uitest::drainEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Alpenwerk AG"));
    chart->setTitle(QStringLiteral("Chart"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Chart"));
    chart->dismiss(false);
    uitest::drainEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Alpenwerk AG"));

    navigation->popViewController(false);
    uitest::drainEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Indices"));
}

} // namespace
