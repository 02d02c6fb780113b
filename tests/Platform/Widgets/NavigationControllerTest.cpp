/*
 * Drives a navigation controller and its bar the way an app would: it pushes and pops controllers,
 * changes their items, clicks and drags, then reads back geometry, labels and the stack. The
 * shared fixture shows a window with one root controller titled "Markets". Tests drain the event
 * loop before reading anything that depends on layout, animation or deferred deletion. Two
 * parameterised suites cover the large title modes and the back swipe. The remaining tests build
 * controllers of their own to check appearance defaults, stack replacement, status bar style and
 * view lifetime.
 */
#include "RecordingController.h"

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/InteractivePopGesture.h"
#include "Platform/Widgets/NavigationBar.h"
#include "Platform/Widgets/NavigationBarAppearance.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/SearchField.h"
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/Window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using LargeTitle = ui::NavigationItem::LargeTitleDisplayMode;

namespace {

// The button is returned without a parent. It gets one when the bar it is handed to takes it in,
// which the first test checks.
QWidget* button(int width)
{
    auto* widget = new QPushButton;
    // The explicit size matters: the bar is expected to keep it and not to use the button's size
    // hint.
    widget->setGeometry(0, 0, width, 44);
    return widget;
}

class Navigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Held as a plain pointer: the root goes to the navigation controller and that one to the
        // window, and the fixture deletes neither.
        root = new ui::ViewController;
        root->setTitle(QStringLiteral("Markets"));
        navigation = new ui::NavigationController(root);
        window.setRootViewController(navigation);
        window.show();
        // Lets the first layout finish, so a test starts from settled geometry.
        uitest::drainEvents();
    }

    ui::NavigationBar* bar() { return navigation->navigationBar(); }

    ui::Window window;
    ui::ViewController* root = nullptr;
    ui::NavigationController* navigation = nullptr;
};

TEST_F(Navigation, RightItemsAreLaidOutFromTheRightEdgeInwards)
{
    QWidget* phone = button(30);
    QWidget* watchlist = button(32);
    QWidget* alert = button(28);
    // The list runs from the outside in: phone at the edge, then watchlist, then alert nearest the
    // title.
    root->navigationItem()->setRightBarButtonItems(
        { ui::BarButtonItem(phone), ui::BarButtonItem(watchlist), ui::BarButtonItem(alert) });
    QWidget* back = button(40);
    root->navigationItem()->setLeftBarButtonItems({ ui::BarButtonItem(back) });
    uitest::drainEvents();

    // QRect::right() is the last column inside the widget, one less than left plus width. In a
    // window 375 wide, a margin of 8 therefore puts it at 375 - 1 - 8 = 366.
    EXPECT_EQ(phone->geometry().right(), window.width() - 1 - 8) << "the first item sits at the far right";
    EXPECT_LT(watchlist->geometry().right(), phone->geometry().left());
    EXPECT_LT(alert->geometry().right(), watchlist->geometry().left());
    EXPECT_EQ(alert->size(), QSize(28, 44)) << "a widget sized by its screen keeps its size";
    EXPECT_EQ(back->geometry().left(), 8);
    for (QWidget* w : { phone, watchlist, alert, back }) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->parentWidget(), bar());
    }
    EXPECT_EQ(bar()->titleLabel()->text(), QStringLiteral("Markets"));
}

TEST_F(Navigation, ABarButtonDeletedByItsScreenLeavesTheOthersInPlace)
{
    QWidget* kept = button(30);
    QWidget* deleted = button(30);
    // The widget about to be deleted comes first, so it holds the outermost place.
    root->navigationItem()->setRightBarButtonItems({ ui::BarButtonItem(deleted), ui::BarButtonItem(kept) });
    // The item still lists this widget. The title change and the resize below make the bar work
    // through its items again, and it must get past the deleted one.
    delete deleted;

    root->setTitle(QStringLiteral("Watchlist"));
    bar()->resize(bar()->width() - 1, bar()->height());
    uitest::drainEvents();

    // The remaining button has moved out to the edge, so the deleted one leaves no gap.
    EXPECT_EQ(kept->geometry().right(), bar()->width() - 1 - 8);
    EXPECT_EQ(bar()->titleLabel()->text(), QStringLiteral("Watchlist"));
}

TEST_F(Navigation, PushedControllerGetsABackButtonWithThePreviousTitleThatPops)
{
    auto* detail = new ui::ViewController;
    detail->setTitle(QStringLiteral("Details"));
    navigation->pushViewController(detail, true);
    uitest::drainEvents();

    ASSERT_TRUE(bar()->backButton()->isVisible());
    EXPECT_TRUE(bar()->backButton()->text().contains(QStringLiteral("Markets")));
    // The root is covered at this point. Its new title still has to reach the back button, which
    // is named after the controller below the top.
    root->setTitle(QStringLiteral("Equities & Funds"));
    // Only the ending is compared, so the button may show something in front of the title.
    EXPECT_TRUE(bar()->backButton()->text().endsWith(QStringLiteral("Equities && Funds")))
        << "a single & would be read as a shortcut mark and not shown";
    EXPECT_EQ(bar()->titleLabel()->text(), QStringLiteral("Details"));

    // The controller belongs to the stack, so its deletion can be seen only through a pointer that
    // clears itself.
    QPointer<ui::ViewController> watch(detail);
    QTest::mouseClick(bar()->backButton(), Qt::LeftButton);
    uitest::drainEvents();
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*> { root });
    EXPECT_TRUE(watch.isNull()) << "a popped controller is deleted";
    EXPECT_FALSE(bar()->backButton()->isVisible());
}

TEST_F(Navigation, OwnLeftItemsOrAHiddenBackButtonReplaceTheBackButton)
{
    auto* withItems = new ui::ViewController;
    withItems->navigationItem()->setLeftBarButtonItems({ ui::BarButtonItem(button(44)) });
    navigation->pushViewController(withItems, false);
    EXPECT_FALSE(bar()->backButton()->isVisible());

    // This one is pushed over a second controller, so there is something to go back to and only
    // its own setting can keep the button away.
    auto* hiding = new ui::ViewController;
    hiding->navigationItem()->setHidesBackButton(true);
    navigation->pushViewController(hiding, false);
    EXPECT_FALSE(bar()->backButton()->isVisible());
}

TEST_F(Navigation, BarFollowsTheTopItemAfterItChanges)
{
    root->setTitle(QStringLiteral("Equities & Funds"));
    // Read without draining events: the label has to follow the title at once. Unlike the back
    // button, it shows the single & as it is.
    EXPECT_EQ(bar()->titleLabel()->text(), QStringLiteral("Equities & Funds"));
    // A title set on the item replaces the one taken from the controller.
    root->navigationItem()->setTitle(QStringLiteral("<b>plain</b>"));
    EXPECT_EQ(bar()->titleLabel()->text(), QStringLiteral("<b>plain</b>"));
    // A QLabel guesses its format by default and would take this title for rich text and show
    // "plain" in bold.
    EXPECT_EQ(bar()->titleLabel()->textFormat(), Qt::PlainText);
}

// The large title has its own row: a title longer than the row ends in an ellipsis within it
// rather than being cut off mid-letter; a short one shows whole.
TEST_F(Navigation, ALargeTitleTooLongForItsRowEndsInAnEllipsis)
{
    ui::NavigationBarAppearance appearance;
    appearance.prefersLargeTitles = true;
    appearance.largeTitleFont.setPixelSize(24);
    appearance.largeTitleFont.setBold(true);
    // Set on this bar alone, so the default appearance stays as it was for other tests.
    bar()->setAppearance(appearance);
    root->navigationItem()->setLargeTitleDisplayMode(LargeTitle::Always);
    root->setTitle(QStringLiteral("Set alert on SMI Call Warrant"));
    uitest::drainEvents();
    ASSERT_TRUE(bar()->largeTitleLabel()->isVisible());
    EXPECT_EQ(bar()->largeTitleLabel()->text(), QStringLiteral("Set alert on SMI Call Warrant"));

    const QString longTitle = QStringLiteral("Set alert on Matterhorn Watches Put Range Warrant 2027");
    root->setTitle(longTitle);
    uitest::drainEvents();
    QLabel* label = bar()->largeTitleLabel();
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    // With the ellipsis taken off, what is left has to be an unaltered beginning of the title.
    EXPECT_TRUE(longTitle.startsWith(label->text().chopped(1)));
    // Measured against the contents rectangle, which leaves out the label's margins.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width());

    // Shortening comes from the full title each time, so a short title after a long one must show
    // no ellipsis.
    root->setTitle(QStringLiteral("Alerts"));
    uitest::drainEvents();
    EXPECT_EQ(label->text(), QStringLiteral("Alerts"));
}

TEST_F(Navigation, HiddenBarLeavesTheWholeViewToTheContent)
{
    navigation->setNavigationBarHidden(true, false);
    uitest::drainEvents();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(bar()->isVisible());
    // Mapping the view's origin into the window gives the height taken up above the content, here
    // none.
    EXPECT_EQ(root->view()->mapTo(&window, QPoint()).y(), 0);

    // Shown again with animation this time. After draining, the content has to stand at its final
    // place below the bar.
    navigation->setNavigationBarHidden(false, true);
    uitest::drainEvents();
    EXPECT_EQ(root->view()->mapTo(&window, QPoint()).y(), ui::NavigationBar::kBarHeight);
}

TEST_F(Navigation, ASearchFieldShowsUnderTheTitleAndAloneWhileItsSearchIsActive)
{
    QWidget* phone = button(30);
    root->navigationItem()->setRightBarButtonItems({ ui::BarButtonItem(phone) });
    auto* search = new ui::SearchField;
    root->navigationItem()->setSearchField(search);
    uitest::drainEvents();
    // The field's own hint sets the height of its row, so the offsets below follow from it instead
    // of a fixed number.
    const int fieldHeight = search->sizeHint().height();
    EXPECT_EQ(search->parentWidget(), bar());
    EXPECT_EQ(search->geometry(), QRect(0, ui::NavigationBar::kBarHeight, window.width(), fieldHeight));
    // The content starts below both rows: title row plus field.
    EXPECT_EQ(root->view()->mapTo(&window, QPoint()).y(), ui::NavigationBar::kBarHeight + fieldHeight);
    EXPECT_TRUE(bar()->titleLabel()->isVisible());

    // Scrolling the page leaves the bar as it is: the field belongs to the bar, not the page.
    search->textField()->setFocus();
    uitest::drainEvents();
    ASSERT_TRUE(search->isActive());
    // While searching, the field moves up into the title row's place and the row's contents hide,
    // so the content starts just one field height down.
    EXPECT_EQ(search->geometry().top(), 0);
    EXPECT_FALSE(bar()->titleLabel()->isVisible());
    EXPECT_FALSE(phone->isVisible());
    EXPECT_EQ(root->view()->mapTo(&window, QPoint()).y(), fieldHeight);

    // Cancelling ends the search, and everything hidden for it comes back.
    search->cancelButton()->click();
    uitest::drainEvents();
    EXPECT_FALSE(search->isActive());
    EXPECT_TRUE(bar()->titleLabel()->isVisible());
    EXPECT_TRUE(phone->isVisible());
    EXPECT_EQ(search->geometry().top(), ui::NavigationBar::kBarHeight);

    const QPointer<ui::SearchField> replaced(search);
    // Setting no field deletes the old one, so a pointer to it must not be used afterwards. Its
    // row goes too, and the content moves up to the plain bar height.
    root->navigationItem()->setSearchField(nullptr);
    uitest::drainEvents();
    EXPECT_TRUE(replaced.isNull()) << "the item owns its field";
    EXPECT_EQ(root->view()->mapTo(&window, QPoint()).y(), ui::NavigationBar::kBarHeight);
}

struct LargeTitleCase {
    const char* name;
    bool prefersLargeTitles;
    LargeTitle rootMode;
    std::optional<LargeTitle> pushedMode; // a second controller on the stack when set
    bool expectLarge;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name. Without
// it a failing case would be shown as raw bytes.
void PrintTo(const LargeTitleCase& c, std::ostream* os)
{
    *os << c.name;
}

class LargeTitles : public ::testing::TestWithParam<LargeTitleCase>
{
};

TEST_P(LargeTitles, ShowAsTheModesAndTheBarPreferenceSay)
{
    const LargeTitleCase& c = GetParam();
    ui::NavigationBarAppearance appearance;
    appearance.prefersLargeTitles = c.prefersLargeTitles;
    // The default has to be in place before the navigation controller is made, because its bar
    // takes its look from it then.
    ui::NavigationBarAppearance::setDefault(appearance);
    ui::Window window;
    auto* root = new ui::ViewController;
    root->setTitle(QStringLiteral("Root"));
    root->navigationItem()->setLargeTitleDisplayMode(c.rootMode);
    auto* navigation = new ui::NavigationController(root);
    window.setRootViewController(navigation);
    // Pushed before the window is shown, so the bar's first layout already deals with the final
    // stack.
    if (c.pushedMode) {
        auto* pushed = new ui::ViewController;
        pushed->setTitle(QStringLiteral("Pushed"));
        pushed->navigationItem()->setLargeTitleDisplayMode(*c.pushedMode);
        navigation->pushViewController(pushed, false);
    }
    window.show();
    uitest::drainEvents();
    // The default is shared by the whole program, so it is put back before the checks. Left set,
    // it would change the bars of later tests.
    ui::NavigationBarAppearance::setDefault(ui::NavigationBarAppearance());

    ui::NavigationBar* bar = navigation->navigationBar();
    EXPECT_EQ(bar->showsLargeTitle(), c.expectLarge);
    EXPECT_EQ(bar->largeTitleLabel()->isVisible(), c.expectLarge);
    // A large title adds one row to the bar and leaves the ordinary row as it was.
    EXPECT_EQ(bar->height(),
              ui::NavigationBar::kBarHeight + (c.expectLarge ? ui::NavigationBar::kLargeTitleHeight : 0));
}

// Automatic on a pushed controller takes over what the one below shows: large over an automatic
// root, small over a root set to Never. Always and Never decide for themselves, but without the
// bar's preference even Always stays small.
INSTANTIATE_TEST_SUITE_P(
    Modes, LargeTitles,
    ::testing::Values(
        LargeTitleCase { "not preferred", false, LargeTitle::Always, std::nullopt, false },
        LargeTitleCase { "automatic root", true, LargeTitle::Automatic, std::nullopt, true },
        LargeTitleCase { "never on root", true, LargeTitle::Never, std::nullopt, false },
        LargeTitleCase { "automatic follows a large root", true, LargeTitle::Automatic, LargeTitle::Automatic, true },
        LargeTitleCase { "automatic follows a small root", true, LargeTitle::Never, LargeTitle::Automatic, false },
        LargeTitleCase { "always over a small root", true, LargeTitle::Never, LargeTitle::Always, true },
        LargeTitleCase { "never over a large root", true, LargeTitle::Always, LargeTitle::Never, false }),
    [](const ::testing::TestParamInfo<LargeTitleCase>& caseInfo) {
        std::string name;
        for (const char* p = caseInfo.param.name; *p; ++p) {
            // Test names may hold only letters, digits and underscores, so "automatic root"
            // becomes "automatic_root". The cast is needed because isalnum is undefined for
            // negative values, which a plain char can have.
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

TEST(NavigationBarLook, ComesFromTheDefaultAppearanceSetBeforeTheBarIsMade)
{
    ui::NavigationBarAppearance look;
    look.backgroundColor = QColor(0x14, 0x1E, 0x55);
    look.titleColor = Qt::white;
    look.titleFont = ui::NavigationBarAppearance::defaultFont(17, QFont::Bold);
    ui::NavigationBarAppearance::setDefault(look);
    ui::NavigationController navigation(new ui::ViewController);
    // Put back right after construction: the bar has to keep the look it was made with, whatever
    // the default becomes later.
    ui::NavigationBarAppearance::setDefault(ui::NavigationBarAppearance());
    ui::NavigationBar* bar = navigation.navigationBar();
    // No window lays this bar out, so it needs a size by hand before it can be grabbed.
    bar->resize(375, 44);

    EXPECT_EQ(bar->appearance().backgroundColor, QColor(0x14, 0x1E, 0x55));
    EXPECT_EQ(bar->titleLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(bar->titleLabel()->font().weight(), QFont::Bold);
    const QImage picture = bar->grab().toImage();
    // A pixel near the corner shows the background and lies clear of the centred title.
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(0x14, 0x1E, 0x55));
}

TEST(NavigationStack, SettingTheStackKeepsTheControllersThatStayAndDropsTheOthers)
{
    // Declared first and so destroyed last: the controllers hold its address, and the ones on the
    // stack live until the navigation controller goes.
    QStringList log;
    auto* a = new uitest::RecordingController(QStringLiteral("A"), &log);
    auto* b = new uitest::RecordingController(QStringLiteral("B"), &log);
    ui::NavigationController navigation(a);
    navigation.pushViewController(b, false);
    QPointer<ui::ViewController> watchB(b);
    auto* c = new uitest::RecordingController(QStringLiteral("C"), &log);

    // a is in both stacks and stays, b is missing from the new one and is deleted, and c arrives.
    navigation.setViewControllers({ a, c }, false);
    uitest::drainEvents();

    EXPECT_EQ(navigation.viewControllers(), (QList<ui::ViewController*> { a, c }));
    EXPECT_EQ(navigation.topViewController(), c);
    EXPECT_EQ(navigation.visibleViewController(), c);
    EXPECT_TRUE(watchB.isNull());
    EXPECT_TRUE(log.isEmpty()) << "a stack that is not on screen fires no appearance callback";

    navigation.popToViewController(a, false);
    EXPECT_EQ(navigation.viewControllers(), QList<ui::ViewController*> { a });
    // a is already the only entry, so pushing it again must change nothing.
    navigation.pushViewController(a, false);
    EXPECT_EQ(navigation.viewControllers(), QList<ui::ViewController*> { a }) << "a controller is on a stack once";
}

// A controller that notes the stack its navigation controller holds when it loads and appears.
class StackWitness : public ui::ViewController
{
public:
    // One entry is added for every load, so the number of entries also tells how often the view
    // was loaded.
    QList<QList<ui::ViewController*>> stacksAtLoad;
    QList<QList<ui::ViewController*>> stacksAtWillAppear;

protected:
    void viewDidLoad() override { stacksAtLoad.append(stack()); }
    void viewWillAppear(bool) override { stacksAtWillAppear.append(stack()); }

private:
    QList<ui::ViewController*> stack() const
    {
        // An empty list stands for "not on a stack yet". A load that came too early would show up
        // as a wrong entry and not as a crash.
        return navigationController() ? navigationController()->viewControllers() : QList<ui::ViewController*> {};
    }
};

// A shown stack changes before the arriving top loads and appears: a pushed controller finds
// itself on top of its navigation controller from viewDidLoad on, and a revealed one no longer
// sees the popped one.
TEST_F(Navigation, TheArrivingTopFindsTheNewStackWhenItLoadsAndAppears)
{
    auto* pushed = new StackWitness;
    navigation->pushViewController(pushed, true);
    uitest::drainEvents();
    const QList<ui::ViewController*> both { root, pushed };
    // Exactly one load, and by then the stack already held root and pushed.
    EXPECT_EQ(pushed->stacksAtLoad, QList<QList<ui::ViewController*>> { both });
    EXPECT_EQ(pushed->stacksAtWillAppear, QList<QList<ui::ViewController*>> { both });

    auto* third = new ui::ViewController;
    navigation->pushViewController(third, true);
    uitest::drainEvents();
    // Popping the third controller uncovers the witness, which appears a second time.
    navigation->popViewController(true);
    uitest::drainEvents();
    // The second entry must lack the third controller: the stack shrinks before the uncovered one
    // is told that it will appear.
    EXPECT_EQ(pushed->stacksAtWillAppear, (QList<QList<ui::ViewController*>> { both, both }));
}

// Both x positions are measured in the top controller's view, whose left edge is where a back
// swipe has to start. The stack sizes include the root.
struct SwipeCase {
    const char* name;
    int stackSize;
    int fromX;
    int toX;
    bool enabled;
    bool removeDelegate;
    int stackSizeAfter;
};

void PrintTo(const SwipeCase& c, std::ostream* os)
{
    *os << c.name;
}

class BackSwipe : public ::testing::TestWithParam<SwipeCase>
{
};

TEST_P(BackSwipe, PopsOnlyForADragFromTheLeftEdge)
{
    const SwipeCase& c = GetParam();
    ui::Window window;
    auto* navigation = new ui::NavigationController(new ui::ViewController);
    window.setRootViewController(navigation);
    // Starts at 1 because the root is already on the stack: a size of 3 means two pushes.
    for (int i = 1; i < c.stackSize; ++i) {
        navigation->pushViewController(new ui::ViewController, false);
    }
    window.show();
    uitest::drainEvents();
    ui::InteractivePopGesture* gesture = navigation->interactivePopGestureRecognizer();
    // The navigation controller installs a delegate of its own, so removing it below is a real
    // change.
    EXPECT_TRUE(gesture->hasDelegate());
    gesture->setEnabled(c.enabled);
    if (c.removeDelegate) {
        gesture->setDelegate(nullptr);
    }
    // A button under the pointer: a swipe that pops is not also a click on it.
    auto* content = navigation->topViewController()->view();
    auto* button = new QPushButton(content);
    // The button fills the whole content, so its coordinates are the content's and the drag begins
    // and ends on it.
    button->setGeometry(content->rect());
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    // The y stays at 300, so the drag is purely horizontal.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(c.fromX, 300));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(c.toX, 300));
    uitest::drainEvents();

    EXPECT_EQ(navigation->viewControllers().size(), c.stackSizeAfter);
    // Clicks are checked only where the drag popped. In the other cases the press and release may
    // well count as a click.
    if (c.stackSizeAfter < c.stackSize) {
        EXPECT_EQ(clicks, 0);
    }
}

// From x = 5, a drag of 245 pixels pops and one of 95 does not. The drag from the middle covers
// 250 pixels, more than enough, and fails only for starting at 100. A missing delegate does not
// stop a pop, but the root stays either way.
INSTANTIATE_TEST_SUITE_P(Gestures, BackSwipe,
                         ::testing::Values(SwipeCase { "edge drag pops", 2, 5, 250, true, false, 1 },
                                           SwipeCase { "drag from the middle", 2, 100, 350, true, false, 2 },
                                           SwipeCase { "short drag", 2, 5, 100, true, false, 2 },
                                           SwipeCase { "disabled", 2, 5, 250, false, false, 2 },
                                           SwipeCase { "root with the stack's delegate", 1, 5, 250, true, false, 1 },
                                           SwipeCase { "delegate removed still pops", 3, 5, 250, true, true, 2 },
                                           SwipeCase { "delegate removed on the root", 1, 5, 250, true, true, 1 }),
                         [](const ::testing::TestParamInfo<SwipeCase>& caseInfo) {
                             std::string name;
                             for (const char* p = caseInfo.param.name; *p; ++p) {
                                 // The same replacement as for the large titles: "root with the
                                 // stack's delegate" becomes "root_with_the_stack_s_delegate".
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

} // namespace

namespace {

// Asks for one fixed style, so a test can tell which controller on the stack was consulted.
class StyledController : public ui::ViewController
{
public:
    explicit StyledController(ui::StatusBarStyle style)
        : style_(style)
    {
    }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return style_; }

private:
    ui::StatusBarStyle style_;
};

TEST(NavigationStatusBar, TheTopControllerChoosesTheStyle)
{
    ui::NavigationController empty;
    EXPECT_EQ(empty.preferredStatusBarStyle(), ui::StatusBarStyle::standard) << "no top controller";

    ui::NavigationController navigation(new StyledController(ui::StatusBarStyle::lightContent));
    EXPECT_EQ(navigation.preferredStatusBarStyle(), ui::StatusBarStyle::lightContent);
    navigation.pushViewController(new StyledController(ui::StatusBarStyle::darkContent), false);
    EXPECT_EQ(navigation.preferredStatusBarStyle(), ui::StatusBarStyle::darkContent);
    // A plain controller on top brings back the standard style: the dark content asked for one
    // level below is not inherited.
    navigation.pushViewController(new ui::ViewController, false);
    EXPECT_EQ(navigation.preferredStatusBarStyle(), ui::StatusBarStyle::standard);
}

} // namespace

TEST(ViewControllerView, AViewDestroyedWithItsWindowStillCountsAsHandedOver)
{
    // An owner that made its content view keeps deleting it only while it was never installed:
    // once the window has destroyed the installed view, deleting it again would free it twice.
    ui::ViewController never;
    // Making a controller does not make its view.
    EXPECT_FALSE(never.wasViewLoaded());

    ui::ViewController controller;
    // Asking for the view creates it, which is what counts as loaded from here on.
    QPointer<QWidget> view = controller.view();
    EXPECT_TRUE(controller.wasViewLoaded());
    // Stands for a window destroying its child widgets: the view goes without the controller being
    // asked.
    delete view.data();
    EXPECT_FALSE(controller.isViewLoaded());
    // The two questions now differ: no view is loaded any more, yet one has been, and an owner
    // deciding whether to delete its content has to go by the second.
    EXPECT_TRUE(controller.wasViewLoaded());
}
