/*
 * Opens the disclaimers list above a "More" page and checks its rows, their geometry and the web
 * page each row pushes. A test calls showList() first, because the other helpers read the list and
 * the navigation stack it sets up. Taps are mouse clicks on the table's viewport, and their result
 * is read from the top of that stack. One test builds the list without the application's resources
 * to see what a row then opens.
 */
#include "ScreenFixture.h"
#include "WithoutApplicationResources.h"

#include "Controllers/MainWorkflow/Disclaimers/DisclaimersAssembly.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/Cell/DisclaimersCell.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersVC.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersView.h"
#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebVC.h"
#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebView.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Platform/Widgets/BarButtonItem.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/WebView.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

class DisclaimersList : public ScreenTest
{
protected:
    // The list pushed above a menu page, as the More tab opens it.
    void showList()
    {
        auto* menu = new ui::ViewController;
        menu->setTitle(QStringLiteral("More"));
        navigation = new ui::NavigationController(menu);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
        list = qobject_cast<DisclaimersVC*>(assemblyFactory.makeDisclaimersAssembly()->buildModule());
        ASSERT_NE(list, nullptr);
        navigation->pushViewController(list, true);
        KeyWindow::settle();
        // Tests compare exact frames and click at row centres, so pending layout is carried out
        // first.
        ui::Layout::layoutIfNeeded(list->view());
    }

    ui::TableView* table() const { return list->contentView()->tableView(); }

    // Null when the row has no cell or one of another class, so callers check it before reading
    // the labels.
    DisclaimersCell* cell(int row) const { return qobject_cast<DisclaimersCell*>(table()->cellForRow({ 0, row })); }

    void tapRow(int row)
    {
        // Changes content coordinates into viewport ones: a row centre at y 96 in a table scrolled
        // by 20 is clicked at 76.
        const QPointF point = table()->rectForRow({ 0, row }).center() - table()->contentOffset();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, point.toPoint());
        KeyWindow::settle();
    }

    // Looks only at the first left bar item. The result is null if there is no item or if its view
    // isn't a BackButton.
    static BackButton* backButton(ui::ViewController* page)
    {
        const QList<ui::BarButtonItem> items = page->navigationItem()->leftBarButtonItems();
        return items.isEmpty() ? nullptr : qobject_cast<BackButton*>(items.first().customView());
    }

    // These pointers don't own the controllers, and they turn null when the controllers are
    // destroyed.
    QPointer<ui::NavigationController> navigation;
    QPointer<DisclaimersVC> list;
};

} // namespace

TEST_F(DisclaimersList, TwoRowsMarketDataAboveTermsOfUseInCardsWithArrows)
{
    showList();
    EXPECT_EQ(list->title(), QStringLiteral("Disclaimer"));
    ASSERT_NE(backButton(list), nullptr);
    // The back button carries the title of the page underneath, which showList() set to "More".
    EXPECT_EQ(backButton(list)->textLabel()->text(), QStringLiteral("More"));
    ASSERT_EQ(table()->numberOfSections(), 1);
    ASSERT_EQ(table()->numberOfRows(0), 2);
    const QStringList titles = { QStringLiteral("Market data"), QStringLiteral("Terms of use") };
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        DisclaimersCell* shown = cell(row);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->titleLabel()->text(), titles.at(row));
        EXPECT_EQ(table()->rectForRow({ 0, row }).height(), 64);
        // The card is inset by 16 at the sides and 4 above and below. In a cell 320 wide it
        // measures 288 by 56, and the cards of neighbouring rows are 8 apart.
        EXPECT_EQ(ui::Layout::frame(shown->containerView()), QRectF(16, 4, shown->width() - 32, 64 - 8));
        EXPECT_EQ(ui::Layout::frame(shown->arrowImageView()).size(), QSizeF(6, 12));
        // Measured inside the card, not the cell: with a cell 320 wide the card is 288, and the
        // arrow ends at 272, 16 short of the card's edge.
        EXPECT_EQ(ui::Layout::frame(shown->arrowImageView()).right(), shown->width() - 32 - 16);
        EXPECT_FALSE(shown->arrowImageView()->pixmap().isNull());
    }
    EXPECT_LT(table()->rectForRow({ 0, 0 }).top(), table()->rectForRow({ 0, 1 }).top());
    EXPECT_EQ(table()->contentInset().top(), 12);
    const DisclaimersView* content = list->contentView();
    // The table stops 49 above the bottom of the content: at a content height of 600 its lower
    // edge is at 551.
    EXPECT_EQ(content->height() - ui::Layout::frame(list->contentView()->tableView()).bottom(), 49);
}

// Each row opens its own document under its own title; the second is the terms document of the
// first start.
TEST_F(DisclaimersList, ATapLeavesNoSelectionAndPushesTheRowsDocument)
{
    struct Case {
        int row;
        const char* title;
        const char* document;
    };
    const Case cases[] = {
        { 0, "Market data", "qrc:/documents/marketData.html" },
        { 1, "Terms of use", "qrc:/documents/terms.html" },
    };
    showList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        tapRow(c.row);
        EXPECT_FALSE(table()->indexPathForSelectedRow().has_value());
        EXPECT_FALSE(cell(c.row)->isSelected());
        auto* page = qobject_cast<WebVC*>(navigation->topViewController());
        ASSERT_NE(page, nullptr);
        // The menu page, the list and the document page.
        EXPECT_EQ(navigation->viewControllers().size(), 3);
        EXPECT_EQ(page->title(), QString::fromLatin1(c.title));
        ASSERT_NE(backButton(page), nullptr);
        EXPECT_EQ(backButton(page)->textLabel()->text(), QStringLiteral("Disclaimer"));
        ui::WebView* webView = page->contentView()->webView();
        EXPECT_EQ(webView->url(), QUrl(QString::fromLatin1(c.document)));
        // A matching address alone would also pass for a document that failed to load, so the text
        // is checked too.
        EXPECT_FALSE(webView->plainText().isEmpty());

        // Going back through the page's own button also readies the next case, which needs the
        // list on top to tap its row and three controllers after the push.
        QTest::mouseClick(backButton(page), Qt::LeftButton);
        KeyWindow::settle();
        ASSERT_EQ(navigation->topViewController(), list.data());
    }
}

// Without the documents, the rows keep their titles and open an untitled, empty page.
TEST_F(DisclaimersList, ARowWithoutItsDocumentOpensAnUntitledEmptyPage)
{
    {
        // The scope covers only the building of the list. This object is gone before the tap, so
        // its effect has to come in while showList() runs.
        WithoutApplicationResources withoutResources;
        showList();
    }
    ASSERT_EQ(table()->numberOfRows(0), 2);
    EXPECT_EQ(cell(1)->titleLabel()->text(), QStringLiteral("Terms of use"));
    tapRow(1);
    auto* page = qobject_cast<WebVC*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->title().isEmpty());
    // The page holds no web view at all, rather than a blank one.
    EXPECT_TRUE(page->contentView()->findChildren<ui::WebView*>().isEmpty());
}
