/*
 * Checks several small reusable controls: the offline notice with its link detection, a label
 * whose text can be copied through a long-press menu, a white button with a shadow, and the opener
 * for web pages. The copy menu appears asynchronously, so those tests wait for it before they
 * touch it. Link and address handling is tested with inputs that are only converted or refused, so
 * that no browser, mail or phone program starts.
 */
#include "Library/UI/ReusableViews/CopyableLabel.h"
#include "Library/UI/ReusableViews/NoConnectionView.h"
#include "Library/UI/ReusableViews/ShadowButton.h"
#include "support/Waits.h"

#include <QClipboard>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

TEST(NoConnectionView, EnglishTextHasNoLinks)
{
    NoConnectionView view;
    view.resize(375, 700);
    view.show();
    EXPECT_TRUE(view.textView()->toPlainText().startsWith(QStringLiteral("You are not connected to the Internet.")));
    EXPECT_FALSE(view.textView()->toHtml().contains(QStringLiteral("href")));
    EXPECT_EQ(view.textView()->geometry().left(), 20);
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1: 375 - 20 - 1 =
    // 354.
    EXPECT_EQ(view.textView()->geometry().right(), 375 - 20 - 1);
    EXPECT_EQ(view.textView()->geometry().top(), 0);
}

// The visible text of a link stays as written while its target is normalised: the phone number
// loses its blanks in the tel: address. The comma after the web address must stay outside the
// link, or the link would lead to another page. Markup in the input has to come out as plain
// characters.
TEST(NoConnectionView, DetectsAddressesAndNumbersAsLinksAndEscapesTheRest)
{
    const QString html = NoConnectionView::markedUpText(QStringLiteral(
        "Visit https://example.com/help, write to help@example.com or call +41 44 000 00 00 <b>now</b>."));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"https://example.com/help\">https://example.com/help</a>,")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"mailto:help@example.com\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"tel:+41440000000\">+41 44 000 00 00</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;now&lt;/b&gt;")));
}

TEST(NoConnectionView, LinkTapNeverTakesTheTextViewsOwnAction)
{
    NoConnectionView view;
    // A scheme the application refuses to open, so that the test opens nothing on the desktop.
    EXPECT_FALSE(view.shouldInteractWith(QUrl(QStringLiteral("x-test:nothing"))));
}

// Every other action in the list is refused, because the label shows a fixed value that can be
// neither edited nor selected.
TEST(CopyableLabel, OffersOnlyCopy)
{
    CopyableLabel label;
    using A = CopyableLabel::EditAction;
    for (A action : { A::cut, A::paste, A::select, A::selectAll, A::delete_ })
        EXPECT_FALSE(label.canPerformAction(action));
    EXPECT_TRUE(label.canPerformAction(A::copy));
}

TEST(CopyableLabel, HoldingShowsOneCopyMenuAndCopyPutsTheText)
{
    CopyableLabel label;
    label.setText(QStringLiteral("+41 44 123 45 67"));
    label.resize(200, 30);
    label.show();
    QTest::mousePress(&label, Qt::LeftButton);
    // Held until the long press has shown the menu.
    ASSERT_TRUE(testwait::waitUntil([&label] { return label.isMenuVisible(); }));
    QTest::mouseRelease(&label, Qt::LeftButton);
    ASSERT_TRUE(label.isMenuVisible());
    QMenu* first = label.menu();
    label.showMenu(); // later messages of the same press change nothing
    EXPECT_EQ(label.menu(), first);
    ASSERT_EQ(first->actions().size(), 1);
    EXPECT_EQ(first->actions().first()->text(), QStringLiteral("Copy"));

    // Triggering the entry writes the label's text to the clipboard and also closes the menu.
    first->actions().first()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("+41 44 123 45 67"));
    EXPECT_FALSE(label.isMenuVisible());
}

// With 300 points free above the label the menu fits there. With the label at the top edge there
// is no room, so the menu has to flip below.
TEST(CopyableLabel, TheMenuNeverCoversTheValueItCopies)
{
    // In the middle of the screen the menu sits above the label; at the screen's top, below it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        int top;
        bool above;
    };
    for (const Case& c : { Case { screen.top() + 300, true }, Case { screen.top(), false } }) {
        SCOPED_TRACE(c.top);
        CopyableLabel label;
        label.setText(QStringLiteral("+41 44 123 45 67"));
        label.setGeometry(screen.left() + 100, c.top, 200, 30);
        label.show();
        label.showMenu();
        ASSERT_TRUE(testwait::waitUntil([&label] { return label.isMenuVisible(); }));
        const QRect menu = label.menu()->geometry();
        // The menu is a window of its own with global coordinates, so the label's rectangle is
        // mapped to the screen before the two are compared.
        const QRect value(label.mapToGlobal(QPoint(0, 0)), label.size());
        EXPECT_FALSE(menu.intersects(value)) << menu.y() << " " << value.y();
        EXPECT_EQ(menu.bottom() < value.top(), c.above);
        // One pixel of tolerance, because the centres of integer rectangles are rounded.
        EXPECT_NEAR(menu.center().x(), value.center().x(), 1);
    }
}

TEST(ShadowButton, WhiteWithFaintShadowToTheRight)
{
    ShadowButton button;
    EXPECT_TRUE(button.title.isEmpty());
    EXPECT_EQ(button.backgroundColor(ui::Button::State::normal), QColor(Qt::white));
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(button.graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->offset(), QPointF(1, 0));
    // Colours keep their alpha in an integer channel, so 0.1 is not stored exactly.
    EXPECT_NEAR(shadow->color().alphaF(), 0.1, 0.01);
}

#include "Library/BaseModule/SafariPageWireframe.h"

TEST(SafariPageWireframe, OpensOnlyWebAddresses)
{
    SafariPageWireframe wireframe;
    // Nothing here reaches the desktop: each text is refused before any address is opened.
    for (const char* text : { "", "not an address", "https://", "ftp://example.com/file", "javascript:alert(1)",
                              "file:///etc/passwd", "tel:+41440000000" })
        EXPECT_FALSE(wireframe.open(QString::fromLatin1(text), nullptr)) << text;
}
