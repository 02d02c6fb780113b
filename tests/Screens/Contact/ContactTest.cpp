/*
 * Builds the contact page the way the More tab does, reads its models and cells, and taps its
 * links to check what the application would open. The Contact fixture pushes the page above a
 * "More" page, scrolls rows into view and owns an OpenedUrls, which catches the links that reach
 * the desktop services. A test has to call build() before it touches the storage, the table or a
 * cell, because the fixture's page pointers are null until then. Expected texts are mostly looked
 * up by key in the contact string table, so a reworded text needs a change here only where a test
 * quotes it.
 */
#include "ScreenFixture.h"

#include "Controllers/MainWorkflow/Contact/ApplicationLogic/Interactor/ContactInfoBuilder.h"
#include "Controllers/MainWorkflow/Contact/ContactAssembly.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/ContactCell/ContactCell.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/ContactCell/ContactCellViewModel.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/MiscellaneousCell/MiscellaneousCell.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Cell/MiscellaneousCell/MiscellaneousCellViewModel.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Header/ContactHeaderView.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/Header/ContactHeaderViewModel.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactController.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactVC.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/UI/ReusableViews/BackButton.h"
#include "Library/UI/ReusableViews/CopyableLabel.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Core/StringTable.h"
#include "Platform/Widgets/AlertController.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/BarButtonItem.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "support/StandInPrograms.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

// Every address the application hands to the desktop, by scheme.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // The link schemes taken over from the desktop; a link with another scheme would not be
    // recorded here.
    static inline const QStringList kSchemes = { "https", "http", "tel", "mailto" };

    // Registers this object for each scheme, so that QDesktopServices::openUrl() calls handle()
    // instead of starting a program. Qt finds the slot by its name at run time: renaming handle()
    // or moving it out of the slots breaks the recording without a compile error.
    OpenedUrls()
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "handle");
    }
    // The handlers are registered for the whole process and point to this object, so they have to
    // go before it does; a later openUrl() would otherwise call into a destroyed receiver.
    ~OpenedUrls() override
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // In the order of the taps and with repeats kept, so a link opened twice shows up as two
    // entries.
    QList<QUrl> urls;

public slots:
    void handle(const QUrl& url) { urls.append(url); }
};

namespace {

// Looks a key up in the contact string table, so that the expectations follow its texts instead of
// repeating them.
QString contact(const QString& key)
{
    return StringTable::contact().localized(key);
}

// The character position in the text view's document where a text starts.
int positionOf(QTextBrowser* body, const QString& text)
{
    // Gives -1 when the text is absent. The index also serves as a cursor position, because an
    // inline image counts as one character in the plain text and in the document alike.
    return int(body->document()->toPlainText().indexOf(text));
}

// Taps the middle of the first character of a text shown in the text view.
void tapText(QTextBrowser* body, const QString& text)
{
    // Only the first occurrence is found, so the text passed in should be unique in the cell or
    // come first.
    const int position = positionOf(body, text);
    ASSERT_GE(position, 0) << text.toStdString();
    QTextCursor cursor(body->document());
    // One position further on, the cursor stands after the text's first character. The point is
    // then inside the link; at the bare position it would lie on the border to the character
    // before it.
    cursor.setPosition(position + 1);
    const QPoint point = body->cursorRect(cursor).center();
    // cursorRect() answers in viewport coordinates, so the click goes to the viewport and not to
    // the text browser around it.
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, point);
}

// Each test gets a fresh fixture, and with it an empty list of opened links.
class Contact : public ScreenTest
{
protected:
    // The page pushed above a "More" page, as the More tab opens it.
    void build()
    {
        // The title given here is what the back button is expected to show later.
        more = new PlaceholderVC(QStringLiteral("More"), assemblyFactory.serviceFactory()->makeErrorHandler());
        navigation = new ui::NavigationController(more);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
        // buildModule() returns a more general type; the cast gives null if the assembly ever
        // builds another controller, and the next line stops on that.
        vc = qobject_cast<ContactVC*>(assemblyFactory.makeContactAssembly()->buildModule());
        ASSERT_NE(vc, nullptr);
        navigation->pushViewController(vc, false);
        KeyWindow::settle();
        // Row and header rectangles are read by the tests right after build(), so the layout is
        // forced here and its follow-up events are processed before returning.
        ui::Layout::layoutIfNeeded(vc->view());
        KeyWindow::settle();
    }

    // Fetched through vc on each call and not cached, because a test may call build() more than
    // once and so replace the page.
    ui::MemoryStorage* storage() const { return vc->controller()->manager()->storage(); }
    ui::TableView* table() const { return vc->controller()->tableView(); }

    // The cell of a row, scrolled to the top of the table first.
    // (Rows above it are measured on the way, which moves it: scrolled again until it shows.)
    template<typename Cell>
    Cell* cellAt(int section, int row = 0)
    {
        // The result stays null while the row is not shown, and also if its cell is of another
        // type than the one asked for; in both cases the wait runs out and the caller gets
        // nullptr.
        Cell* cell = nullptr;
        const bool shown = testwait::waitUntil([&] {
            // The rectangle is read anew in each attempt: rows measured during the previous one
            // may have pushed this row further down.
            table()->setContentOffset(QPointF(0, table()->rectForRow({ section, row }).top()));
            KeyWindow::settle();
            cell = dynamic_cast<Cell*>(table()->cellForRow({ section, row }));
            return cell != nullptr;
        });
        return shown ? cell : nullptr;
    }

    // These three are set by build() and replaced by each further call of it.
    PlaceholderVC* more = nullptr;
    ui::NavigationController* navigation = nullptr;
    ContactVC* vc = nullptr;
    // Constructed with the fixture, so the handlers are in place before the test body runs, and
    // removed when the fixture is destroyed.
    OpenedUrls opened;
};

} // namespace

TEST_F(Contact, NineSectionsInOrderWithHeadersOnTheFirstEightAndSevenKeyValueLines)
{
    build();
    ASSERT_EQ(storage()->numberOfSections(), 9);
    ASSERT_EQ(table()->numberOfSections(), 9);
    // Indexed by section, while the keys count from 1: section 0 shows "contact.item.1". The empty
    // entry for section 6 is not read; it keeps "contact.item.8" at index 7.
    const QStringList textKeys = {
        "contact.item.1", "contact.item.2", "contact.item.3", "contact.item.4", "contact.item.5", "contact.item.6", "",
        "contact.item.8"
    };
    for (int section = 0; section < 8; ++section) {
        auto header = std::dynamic_pointer_cast<ContactHeaderViewModel>(storage()->headerModel(section));
        ASSERT_NE(header, nullptr) << section;
        EXPECT_EQ(header->item, contact(QStringLiteral("contact.item.%1.header").arg(section + 1)));
        // A header that is higher than its top inset has room for its text, so this catches
        // headers that were left unmeasured.
        EXPECT_GT(table()->rectForHeader(section).height(), ContactHeaderView::kTopInset) << section;
        // Section 6 holds the key/value lines instead of a single text. Its header has been
        // checked above, and its lines follow after the loop.
        if (section == 6)
            continue;
        ASSERT_EQ(storage()->items(section).size(), 1u) << section;
        auto text = std::dynamic_pointer_cast<ContactCellViewModel>(storage()->items(section).front());
        ASSERT_NE(text, nullptr) << section;
        EXPECT_EQ(text->item, contact(textKeys.at(section)));
    }
    // The last section, which holds the version line, has no header model, and the table must not
    // reserve any height for one.
    EXPECT_EQ(storage()->headerModel(8), nullptr);
    EXPECT_EQ(table()->rectForHeader(8).height(), 0);

    const auto lines = storage()->items(6);
    ASSERT_EQ(lines.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        auto line = std::dynamic_pointer_cast<MiscellaneousCellViewModel>(lines.at(i));
        ASSERT_NE(line, nullptr);
        // The keys count from 1 here as well: the line at index 0 belongs to
        // "contact.item.miscellaneous.1.key".
        EXPECT_EQ(line->item.key, contact(QStringLiteral("contact.item.miscellaneous.%1.key").arg(i + 1)));
        EXPECT_EQ(line->item.value, contact(QStringLiteral("contact.item.miscellaneous.%1.value").arg(i + 1)));
    }
    // The shown header and the shown key/value line carry those texts.
    auto* header = dynamic_cast<ContactHeaderView*>(table()->headerView(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->nameLabel()->text(), contact(QStringLiteral("contact.item.1.header")));
    // Row 3 is the fourth line, hence the number 4 in the keys below.
    auto* line = cellAt<MiscellaneousCell>(6, 3);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->keyLabel()->text(), contact(QStringLiteral("contact.item.miscellaneous.4.key")));
    EXPECT_EQ(line->valueLabel()->text(), contact(QStringLiteral("contact.item.miscellaneous.4.value")));
    EXPECT_TRUE(vc->dataLoadedOnce());
}

TEST_F(Contact, RowsAndHeadersAreAsHighAsTheirContentAtTheTablesWidth)
{
    build();
    // The trading desk's block is two lines, under a one-line header.
    auto* desk = cellAt<ContactCell>(1);
    ASSERT_NE(desk, nullptr);
    const qreal row = table()->rectForRow({ 1, 0 }).height();
    // The table is 375 wide and the body leaves the side inset free on both sides.
    EXPECT_EQ(desk->body()->width(), 375 - 2 * ContactCell::kSideInset);
    EXPECT_EQ(desk->body()->height(), row);
    const int line = QFontMetrics(brandFont(15, BrandFontWeight::light)).lineSpacing();
    // The bounds accept two lines and refuse one or three, without fixing the exact height, which
    // depends on the font. With a line spacing of 20, the row would have to be at least 40 and
    // less than 60.
    EXPECT_GE(row, 2 * line);
    EXPECT_LT(row, 3 * line);
    const int headerLine = QFontMetrics(brandFont(20, BrandFontWeight::bold)).lineSpacing();
    const qreal header = table()->rectForHeader(1).height();
    // The same kind of bounds for one line of the bold 20 point font, with the header's two insets
    // added on both sides of the range.
    EXPECT_GE(header, ContactHeaderView::kTopInset + headerLine + ContactHeaderView::kBottomInset);
    EXPECT_LT(header, ContactHeaderView::kTopInset + 2 * headerLine + ContactHeaderView::kBottomInset);
}

TEST_F(Contact, TitleAndBackButtonNamedAfterThePreviousPageWhichItReturnsTo)
{
    build();
    EXPECT_EQ(vc->title(), QStringLiteral("Contact"));
    const QList<ui::BarButtonItem> left = vc->navigationItem()->leftBarButtonItems();
    ASSERT_FALSE(left.isEmpty());
    // The first item on the left has to wrap a BackButton; an item without a custom view, or with
    // another widget in it, ends the test here.
    auto* back = qobject_cast<BackButton*>(left.first().customView());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->textLabel()->text(), QStringLiteral("More"));

    // Triggers the button's action directly, without a mouse event, so the check does not depend
    // on where the button is laid out.
    back->itemSelected();
    KeyWindow::settle();
    // Comparing the whole stack shows that the contact page is gone and that "More" is the same
    // object as before, not a new one.
    EXPECT_EQ(navigation->viewControllers(), QList<ui::ViewController*>({ more }));
}

TEST_F(Contact, VersionLineJoinsTheLabelAndTheBundleVersionWithoutSeparator)
{
    struct Case {
        const char* name;
        QJsonValue version; // undefined: no entry
        QString shown;
    };
    const Case cases[] = {
        { "a version", QStringLiteral("4.2.1"), QStringLiteral("4.2.1") },
        { "no entry", QJsonValue(QJsonValue::Undefined), QString() },
        { "not a text", 42, QString() },
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // qgetenv() gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing; the restoring code at the end relies on that difference.
    const QByteArray previous = qgetenv(Bundle::kConfigEnvironmentVariable);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file written here replaces the whole configuration, so it also has to name the local
        // service's address.
        QJsonObject config { { "serverBaseURL", service_->httpsBaseUrl() } };
        if (!c.version.isUndefined())
            config.insert("CFBundleShortVersionString", c.version);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(config).toJson());
        // Closing writes the buffered text out, which has to happen before the bundle reads the
        // file.
        file.close();
        qputenv(Bundle::kConfigEnvironmentVariable, path.toUtf8());
        // The variable has to point to the new file before this call, and the page has to be built
        // after it, or the line would show the previous case's version.
        Bundle::reloadMain();

        build();
        auto line = std::dynamic_pointer_cast<ContactCellViewModel>(storage()->items(8).front());
        ASSERT_NE(line, nullptr);
        // For the first case this is the text of "contact.item.9" followed directly by "4.2.1".
        EXPECT_EQ(line->item, contact(QStringLiteral("contact.item.9")) + c.shown);
        auto* cell = cellAt<ContactCell>(8);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->body()->toPlainText(), contact(QStringLiteral("contact.item.9")) + c.shown);
        // Takes this case's page out of the window before the next pass builds another one.
        window()->setRootViewController(nullptr);
        KeyWindow::settle();
    }
    if (previous.isNull())
        qunsetenv(Bundle::kConfigEnvironmentVariable);
    else
        qputenv(Bundle::kConfigEnvironmentVariable, previous);
    // Setting the variable back is not enough: the bundle keeps the last case's values until it is
    // loaded again.
    Bundle::reloadMain();
}

// Needs no window and no service: the builder works on the small table made here, in which most
// keys are missing on purpose.
TEST(ContactInfoBuilder, AMissingTextShowsItsKey)
{
    const StringTable table({ { "contact.item.1.header", "Desk" },
                              { "contact.item.miscellaneous.2.key", "Address" },
                              { "contact.item.miscellaneous.3.value", "Town" } });
    const ContactInfoBuilder builder(&table);
    const QStringList headers = builder.headers();
    ASSERT_EQ(headers.size(), 8);
    EXPECT_EQ(headers.at(0), QStringLiteral("Desk"));
    EXPECT_EQ(headers.at(1), QStringLiteral("contact.item.2.header"));
    EXPECT_EQ(headers.at(7), QStringLiteral("contact.item.8.header"));
    const auto lines = builder.miscellaneous();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(1), qMakePair(QStringLiteral("Address"), QStringLiteral("contact.item.miscellaneous.2.value")));
    EXPECT_EQ(lines.at(2), qMakePair(QStringLiteral("contact.item.miscellaneous.3.key"), QStringLiteral("Town")));
    EXPECT_EQ(builder.text(QStringLiteral("contact.item.9")), QStringLiteral("contact.item.9"));
}

TEST_F(Contact, TappedNumbersDialPlusAndTheirDigitsAndAddressesOpenAsTheyAre)
{
    build();
    // The page's own texts: a number on the trading desk's block, a web address on the first and
    // an e-mail address on the client service's.
    auto* desk = cellAt<ContactCell>(1);
    ASSERT_NE(desk, nullptr);
    tapText(desk->body(), QStringLiteral("+44 20 7946 0100"));
    auto* first = cellAt<ContactCell>(0);
    ASSERT_NE(first, nullptr);
    tapText(first->body(), QStringLiteral("https://www.example.com/markets"));
    auto* service = cellAt<ContactCell>(2);
    ASSERT_NE(service, nullptr);
    tapText(service->body(), QStringLiteral("markets@example.com"));
    auto* products = cellAt<ContactCell>(3);
    ASSERT_NE(products, nullptr);
    tapText(products->body(), QStringLiteral("www.example.com/products"));
    EXPECT_EQ(opened.urls,
              QList<QUrl>({ QUrl(QStringLiteral("tel:+442079460100")),
                            QUrl(QStringLiteral("https://www.example.com/markets")),
                            QUrl(QStringLiteral("mailto:markets@example.com")),
                            QUrl(QStringLiteral("http://www.example.com/products")) }));
}

// Where no program takes a link, the alert shows what the link stands for and "Copy" copies just
// that: the number, the mail address, the web address.
TEST_F(Contact, CopyInTheNoProgramAlertCopiesTheNumberTheMailAddressOrTheWebAddress)
{
    StandInPrograms programs;
    // The opener set here just exits with status 3, so a tapped link finds no program and the
    // alert comes up instead.
    ui::Application::shared()->useDesktopOpener(programs.add(QStringLiteral("xdg-open"), "exit 3"));
    build();
    const struct {
        const char* name;
        int section;
        QString text;
        QString copied;
    } cases[] = {
        { "phone", 1, QStringLiteral("+44 20 7946 0100"), QStringLiteral("+442079460100") },
        { "e-mail", 2, QStringLiteral("markets@example.com"), QStringLiteral("markets@example.com") },
        { "web", 0, QStringLiteral("https://www.example.com/markets"),
          QStringLiteral("https://www.example.com/markets") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cell = cellAt<ContactCell>(c.section);
        ASSERT_NE(cell, nullptr);
        tapText(cell->body(), c.text);
        // The opener runs as a process of its own, so the alert appears some time after the tap
        // and has to be waited for.
        ASSERT_TRUE(testwait::waitUntil([this] { return keyWindow->topAlert() != nullptr; }));
        ui::AlertController* alert = keyWindow->topAlert();
        // The message shows the bare target: digits with a plus for the phone, and no "mailto:"
        // before the mail address.
        EXPECT_EQ(alert->message(), c.copied);
        ASSERT_EQ(alert->actions().size(), 2);
        ASSERT_EQ(alert->actions()[0].title(), QStringLiteral("Copy"));
        // Without this, a text left on the clipboard by an earlier copy could make the check below
        // pass.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(alert->buttonForAction(0), Qt::LeftButton);
        KeyWindow::settle();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
        // The alert has to be gone before the next case, whose wait would otherwise end at once on
        // the old alert.
        EXPECT_EQ(keyWindow->topAlert(), nullptr);
    }
    // The application object is shared, so the opener installed for this test is taken out again.
    ui::Application::shared()->useDesktopOpener(QString());
}

TEST_F(Contact, NumbersInEveryNotationDialPlusAndTheirDigitsInOrder)
{
    struct Case {
        const char* text;
        const char* number; // as written in the text
        const char* dialled;
    };
    // The digits are taken as written, with no knowledge of dialling rules: "0044 20 7946 0123"
    // gives "+00442079460123", and the "(0)" in "+44 (0)20 7946 0125" stays as a 0. Punctuation
    // after the number is not part of the link.
    const Case cases[] = {
        { "Call +44 20 7946 0123 now.", "+44 20 7946 0123", "tel:+442079460123" },
        { "Call 0044 20 7946 0123 now.", "0044 20 7946 0123", "tel:+00442079460123" },
        { "Call (+44) 20-7946-0124.", "(+44) 20-7946-0124", "tel:+442079460124" },
        { "Call +44 (0)20 7946 0125.", "+44 (0)20 7946 0125", "tel:+4402079460125" },
        { "Call (020) 7946 0126.", "(020) 7946 0126", "tel:+02079460126" },
        { "Or +1-202-555-0143, at any time.", "+1-202-555-0143", "tel:+12025550143" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ContactCell cell;
        cell.resize(375, 100);
        cell.update(std::make_shared<ContactCellViewModel>(QString::fromUtf8(c.text)));
        // The height for this width is known only once the text is set. The cell is then resized
        // to it, so that the tapped text lies inside the viewport.
        cell.resize(375, cell.heightForWidth(375));
        cell.show();
        // The recorder lives as long as the test, so each case starts by emptying it.
        opened.urls.clear();
        tapText(cell.body(), QString::fromUtf8(c.number));
        ASSERT_EQ(opened.urls.size(), 1);
        EXPECT_EQ(opened.urls.first(), QUrl(QString::fromUtf8(c.dialled)));
    }
}

TEST_F(Contact, StarsBecomeImagesAndBoldRunsAreBoldAtFifteenPoints)
{
    build();
    auto* stars = cellAt<ContactCell>(4);
    ASSERT_NE(stars, nullptr);
    const QString plain = stars->body()->toPlainText();
    EXPECT_FALSE(plain.contains(QStringLiteral("\u2605")));
    // Makes sure that the source text does contain two stars; otherwise their absence from the
    // shown text would prove nothing.
    EXPECT_EQ(contact(QStringLiteral("contact.item.5")).count(QStringLiteral("\u2605")), 2);
    int images = 0;
    // A document is a chain of blocks, and each block is a run of fragments with one format each,
    // so images are found by walking both levels.
    for (QTextBlock block = stars->body()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                EXPECT_GT(image.width(), 0);
                // The format holds only the image's name. The document must be able to resolve
                // that name to a picture, or nothing useful would be drawn in the star's place.
                EXPECT_FALSE(stars->body()
                                 ->document()
                                 ->resource(QTextDocument::ImageResource, QUrl(image.name()))
                                 .value<QImage>()
                                 .isNull());
                // Neighbouring images with the same format share one fragment, so its length is
                // added: two adjacent stars may be one fragment of length 2.
                images += it.fragment().length();
            }
        }
    }
    EXPECT_EQ(images, 2);

    // "<bold>no offer</bold>": bold at 15 points; the text around it light.
    const QTextDocument* document = stars->body()->document();
    // QTextCursor accepts only a non-const document; the cursor is used for reading here.
    QTextCursor bold(const_cast<QTextDocument*>(document));
    // charFormat() describes the character before the cursor, so the position after the first
    // letter of "no offer" yields the format of that letter.
    bold.setPosition(positionOf(stars->body(), QStringLiteral("no offer")) + 1);
    EXPECT_EQ(bold.charFormat().font().weight(), brandFont(15, BrandFontWeight::bold).weight());
    EXPECT_EQ(bold.charFormat().font().pointSizeF(), brandFont(15, BrandFontWeight::bold).pointSizeF());
    QTextCursor light(const_cast<QTextDocument*>(document));
    light.setPosition(positionOf(stars->body(), QStringLiteral("Prices")) + 1);
    EXPECT_EQ(light.charFormat().font().weight(), brandFont(15, BrandFontWeight::light).weight());
    EXPECT_FALSE(plain.contains(QStringLiteral("<bold>")));
}

TEST_F(Contact, LongPressOnAKeyOrAValueOffersCopy)
{
    build();
    auto* line = cellAt<MiscellaneousCell>(6, 4);
    ASSERT_NE(line, nullptr);
    for (CopyableLabel* label : { line->keyLabel(), line->valueLabel() }) {
        SCOPED_TRACE(label->text().toStdString());
        // The button is held down while waiting, because the menu opens on a long press; a release
        // sent at once would make it a click.
        QTest::mousePress(label, Qt::LeftButton);
        ASSERT_TRUE(testwait::waitUntil([label] { return label->isMenuVisible(); }));
        QTest::mouseRelease(label, Qt::LeftButton);
        ASSERT_EQ(label->menu()->actions().size(), 1);
        EXPECT_EQ(label->menu()->actions().first()->text(), QStringLiteral("Copy"));
        // Closed before the next pass, so that the menu of the key is not still open when the
        // value is pressed.
        label->menu()->close();
    }
}

#include "ContactTest.moc"
