/*
 * Drives the web page screen on a real navigation stack: a page below becomes the root, the screen
 * is built by its assembly and pushed on top, and the view tree is checked once the window has
 * settled. showPageBelow() makes the navigation controller that push() needs, so it comes first.
 * The tests mostly follow where the web view sits: it joins the content view after a finished
 * load, and a failed or unset address leaves it outside. Tests that loop over cases clear the
 * window's root at the end of each pass, so the next one starts with a new stack.
 */
#include "ExternalPageRecorder.h"
#include "ScreenFixture.h"

#include "Controllers/MainWorkflow/Web/ApplicationLogic/WebModuleInterface.h"
#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebVC.h"
#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebView.h"
#include "Controllers/MainWorkflow/Web/WebAssembly.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Platform/Widgets/BarButtonItem.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/ViewLook.h"
#include "Platform/Widgets/WebView.h"

#include <QPointer>
#include <QTest>
#include <QTextBrowser>

namespace {

// Both documents are compiled-in resources, so loading them needs no network.
const QUrl kMarketData(QStringLiteral("qrc:/documents/marketData.html"));
const QUrl kTerms(QStringLiteral("qrc:/documents/terms.html"));

// The page below the web page; it remembers how it came back.
class PageBelow : public ui::ViewController
{
public:
    // One entry per appearance, so the list tells both how often the page came up and whether it
    // was animated.
    QList<bool> appearances;

protected:
    void viewWillAppear(bool animated) override { appearances.append(animated); }
};

class WebPage : public ScreenTest
{
protected:
    // A navigation stack with the page below as its root, in the window.
    void showPageBelow(const QString& title)
    {
        below = new PageBelow;
        below->setTitle(title);
        navigation = new ui::NavigationController(below);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
        // Drops the entry of the first showing; what is recorded afterwards is the return from the
        // pushed page.
        below->appearances.clear();
    }

    // Builds the page through its assembly, as the disclaimers list does, and pushes it.
    WebVC* push(const std::function<void(WebModuleInterface&)>& configure)
    {
        ui::ViewController* built = assemblyFactory.makeWebAssembly()->buildModule(configure);
        // Null when the assembly built something else; the push happens either way, so a test that
        // uses the result checks it first.
        auto* page = qobject_cast<WebVC*>(built);
        navigation->pushViewController(built, true);
        return page;
    }

    // Title and address are captured by value, as the returned function outlives the temporaries
    // it is made from.
    static std::function<void(WebModuleInterface&)> configured(const QString& title, const QUrl& url)
    {
        return [title, url](WebModuleInterface& module) { module.configure(title, url); };
    }

    // Qt keeps child widgets in stacking order, lowest first, so the first direct child is the one
    // beneath the others. Being a child of the content view is not enough.
    static bool isShown(WebView* content)
    {
        const QList<QWidget*> subviews = content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return content->webView()->parentWidget() == content && !subviews.isEmpty()
            && subviews.first() == content->webView();
    }

    // The button sits as the custom view of the first left bar item; null if there is no item or
    // its view is of another type.
    static BackButton* backButton(ui::ViewController* page)
    {
        const QList<ui::BarButtonItem> items = page->navigationItem()->leftBarButtonItems();
        return items.isEmpty() ? nullptr : qobject_cast<BackButton*>(items.first().customView());
    }

    // Both pointers turn null when their object is deleted, so clearing the window's root leaves
    // nothing dangling here.
    QPointer<PageBelow> below;
    QPointer<ui::NavigationController> navigation;
};

} // namespace

// The document shows only once its navigation has finished, as the lowest subview, and keeps its
// place and its frame (49 points plus the first pass's bottom inset above the bottom) through a
// second navigation and a changed safe area.
TEST_F(WebPage, TheWebViewComesAfterTheFirstFinishedNavigationAndStaysTheLowestSubview)
{
    for (int bottomInset : { 0, 34 }) {
        SCOPED_TRACE(bottomInset);
        window()->setSafeAreaInsets(QMargins(0, 0, 0, bottomInset));
        showPageBelow(QStringLiteral("Disclaimer"));
        WebVC* page = push(configured(QStringLiteral("Market data"), kMarketData));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), QStringLiteral("Market data"));
        WebView* content = page->contentView();
        // The load has not finished yet: the web view exists but is not in the content view.
        EXPECT_NE(content->webView()->parentWidget(), content);
        EXPECT_EQ(ui::ViewLook::of(content)->backgroundColor(), QColor(Qt::white));

        KeyWindow::settle();
        ASSERT_TRUE(isShown(content));
        EXPECT_TRUE(content->webView()->plainText().contains(QStringLiteral("indicative")));
        EXPECT_TRUE(page->dataLoadedOnce());
        // With a height of 600 and an inset of 34 the frame is 517 high. It is computed before the
        // inset changes and compared again afterwards.
        const QRectF frame(0, 0, content->width(), content->height() - 49 - bottomInset);
        EXPECT_EQ(ui::Layout::frame(content->webView()), frame);

        page->animatedActivityIndicator(); // a subview made after the web view
        // In the second pass this removes the 34 points; a frame that followed the safe area would
        // grow by that much.
        window()->setSafeAreaInsets(QMargins());
        content->webView()->load(kTerms);
        KeyWindow::settle();
        // Forces the outstanding layout, so the comparison sees the frame as laid out with the new
        // insets.
        ui::Layout::layoutIfNeeded(content);
        EXPECT_TRUE(isShown(content));
        EXPECT_TRUE(content->webView()->plainText().contains(QStringLiteral("Terms of use")));
        EXPECT_EQ(ui::Layout::frame(content->webView()), frame);
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(WebPage, AFailedLoadLeavesThePageWhite)
{
    // A resource that does not exist, and a local port where normally nothing listens: one failure
    // without the network and one with it.
    for (const char* address : { "qrc:/documents/no-such-document.html", "http://127.0.0.1:1/page.html" }) {
        SCOPED_TRACE(address);
        showPageBelow(QStringLiteral("Disclaimer"));
        WebVC* page = push(configured(QStringLiteral("Market data"), QUrl(QString::fromLatin1(address))));
        WebView* content = page->contentView();
        // The refused connection is reported at some later moment, so the test waits for the end
        // of loading before it settles.
        ASSERT_TRUE(testwait::waitUntil([&] { return !content->webView()->isLoading(); }));
        KeyWindow::settle();
        EXPECT_NE(content->webView()->parentWidget(), content);
        // Searches the whole tree below the content view, so a web view nested deeper would be
        // found too.
        EXPECT_TRUE(content->findChildren<ui::WebView*>().isEmpty());
        EXPECT_EQ(ui::ViewLook::of(content)->backgroundColor(), QColor(Qt::white));
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

// Calling an empty std::function throws std::bad_function_call, so the second configuration also
// checks that building the module copes with having nothing to call.
TEST_F(WebPage, AConfigurationThatSetsNothingGivesAnUntitledEmptyPage)
{
    const std::function<void(WebModuleInterface&)> configurations[] = {
        [](WebModuleInterface&) {},
        {},
    };
    for (const auto& configure : configurations) {
        showPageBelow(QStringLiteral("Disclaimer"));
        WebVC* page = push(configure);
        ASSERT_NE(page, nullptr);
        KeyWindow::settle();
        EXPECT_TRUE(page->title().isEmpty());
        EXPECT_TRUE(page->contentView()->findChildren<ui::WebView*>().isEmpty());
        EXPECT_FALSE(page->dataLoadedOnce());
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

TEST_F(WebPage, TheBackButtonCarriesThePreviousTitleAndPopsAnimated)
{
    // With an untitled page below, the button still has to be there, just without text.
    for (const char* previousTitle : { "Disclaimer", "" }) {
        SCOPED_TRACE(previousTitle);
        showPageBelow(QString::fromLatin1(previousTitle));
        QPointer<WebVC> page = push(configured(QStringLiteral("Terms of use"), kTerms));
        KeyWindow::settle();
        BackButton* back = backButton(page);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->textLabel()->text(), QString::fromLatin1(previousTitle));

        QTest::mouseClick(back, Qt::LeftButton);
        KeyWindow::settle();
        EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*> { below.data() });
        // Exactly one entry, and true: the page below came back once and with the animation.
        EXPECT_EQ(below->appearances, QList<bool> { true });
        // Popping must also delete the page, not merely hide it.
        EXPECT_TRUE(page.isNull());
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
}

// Just the https link is handed outside. The mail link and the relative one do nothing; the latter
// would resolve to the terms document beside the current one, so the address and text checks catch
// a page that follows it.
TEST_F(WebPage, LinksGoOutsideAndTheDocumentStays)
{
    struct Case {
        const char* link;
        const char* opened; // null: nothing opened
    };
    const Case cases[] = {
        { "https://www.example.com/corvane-aurelon/market-data",
          "https://www.example.com/corvane-aurelon/market-data" },
        { "mailto:desk@example.com", nullptr },
        { "terms.html", nullptr },
    };
    ExternalPageRecorder recorder;
    showPageBelow(QStringLiteral("Disclaimer"));
    WebVC* page = push(configured(QStringLiteral("Market data"), kMarketData));
    KeyWindow::settle();
    ui::WebView* webView = page->contentView()->webView();
    const QString document = webView->plainText();
    ASSERT_FALSE(document.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        recorder.opened.clear();
        // Emits the browser's signal directly, so the link need not occur in the document.
        emit webView->textBrowser()->anchorClicked(QUrl(QString::fromLatin1(c.link)));
        KeyWindow::settle();
        const QList<QUrl> expected = c.opened ? QList<QUrl> { QUrl(QString::fromLatin1(c.opened)) } : QList<QUrl> {};
        EXPECT_EQ(recorder.opened, expected);
        EXPECT_EQ(webView->url(), kMarketData);
        EXPECT_EQ(webView->plainText(), document);
        EXPECT_EQ(navigation->topViewController(), page);
    }
}
