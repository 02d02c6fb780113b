#include "ScreenFixture.h"

#include "Controllers/MainWorkflow/PromotionPage/ApplicationLogic/PromotionPageModuleInterface.h"
#include "Controllers/MainWorkflow/PromotionPage/PromotionPageAssembly.h"
#include "Controllers/MainWorkflow/PromotionPage/UserInterface/View/View/PromotionPageVC.h"
#include "Controllers/MainWorkflow/PromotionPage/UserInterface/View/View/PromotionPageView.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Promotion/PromotionContentService.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Core/ServerMarkup.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/Screen.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/WebView.h"
#include "support/DesktopDefaults.h"
#include "support/StandInPrograms.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>

#include <functional>
#include <vector>

// Every address the application hands to the desktop.
class OpenedPages : public QObject
{
    Q_OBJECT

public:
    // Registering and unregistering both walk this one list, so a scheme added here is also
    // released again.
    static inline const QStringList kSchemes = { "https", "http" };

    OpenedPages()
    {
        // The desktop's own browser is bypassed from here on: Qt passes addresses of these schemes
        // to the slot named "handle".
        for (const QString& scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "handle");
    }
    ~OpenedPages() override
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // In the order they were opened; nothing clears it, so a second click is expected at index 1.
    QList<QUrl> urls;

public slots:
    void handle(const QUrl& url) { urls.append(url); }
};

namespace {

// Serves both as a promotion's picture address, given relative to the service, and as the path
// looked up in the request log.
const QString kPicturePath = QStringLiteral("/images/promotion.png");

class PromotionPage : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        root = new PlaceholderVC(QStringLiteral("Root"), assemblyFactory.serviceFactory()->makeErrorHandler());
        window()->setRootViewController(root);
        KeyWindow::settle();
    }

    // The service's promotion after the given changes of its fields (null removes one).
    PromotionDomainModel servicePromotion(const QJsonObject& changes = {})
    {
        // Without changes nothing is posted and the service's promotion is taken as it stands.
        if (!changes.isEmpty()) {
            // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function
            // that returns a value.
            EXPECT_EQ(service_->control("POST", "/_control/promotion", changes).status, 200);
        }
        // Loaded through the application's own content service, so a changed field passes the real
        // parsing before it reaches the page.
        const auto event = awaitEvent(assemblyFactory.serviceFactory()->makePromotionContentService()->loadPromotion());
        // Two levels: whether the request brought a value at all, and whether that value holds a
        // promotion.
        EXPECT_TRUE(event.value && *event.value) << "the service gave no promotion";
        // On failure an empty promotion is returned, so the caller goes on with the failure
        // already recorded.
        return event.value && *event.value ? **event.value : PromotionDomainModel {};
    }

    // The page built through its assembly, handed the promotion (none: nothing handed), presented
    // full screen as the promotion manager does; its picture spy is set before the view loads.
    void present(const std::optional<PromotionDomainModel>& promotion)
    {
        // The closure captures the promotion by copy and does nothing when there is none, which
        // leaves the module unconfigured.
        page = qobject_cast<PromotionPageVC*>(
            assemblyFactory.makePromotionPageAssembly()->buildModule([promotion](PromotionPageModuleInterface& module) {
                if (promotion)
                    module.configure(*promotion);
            }));
        ASSERT_NE(page, nullptr);
        view = page->contentView();
        // Made before presenting, since a promotion without a usable picture can be answered while
        // the view loads, and a later spy would miss that signal. A new spy for each page starts
        // counting at zero.
        pictures = std::make_unique<QSignalSpy>(view, &PromotionPageView::imageApplied);
        page->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
        root->present(page, false);
        KeyWindow::settle();
        // QPointer has turned null if the page was deleted while settling; view would then dangle,
        // so both steps below depend on this check.
        if (page) // a page without promotion is gone by now
            ui::Layout::layoutIfNeeded(page->view());
        if (page && promotion)
            descriptionShown(promotion->formattedDescription);
    }

    // Waits for the description, which the view writes again on a worker.
    void descriptionShown(const QString& description)
    {
        // An empty description never yields any text, and waiting for it would only run into the
        // timeout.
        if (!description.isEmpty()) {
            EXPECT_TRUE(testwait::waitUntil([this] { return !view->descriptionWebView()->plainText().isEmpty(); }));
        }
    }

    // Waits for the page's one picture answer; whether it brought a picture.
    bool pictureShown()
    {
        // The signal also comes for missing, refused or broken pictures. "No picture" is therefore
        // an answer that can be awaited, not a timeout.
        EXPECT_TRUE(testwait::waitUntil([this] { return pictures->count() >= 1; }));
        return !view->image().isNull();
    }

    // Clicks the description's link "See how it works".
    void clickDescriptionLink()
    {
        QTextBrowser* browser = view->descriptionWebView()->textBrowser();
        const int position = int(browser->document()->toPlainText().indexOf(QStringLiteral("See how it works")));
        // indexOf gives -1 when the text is missing, and a click at some other place would then
        // test nothing.
        ASSERT_GE(position, 0);
        QTextCursor cursor(browser->document());
        // One character into the link, so that the click lands within its text and not on its
        // leading edge.
        cursor.setPosition(position + 1);
        // cursorRect is given in viewport coordinates, so the click goes to the viewport and not
        // to the browser widget.
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(cursor).center());
    }

    // The page's two ways to a web address: LEARN MORE and the description's link.
    struct LinkClick {
        const char* name;
        std::function<void()> click;
        QString address;
    };
    std::vector<LinkClick> linkClicks(const PromotionDomainModel& promotion)
    {
        // The closures read view when they are called, not here, so the page has to be open at the
        // time of the click.
        return {
            { "LEARN MORE", [this] { QTest::mouseClick(view->informationButton(), Qt::LeftButton); },
              promotion.urlString },
            { "the description's link", [this] { clickDescriptionLink(); },
              QStringLiteral("https://example.com/promotion/details") },
        };
    }

    // Counts this one path only; downloads from other addresses of the service do not show up.
    int pictureRequests() const { return int(requests(QStringLiteral("GET"), kPicturePath).size()); }

    QString serviceAddress(const QString& path) const
    {
        QString base = service_->httpsBaseUrl();
        // The base address is taken to end in a slash and the path to begin with one; dropping the
        // last character avoids a doubled slash.
        base.chop(1);
        return base + path;
    }

    PlaceholderVC* root = nullptr;
    // Becomes null by itself when the page is deleted, which is how the tests tell that a closed
    // page is really gone.
    QPointer<PromotionPageVC> page;
    // A plain pointer, valid only while the page lives and set anew for each one.
    PromotionPageView* view = nullptr;
    std::unique_ptr<QSignalSpy> pictures;
    // Being a member, it catches addresses for the whole test, also in tests that expect none.
    OpenedPages opened;
};

} // namespace

TEST_F(PromotionPage, ShowsTheServicePromotionWithPictureTitleDescriptionAndButton)
{
    const PromotionDomainModel promotion = servicePromotion();
    ASSERT_TRUE(promotion.imageUrl.has_value());
    present(promotion);
    EXPECT_TRUE(pictureShown());
    // One request for one page: neither showing nor laying out the page fetches the picture again.
    EXPECT_EQ(pictureRequests(), 1);
    EXPECT_EQ(view->titleLabel()->text(), promotion.title);
    EXPECT_TRUE(view->descriptionWebView()->plainText().contains(QStringLiteral("live prices")));
    // The page puts the button text in capitals; the promotion keeps its own spelling.
    EXPECT_EQ(view->informationButton()->title(ui::Button::State::normal), promotion.buttonText.toUpper());
    EXPECT_EQ(page->presentingViewController(), root);
    EXPECT_TRUE(ui::Application::shared()->isStatusBarHidden());

    // The close button dismisses the page; the status bar comes back.
    QTest::mouseClick(view->closeButton(), Qt::LeftButton);
    KeyWindow::settle();
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
    EXPECT_FALSE(ui::Application::shared()->isStatusBarHidden());
}

TEST_F(PromotionPage, TheDescriptionReachesTheButtonOrThirtyTwoPointsAboveTheBottom)
{
    for (const bool showButton : { true, false }) {
        SCOPED_TRACE(showButton ? "with button" : "without button");
        // No picture address, so each round measures the layout without a download.
        present(servicePromotion({ { "ShowButton", showButton }, { "ImageUrl", QJsonValue::Null } }));
        const QRectF description = ui::Layout::frame(view->descriptionWebView());
        const QRectF button = ui::Layout::frame(view->informationButton());
        const QRectF title = ui::Layout::frame(view->titleLabel());
        EXPECT_EQ(view->informationButton()->isVisible(), showButton);
        // On a window of 375 by 812 points the button is 311 wide and runs from 736 to 780. Its
        // frame is the same when hidden, so other views cannot use its visibility as a sign of its
        // position.
        EXPECT_EQ(button, QRectF(32, 812 - 32 - 44, 375 - 64, 44));
        EXPECT_EQ(description.top(), title.bottom() + 18);
        EXPECT_EQ(description.left(), 16);
        EXPECT_EQ(description.right(), 375 - 16);
        // With the button the description ends at 736, where the button begins; without it at 780,
        // which is 32 above the bottom edge.
        EXPECT_EQ(description.bottom(), showButton ? button.top() : 812 - 32);
        root->dismiss(false);
        KeyWindow::settle();
    }
}

TEST_F(PromotionPage, OnlyWebPictureAddressesAreFetchedAndOnlyImagesShown)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString localPicture = folder.filePath(QStringLiteral("picture.png"));
    // A real, readable picture: if it does not show, the reason is its address and not a missing
    // or broken file.
    QImage(8, 8, QImage::Format_RGB32).save(localPicture);

    struct Case {
        const char* name;
        QJsonValue imageUrl;
        bool requested; // the service's picture route was asked
        bool shown;
    };
    // The request log stands in for data that downloads well but is no image. The failed download
    // and this one are marked as not requested because that column counts the picture's own path
    // only.
    const Case cases[] = {
        { "no picture address", QJsonValue::Null, false, false },
        { "an empty address", QString(), false, false },
        { "no URL at all", QStringLiteral("::not a url::"), false, false },
        { "a local file, which exists", QUrl::fromLocalFile(localPicture).toString(), false, false },
        { "another scheme", QStringLiteral("ftp://127.0.0.1/images/promotion.png"), false, false },
        { "a failed download", serviceAddress(QStringLiteral("/images/missing.png")), false, false },
        { "data that is no image", serviceAddress(QStringLiteral("/_control/requests")), false, false },
        { "the service's picture", kPicturePath, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since the picture's path is counted from zero.
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        present(servicePromotion({ { "ImageUrl", c.imageUrl } }));
        // Waits for the answer first, so the request count below is read when the page is done
        // with its picture.
        EXPECT_EQ(pictureShown(), c.shown);
        EXPECT_EQ(pictureRequests(), c.requested ? 1 : 0);
        // The rest of the page shows either way.
        EXPECT_FALSE(view->titleLabel()->text().isEmpty());
        root->dismiss(false);
        KeyWindow::settle();
    }
}

TEST_F(PromotionPage, APageWithoutPromotionClosesItselfAtSetUpLoadingNothing)
{
    present(std::nullopt);
    // Waited for, because the page closes itself and its deletion may take further passes of the
    // event loop.
    ASSERT_TRUE(testwait::waitUntil([this] { return page.isNull(); }));
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
    EXPECT_EQ(pictureRequests(), 0);
}

TEST_F(PromotionPage, SizesPerScreenClass)
{
    struct Case {
        const char* name;
        qreal nativeScale;
        qreal titleSize;
        int closeInset;
        qreal buttonSize;
    };
    // The class follows from the height in pixels: 812 points times 1136/812 is 1136, and times 3
    // is 2436. A scale of 1 gives 812, which matches no class and gets the regular sizes.
    const Case cases[] = {
        { "1136-pixel class", 1136.0 / 812.0, 16, 19, 14 },
        { "regular (iPhone X)", 3, 20, 22, 15 },
        { "unknown class", 1, 20, 22, 15 },
    };
    const PromotionDomainModel promotion = servicePromotion({ { "ImageUrl", QJsonValue::Null } });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the page is built, because its sizes are chosen then.
        ui::Screen::main().setNativeScale(c.nativeScale);
        present(promotion);
        // Put back at once: the page keeps its sizes, and the checks below no longer depend on the
        // screen's setting.
        ui::Screen::main().setNativeScale(std::nullopt);
        EXPECT_EQ(view->titleLabel()->font().pointSizeF(), brandFont(c.titleSize, BrandFontWeight::bold).pointSizeF());
        EXPECT_EQ(view->informationButton()->font().pointSizeF(),
                  brandFont(c.buttonSize, BrandFontWeight::regular).pointSizeF());
        // A square of 44 with the same inset from the top and the right: an inset of 19 puts its
        // left edge at 312, one of 22 at 309.
        EXPECT_EQ(ui::Layout::frame(view->closeButton()), QRectF(375 - c.closeInset - 44, c.closeInset, 44, 44));
        // The picture's frame is the same for each screen class: full width and 183 high.
        EXPECT_EQ(ui::Layout::frame(view->imageView()), QRectF(0, 0, 375, 183));
        root->dismiss(false);
        KeyWindow::settle();
    }
}

TEST_F(PromotionPage, ButtonOpensThePromotionsAddressAndDescriptionLinksGoToTheOpener)
{
    const PromotionDomainModel promotion = servicePromotion({ { "ImageUrl", QJsonValue::Null } });
    present(promotion);
    QTest::mouseClick(view->informationButton(), Qt::LeftButton);
    // No wait is needed: the address is handed over within the click.
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.first(), QUrl(promotion.urlString));

    // A link of the description: cancelled in the page, handed to the opener; the page stays.
    clickDescriptionLink();
    KeyWindow::settle();
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls.at(1), QUrl(QStringLiteral("https://example.com/promotion/details")));
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(window()->topPresentedViewController(), page);
    // Had the browser followed the link itself, it would have replaced the description with the
    // target.
    EXPECT_TRUE(view->descriptionWebView()->plainText().contains(QStringLiteral("live prices")));
}

// As the promotion manager shows it: presented by the navigation controller of the tab bar's
// selected tab. Where no program opens web addresses, the button and the description's link
// show the address with "Copy", as every link of the application does.
TEST_F(PromotionPage, WithoutAProgramForWebAddressesTheLinksShowTheAddressToCopy)
{
    // The desktop names a program, which the opener finds missing.
    DesktopDefaults defaults;
    ASSERT_TRUE(defaults.setDefault(QStringLiteral("https"), true));
    StandInPrograms programs;
    // Exit status 3 is how xdg-open reports that a program it needs could not be found.
    ui::Application::shared()->useDesktopOpener(programs.add(QStringLiteral("xdg-open"), "exit 3"));
    auto* tabs = new ui::TabBarController;
    auto* navigation = new ui::NavigationController(
        new PlaceholderVC(QStringLiteral("Markets"), assemblyFactory.serviceFactory()->makeErrorHandler()));
    tabs->setViewControllers({ navigation }, false);
    window()->setRootViewController(tabs);
    KeyWindow::settle();
    const PromotionDomainModel promotion = servicePromotion({ { "ImageUrl", QJsonValue::Null } });
    // Built by hand instead of with present(), because here the navigation controller presents the
    // page and not the root. No picture spy is made, so pictures must not be used in this test.
    page = qobject_cast<PromotionPageVC*>(assemblyFactory.makePromotionPageAssembly()->buildModule(
        [&promotion](PromotionPageModuleInterface& module) { module.configure(promotion); }));
    ASSERT_NE(page, nullptr);
    view = page->contentView();
    page->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    navigation->present(page, false);
    KeyWindow::settle();
    ui::Layout::layoutIfNeeded(page->view());
    descriptionShown(promotion.formattedDescription);

    for (const LinkClick& c : linkClicks(promotion)) {
        SCOPED_TRACE(c.name);
        c.click();
        // The alert comes only after the opener has run and failed, so it has to be waited for.
        ASSERT_TRUE(testwait::waitUntil([this] { return keyWindow->topAlert() != nullptr; }));
        ui::AlertController* alert = keyWindow->topAlert();
        EXPECT_EQ(alert->message(), c.address);
        ASSERT_EQ(alert->actions().size(), 2);
        ASSERT_EQ(alert->actions()[0].title(), QStringLiteral("Copy"));
        QTest::mouseClick(alert->buttonForAction(0), Qt::LeftButton);
        KeyWindow::settle();
        // The clipboard holds the bare address, exactly as the alert shows it.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.address);
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
        EXPECT_EQ(window()->topPresentedViewController(), page);
    }
    // The opener was started once per link, in the order of the clicks and with the address as its
    // only argument.
    EXPECT_EQ(programs.argumentList(QStringLiteral("xdg-open")),
              (QStringList { promotion.urlString, QStringLiteral("https://example.com/promotion/details") }));
    // The opener is a setting of the shared application object and would otherwise carry over into
    // later tests.
    ui::Application::shared()->useDesktopOpener(QString());
}

// Where the desktop has no program for web addresses, the alert
// answers a click on the next passes of the event loop: no program is waited for (the opener here
// would take ten minutes to give up, and is never started).
TEST_F(PromotionPage, WhereTheDesktopHasNoProgramTheAlertAnswersTheClickAtOnce)
{
    DesktopDefaults defaults;
    StandInPrograms programs;
    const QString opener = programs.add(QStringLiteral("xdg-open"), "exec /bin/sleep 600");
    // With only this folder on the path, no browser installed on the machine can be found.
    // Environment values are bytes, hence the encoding of the folder name.
    programs.setVariable("PATH", QFile::encodeName(QFileInfo(opener).absolutePath()));
    // No value unsets the variable, so it cannot name a browser by another way.
    programs.setVariable("BROWSER", std::nullopt);
    ui::Application* app = ui::Application::shared();
    app->useDesktopOpener(opener);
    const PromotionDomainModel promotion = servicePromotion({ { "ImageUrl", QJsonValue::Null } });
    present(promotion);

    for (const LinkClick& c : linkClicks(promotion)) {
        SCOPED_TRACE(c.name);
        c.click();
        // Settling instead of waiting for the alert is the point of the test: an answer that
        // depended on the opener would not be there yet.
        KeyWindow::settle();
        ui::AlertController* alert = keyWindow->topAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(), c.address);
        // The second button closes the alert without copying.
        QTest::mouseClick(alert->buttonForAction(1), Qt::LeftButton);
        KeyWindow::settle();
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
    }
    EXPECT_TRUE(programs.arguments(QStringLiteral("xdg-open")).isEmpty());
    app->useDesktopOpener(QString());
}

TEST_F(PromotionPage, WithoutPromotionTheButtonOpensTheBanksFixedPage)
{
    // Built without a configuring closure and never presented, so the page does not reach the
    // set-up in which it would close itself.
    auto* vc = qobject_cast<PromotionPageVC*>(assemblyFactory.makePromotionPageAssembly()->buildModule({}));
    ASSERT_NE(vc, nullptr);
    // Called on the presenter directly, as there is no button on screen to click.
    vc->eventHandler->openPromotionLink();
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.first().scheme(), QStringLiteral("https"));
    // Only the end of the host is checked, so a subdomain passes too.
    EXPECT_TRUE(opened.urls.first().host().endsWith(QStringLiteral("example.com")));
    // The page was never presented, so the test still owns it.
    delete vc;
}

TEST_F(PromotionPage, APictureArrivingAfterThePageClosedIsDropped)
{
    // Set before the page is presented, so the picture's very first request is the one held back.
    hold("GET", "/images/promotion.png", 1);
    present(servicePromotion());
    // The request must have reached the service before the page closes; otherwise the test would
    // pass without any download under way.
    ASSERT_TRUE(testwait::waitUntil([this] { return pictureRequests() == 1; }));
    EXPECT_EQ(pictures->count(), 0);
    // A weak pointer watches the presenter without keeping it alive; a shared one would make the
    // check below fail.
    const std::weak_ptr<PromotionPageModuleInterface> presenter = page->eventHandler;
    root->dismiss(false);
    KeyWindow::settle();
    // The page, its presenter and the interactor that holds the download are gone while the
    // picture is still on its way: the request goes with them and nothing is left to receive it.
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(presenter.expired());
    // Lets the held answer go only now, when the page and its presenter no longer exist.
    release();
}

// Long and tall pictures are shown at the size of their frame; pictures whose size is past the
// bound are dropped as failed loads, before they are decoded.
TEST_F(PromotionPage, PicturesAreShownAtTheirFramesSizeOrDropped)
{
    struct Case {
        const char* path;
        bool shown;
    };
    // A long side alone is no reason to refuse: 60000 by 1 is shown in both directions. 60000 by
    // 60000 would be 3.6 billion pixels and 1 by 100000000 still 100 million, and both are
    // dropped.
    const Case cases[] = {
        { "_control/picture/drawn/60000x1.png", true },        { "_control/picture/drawn/1x60000.png", true },
        { "_control/picture/drawn/750x366.png", true },        { "_control/picture/claimed/60000x60000.png", false },
        { "_control/picture/claimed/1x100000000.png", false },
    };
    const PromotionDomainModel promotion = servicePromotion();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PromotionDomainModel shown = promotion;
        // Only the local copy is changed, not the service's promotion. The address is made
        // absolute here because the copy does not pass through the service again.
        shown.imageUrl = serviceAddress(QLatin1Char('/') + QString::fromLatin1(c.path));
        present(shown);
        ASSERT_TRUE(testwait::waitUntil([this] { return pictures->count() >= 1; }));
        // The pixmap is made to fit the frame, so the layout has to be up to date before its size
        // is compared.
        ui::Layout::layoutIfNeeded(page->view());
        EXPECT_EQ(!view->image().isNull(), c.shown);
        const QPixmap pixmap = view->imageView()->pixmap();
        EXPECT_EQ(!pixmap.isNull(), c.shown);
        if (!pixmap.isNull()) {
            const qreal scale = ui::Screen::main().scale();
            // The frame is 375 by 183 points, so at a scale of 2 this asks for 750 by 366 pixels,
            // the size one of the cases already has. The others are scaled to the same size
            // whatever their proportions.
            EXPECT_EQ(pixmap.size(), (ui::Layout::frame(view->imageView()).size() * scale).toSize());
        }
        root->dismiss(false);
        KeyWindow::settle();
    }
}

// Descriptions past the markup limits show as plain text, cut; others keep their markup.
TEST_F(PromotionPage, DescriptionsPastTheMarkupLimitsOrFailingTheParserShowAsPlainText)
{
    // Repeats the opening part depth times, then the text, then the closing part as often, so the
    // text sits at the innermost level.
    const auto nested = [](const QString& open, const QString& close, int depth) {
        return open.repeated(depth) + QStringLiteral("deep text") + close.repeated(depth);
    };
    struct Case {
        const char* name;
        QString description;
        bool plain;
        // The default suits the rows built around this text; the ordinary row names its own word.
        QString shows = QStringLiteral("deep text");
    };
    // The first row is the counterpart that has to keep its markup; without it, showing everything
    // as plain text would pass. Four nested tables are enough in the stray-quote row, and the last
    // row adds 10,485,760 characters of filler.
    const Case cases[] = {
        { "ordinary", QStringLiteral("<p>Live <b>prices</b></p><table><tr><td>one</td><td>two</td></tr></table>"),
          false, QStringLiteral("prices") },
        // Documents that abort the parser (in its own process, which ends alone).
        { "CDATA in MathML inside a table", QStringLiteral("<table><math><mi><![CDATA[x]]>deep text"), true },
        { "an offer with MathML inside its table",
          QStringLiteral("<p>Live <b>prices</b></p><table><tr><td>one</td></tr><math><mi><![CDATA[a]]>deep "
                         "text</mi></math></table>"),
          true },
        { "a template in SVG's desc in a select inside a table",
          QStringLiteral("<p>deep text</p><table><svg><select><desc><template></template><table>"), true },
        { "tables 2,000 deep", nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), 2000),
          true },
        { "bold 100,000 deep", nested(QStringLiteral("<b>"), QStringLiteral("</b>"), 100000), true },
        // A stray quote once hid the tables after it from the limits (20 of them froze the window).
        { "a stray quote before nested tables",
          QStringLiteral("<b title=x\">")
              + nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), 4),
          true },
        { "10 MB",
          QStringLiteral("<p>deep text ") + QString(10 * 1024 * 1024, QLatin1Char('y')) + QStringLiteral("</p>"),
          true },
    };
    const PromotionDomainModel promotion = servicePromotion();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromotionDomainModel shown = promotion;
        shown.imageUrl.reset();
        // Set on the local copy, so the text reaches the page exactly as written here.
        shown.formattedDescription = c.description;
        present(shown);
        // In Qt's document a table is a child frame of the root frame, so a root without child
        // frames means that no table was built.
        QTextDocument* document = view->descriptionWebView()->textBrowser()->document();
        const QString text = view->descriptionWebView()->plainText();
        EXPECT_TRUE(text.contains(c.shows)) << text.toStdString();
        // A cut text may be one character longer than the limit, but no more.
        EXPECT_LE(text.size(), ui::ServerMarkup::kMaxPlainCharacters + 1);
        // Plain text has no tables and no bold.
        EXPECT_EQ(document->rootFrame()->childFrames().isEmpty(), c.plain);
        root->dismiss(false);
        KeyWindow::settle();
    }
}

#include "PromotionPageTest.moc"
