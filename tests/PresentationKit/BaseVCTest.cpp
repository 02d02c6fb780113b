/*
 * Runs base screens and checks their loading animation, network activity flag, place in the
 * navigation stack and back button, along with the images for navigation bar buttons. Part of a
 * screen's work goes through the event loop, so the tests call KeyWindow::settle before they read
 * the resulting state. Screens set as root or pushed are left to the window and the navigation
 * controller; one that is never installed is deleted by its test.
 */
#include "KeyWindow.h"

#include "Library/BaseModule/AddBackButton.h"
#include "Library/BaseModule/BaseVC.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/VyxErrorsHandlerImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/BarButtonItem.h"
#include "Platform/Widgets/InteractivePopGesture.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"

#include <gtest/gtest.h>

namespace {

// Every screen gets its own error handler and activity service. The pointer is raw: the caller
// must install the screen in a window or controller, or delete it.
BaseVC* makeScreen()
{
    return new BaseVC(std::make_unique<VyxErrorsHandlerImpl>(std::make_unique<AppActivityService>()));
}

} // namespace

TEST(BaseVC, LoadingTwiceShowsOnePlayingAnimationThatHides)
{
    KeyWindow keyWindow;
    BaseVC* screen = makeScreen();
    keyWindow.window->setRootViewController(screen);
    // Both calls come before the event loop is settled, so a second indicator made by the second
    // call would show up in the count below.
    screen->showLoading(true);
    screen->showLoading(true);
    KeyWindow::settle();
    EXPECT_EQ(screen->view()->findChildren<ActivityIndicatorView*>().size(), 1);
    ActivityIndicatorView* indicator = screen->animatedActivityIndicatorIfMade();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isVisibleTo(screen->view()));
    EXPECT_TRUE(indicator->isPlaying());
    EXPECT_EQ(indicator->geometry().center(), screen->view()->rect().center());
    EXPECT_EQ(indicator->size(), QSize(80, 80));

    screen->showLoading(false);
    KeyWindow::settle();
    // The same pointer is read after hiding: the indicator is hidden and stopped but stays in
    // existence.
    EXPECT_FALSE(indicator->isVisibleTo(screen->view()));
    EXPECT_FALSE(indicator->isPlaying());
}

TEST(BaseVC, ShowsQueuedNetworkActivity)
{
    BaseVC* screen = makeScreen();
    // No window is needed here, because the flag is read from the shared application object.
    screen->showNetworkActivity(true);
    EXPECT_FALSE(ui::Application::shared()->isNetworkActivityIndicatorVisible()); // queued, not yet
    KeyWindow::settle();
    EXPECT_TRUE(ui::Application::shared()->isNetworkActivityIndicatorVisible());
    screen->showNetworkActivity(false);
    KeyWindow::settle();
    EXPECT_FALSE(ui::Application::shared()->isNetworkActivityIndicatorVisible());
    // Deleted only after the last settle, so the queued call has already run while the screen
    // existed.
    delete screen;
}

TEST(BaseVC, TopScreenAnswersThroughTheErrorHandler)
{
    KeyWindow keyWindow;
    BaseVC* root = makeScreen();
    auto* navigation = new ui::NavigationController(root);
    keyWindow.window->setRootViewController(navigation);
    KeyWindow::settle();
    EXPECT_TRUE(root->isTopViewController());
    // The first call fetches the stored block and the second pair of parentheses runs it; the
    // handler must give the same answer as the screen.
    EXPECT_TRUE(root->errorHandler()->isTopVCBlock()());

    BaseVC* pushed = makeScreen();
    navigation->pushViewController(pushed, false);
    KeyWindow::settle();
    // The root screen stays in the stack below the pushed one but no longer counts as the top.
    EXPECT_FALSE(root->isTopViewController());
    EXPECT_TRUE(pushed->isTopViewController());
}

TEST(BaseVC, PopGestureEnabledWithoutDelegateEvenWithCustomBackButton)
{
    KeyWindow keyWindow;
    auto* navigation = new ui::NavigationController(makeScreen());
    keyWindow.window->setRootViewController(navigation);
    BaseVC* detail = makeScreen();
    // The action can be empty, as only the presence of a custom left item matters to the gesture.
    addBackButton(detail->navigationItem(), QStringLiteral("Back"), [] {});
    navigation->pushViewController(detail, false);
    KeyWindow::settle();
    ASSERT_TRUE(detail->isViewLoaded());
    EXPECT_TRUE(navigation->interactivePopGestureRecognizer()->isEnabled());
    EXPECT_FALSE(navigation->interactivePopGestureRecognizer()->hasDelegate());
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

TEST(AddBackButton, GoesFirstAmongLeftItemsAndRunsTheAction)
{
    ui::NavigationItem item;
    auto* existing = new QWidget();
    // An item is already in place, so the test can tell whether the back button is put in front or
    // appended.
    item.setLeftBarButtonItems({ ui::BarButtonItem(existing) });
    int taps = 0;
    BackButton* button = addBackButton(&item, QStringLiteral("Markets"), [&] { ++taps; });
    ASSERT_EQ(item.leftBarButtonItems().size(), 2);
    EXPECT_EQ(item.leftBarButtonItems().at(0).customView(), button);
    EXPECT_EQ(item.leftBarButtonItems().at(1).customView(), existing);
    EXPECT_EQ(button->textLabel()->text(), QStringLiteral("Markets"));
    // Calling itemSelected directly runs the action without a window or a mouse event.
    button->itemSelected();
    EXPECT_EQ(taps, 1);
}

TEST(NavigationBarImages, SelectedImagesOnlyWhereTheKindHasOne)
{
    // The kinds are walked by raw value from 0 to 9, so a kind with a higher value is covered only
    // once this bound is raised.
    for (int raw = 0; raw <= 9; ++raw) {
        const auto type = static_cast<NavigationBarButtonType>(raw);
        const QPixmap image = navigationBarImage(type);
        EXPECT_FALSE(image.isNull()) << imageName(type).toStdString();
        EXPECT_EQ(image.height(), 44);
    }
    // A kind without a selected image gives a null pixmap and does not fall back to its normal
    // image.
    EXPECT_TRUE(navigationBarSelectedImage(NavigationBarButtonType::close).isNull());
    EXPECT_EQ(selectedImageName(NavigationBarButtonType::watchlist), QStringLiteral("watchlistSelected"));
    EXPECT_FALSE(navigationBarSelectedImage(NavigationBarButtonType::watchlist).isNull());
}
