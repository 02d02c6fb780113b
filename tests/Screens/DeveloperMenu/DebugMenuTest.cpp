/*
 * Clicks through the developer menu with mouse events and checks which view controller each entry
 * pushes onto the navigation stack or presents over the menu. A test calls open() first, since the
 * tap helpers and checks read the menu it builds. A row's index is the raw value of its DebugItem,
 * which lets tests address rows by enum. The entry that shows no screen is checked through
 * captured standard output instead, and the image test page is tapped with hand-made events and a
 * clock the test moves itself.
 */
#include "Screens/ScreenFixture.h"

#include "Controllers/Debug/DeveloperMenu/UserInterface/View/Cell/DebugCell.h"
#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/DebugVC.h"
#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/FakeImageScrollViewVC.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TapGestureRecognizer.h"

#include <QFile>
#include <QMouseEvent>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

class DeveloperMenu : public ScreenTest
{
protected:
    // The menu as the root of a navigation controller (inNavigation) or alone as the window's root.
    void open(bool inNavigation = true)
    {
        menu = new DebugVC(assemblyFactory.serviceFactory(), &assemblyFactory);
        if (inNavigation) {
            navigation = new ui::NavigationController(menu);
            window()->setRootViewController(navigation);
        } else {
            window()->setRootViewController(menu);
        }
        KeyWindow::settle();
        // Click points are worked out from row rectangles, so the layout is brought up to date
        // before a test asks for one.
        ui::Layout::layoutIfNeeded(menu->view());
    }

    void tapRow(int row)
    {
        ui::TableView* table = menu->tableView();
        // Row rectangles are in content coordinates while the click needs viewport ones, hence the
        // subtraction. With 44 high rows starting at content y 0, row 10 has its centre at 462;
        // scrolled down by 100, it is clicked at 362.
        const QPoint centre = (table->rectForRow({ 0, row }).center() - table->contentOffset()).toPoint();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        KeyWindow::settle();
    }

    void tapRow(DebugItem item) { tapRow(rawValue(item)); }

    DebugVC* menu = nullptr;
    // Stays null after open(false), so only tests that open the menu in a navigation controller
    // may use it.
    ui::NavigationController* navigation = nullptr;
};

// Standard output sent to a file while it lives.
class CapturedOutput
{
public:
    // The file must be open before its handle can be used. Flushing before the switch sends text
    // already buffered to the old output, and the duplicated descriptor keeps that output
    // reachable for the destructor.
    CapturedOutput()
    {
        file_.open();
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        ::dup2(file_.handle(), STDOUT_FILENO);
    }
    // Flushes while the descriptor still points at the file, so captured text does not spill into
    // the restored output. The file member outlives this body, so its handle is valid throughout.
    ~CapturedOutput()
    {
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }
    // Can be called repeatedly while output is still arriving. It reads through a second file
    // object because the redirected descriptor shares its position with file_, and reading there
    // would move the place where the next text is written. Returns an empty string if the file
    // can't be opened.
    QString text()
    {
        std::fflush(stdout);
        QFile read(file_.fileName());
        return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};

TEST_F(DeveloperMenu, ListsTheElevenEntriesByTheirCaseNames)
{
    open();
    EXPECT_EQ(menu->title(), QStringLiteral("Debug"));
    ui::TableView* table = menu->tableView();
    ASSERT_EQ(table->numberOfRows(0), 11);
    const QStringList expected { "auth",     "acceptingDisclaimer",  "home",     "stockDetail",      "newsDetails",
                                 "newsList", "internationalMarkets", "settings", "watchlistLoading", "promotion",
                                 "contact" };
    for (int row = 0; row < 11; ++row) {
        auto* cell = qobject_cast<DebugCell*>(table->cellForRow({ 0, row }));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->titleLabel()->text(), expected[row]);
        EXPECT_EQ(table->rectForRow({ 0, row }).height(), 44);
    }
    // Raw values run from 0 to 10, so 11 and -1 are the nearest ones outside on either side.
    EXPECT_EQ(debugItemFromRawValue(11), std::nullopt);
    EXPECT_EQ(debugItemFromRawValue(-1), std::nullopt);
}

TEST_F(DeveloperMenu, EachEntryPushesOrPresentsItsModule)
{
    struct Case {
        DebugItem item;
        bool pushes;
        const char* shown; // the class of the module's view controller
        bool staysOpen;    // the promotion page, given no promotion, closes itself
    };
    // Ten of the eleven entries: watchlistLoading shows no screen and has its own test.
    const std::vector<Case> cases = {
        { DebugItem::auth, false, "AuthVC", true },
        { DebugItem::acceptingDisclaimer, false, "AcceptingDisclaimerVC", true },
        { DebugItem::home, true, "UnderlyingsListVC", true },
        { DebugItem::stockDetail, true, "StockDetailsVC", true },
        { DebugItem::newsDetails, true, "NewsDetailsVC", true },
        { DebugItem::newsList, true, "NewsVC", true },
        { DebugItem::internationalMarkets, false, "InternationalMarketsVC", true },
        { DebugItem::settings, false, "SettingsVC", true },
        { DebugItem::promotion, false, "PromotionPageVC", false },
        { DebugItem::contact, false, "ContactVC", true },
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.item).toStdString());
        ui::TableView* table = menu->tableView();
        const int row = rawValue(c.item);
        // Clicks directly instead of through tapRow(), which settles the window before returning:
        // the promotion page closes itself and could be gone before the checks below see it.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          (table->rectForRow({ 0, row }).center() - table->contentOffset()).toPoint());
        ui::ViewController* shown = c.pushes ? navigation->topViewController() : menu->presentedViewController();
        ASSERT_NE(shown, nullptr);
        EXPECT_STREQ(shown->metaObject()->className(), c.shown);
        // A pushed page makes two controllers, the menu and itself; a presented one leaves the
        // menu alone on the stack.
        EXPECT_EQ(navigation->viewControllers().size(), c.pushes ? 2 : 1);
        EXPECT_EQ(menu->presentedViewController() != nullptr, !c.pushes);
        KeyWindow::settle();
        if (!c.staysOpen) {
            EXPECT_TRUE(testwait::waitUntil([this] { return menu->presentedViewController() == nullptr; }));
        } else if (c.pushes) {
            // Each case has to end with the menu uncovered, because the next one clicks a row of
            // it.
            navigation->popViewController(false);
        } else {
            menu->dismiss(false);
        }
        KeyWindow::settle();
    }
}

TEST_F(DeveloperMenu, OutsideANavigationControllerOnlyPresentingEntriesShow)
{
    open(false);
    for (DebugItem item : { DebugItem::home, DebugItem::stockDetail, DebugItem::newsDetails, DebugItem::newsList }) {
        tapRow(item);
        EXPECT_EQ(menu->presentedViewController(), nullptr);
    }
    // Nothing being presented doesn't prove that nothing was made, so the notifier is checked for
    // a list that subscribed without being shown.
    EXPECT_TRUE(newsUpdateNotifier->subscribers().empty()) << "no news list was built";
    tapRow(DebugItem::contact);
    EXPECT_NE(menu->presentedViewController(), nullptr);
}

TEST_F(DeveloperMenu, TwoNewsListsStaySubscribedWhileBothExist)
{
    open();
    tapRow(DebugItem::newsList);
    // The menu is covered by the first list now; its entry runs as a tap would.
    menu->openItem(rawValue(DebugItem::newsList));
    KeyWindow::settle();
    // The menu and two separate news lists.
    EXPECT_EQ(navigation->viewControllers().size(), 3);
    EXPECT_EQ(newsUpdateNotifier->subscribers().size(), 2u);
    navigation->popViewController(false);
    KeyWindow::settle();
    EXPECT_EQ(newsUpdateNotifier->subscribers().size(), 1u) << "a closed list is no longer told";
}

TEST_F(DeveloperMenu, WatchlistLoadingWritesTheListsAndShowsNothing)
{
    signInOnService();
    open();
    // Capturing starts before the tap, so that output written during the click itself is kept.
    CapturedOutput output;
    tapRow(DebugItem::watchlistLoading);
    // The lists arrive asynchronously, so the file is polled. The single snapshot below is taken
    // as soon as this section appears, which relies on it being written last.
    ASSERT_TRUE(testwait::waitUntil([&output] { return output.text().contains(QStringLiteral("cryptos:")); }));
    const QString text = output.text();
    for (const char* section : { "warrants:", "underlyings:", "etf:", "mf:", "indices:", "currencyPairs:",
                                 "preciousMetals:", "miniFutures:", "cryptos:" }) {
        EXPECT_TRUE(text.contains(QLatin1String(section))) << section;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("2001"))) << "the demo subscriber's share is listed";
    EXPECT_EQ(navigation->viewControllers().size(), 1);
    EXPECT_EQ(menu->presentedViewController(), nullptr);
}

// A tap on the widget with event times of its own, well apart from the previous one (so that
// taps never join into a run).
void tapAt(QWidget* target)
{
    // Kept across calls, so successive taps are 10,000 ms apart: the first presses at 1,010,000
    // and releases at 1,010,040, the second presses at 1,020,000.
    static quint64 time = 1'000'000;
    time += 10'000;
    const QPointF at(40, 40);
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        // The last button argument is the set of buttons held after the event, hence the left
        // button on press and none on release.
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        event.setTimestamp(type == QEvent::MouseButtonPress ? time : time + 40);
        QCoreApplication::sendEvent(target, &event);
    }
    KeyWindow::settle();
}

TEST_F(DeveloperMenu, ImageTestScreenClosesOnATapThroughTheValidator)
{
    auto* root = new ui::ViewController();
    window()->setRootViewController(root);
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    // The page reads the time through a reference to `now`, so moving that variable moves its
    // clock without waiting.
    auto* page = new FakeImageScrollViewVC([&now] { return now; });
    EXPECT_TRUE(page->prefersStatusBarHidden());
    // The view is loaded before the page is presented, because the recogniser and the first tap
    // below need it.
    page->loadViewIfNeeded();
    ASSERT_NE(page->tap(), nullptr);
    EXPECT_EQ(page->tap()->view(), page->view());

    // A first tap while the page is not shown spends the validator's first pass.
    tapAt(page->view());
    EXPECT_FALSE(page->atv().isFirstRequest);

    page->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    root->present(page, false);
    KeyWindow::settle();
    ASSERT_EQ(root->presentedViewController(), page);
    now = now.addMSecs(900);
    tapAt(page->view());
    EXPECT_EQ(root->presentedViewController(), page) << "within 1.0 s of the last accepted tap";
    // Now 2000 ms after the first tap and 1100 ms after the refused one, so more than 1.0 s has
    // passed counted from either.
    now = now.addMSecs(1100);
    tapAt(page->view());
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

} // namespace
