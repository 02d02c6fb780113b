/*
 * Tests a DropDownList anchored to a text field: where it opens, how an entry is chosen, what
 * closes it and what happens when the anchor goes. The fixture's selection action records each
 * choice and copies its text into the field, as a form would. Clicks go to real widgets in an
 * active window, since the tests depend on focus and on presses outside the list.
 */
#include "Platform/Widgets/DropDownList.h"
#include "Platform/Widgets/TextField.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace ui;

namespace {

class DropDownListTest : public ::testing::Test
{
protected:
    DropDownListTest()
    {
        window.resize(375, 500);
        field = new TextField(&window);
        field->setGeometry(16, 40, 343, 45);
        elsewhere = new QWidget(&window);
        elsewhere->setGeometry(0, 400, 375, 100);
        list = new DropDownList(field);
        // Measured from the field's top left corner. 45 is the field's height, so the list opens
        // at 40 + 45 = 85 in the window.
        list->setBottomOffset(QPoint(0, 45));
        list->setSelectionAction([this](int index, const QString& entry) {
            chosen.emplace_back(index, entry);
            field->setText(entry);
        });
        window.show();
        window.activateWindow();
        // Without an active window the field could not get the focus that is checked after a
        // choice.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    TextField* field;
    QWidget* elsewhere;
    DropDownList* list;
    std::vector<std::pair<int, QString>> chosen;
};

} // namespace

TEST_F(DropDownListTest, OpensUnderItsAnchorAndReportsTheChosenEntry)
{
    QTest::mouseClick(field, Qt::LeftButton);
    list->setEntries({ QStringLiteral("ABB"), QStringLiteral("Nestlé"), QStringLiteral("Novartis") });
    list->showList();
    EXPECT_TRUE(list->isShown());
    EXPECT_EQ(list->parentWidget(), &window);
    EXPECT_EQ(list->geometry().topLeft(), QPoint(16, 85));
    EXPECT_EQ(list->width(), 343);

    // Typing replaces the entries while the list stays open.
    list->setEntries({ QStringLiteral("Nestlé"), QStringLiteral("Novartis") });
    ASSERT_EQ(list->listWidget()->count(), 2);

    QListWidget* entries = list->listWidget();
    // The rectangle is in the coordinates of the list's viewport, so the click has to go there
    // too.
    const QRect second = entries->visualItemRect(entries->item(1));
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], std::make_pair(1, QStringLiteral("Novartis")));
    EXPECT_EQ(field->text(), QStringLiteral("Novartis"));
    EXPECT_FALSE(list->isShown());
    EXPECT_TRUE(field->hasFocus()) << "choosing an entry is no tap outside the field";
}

TEST_F(DropDownListTest, APressOutsideClosesItWithoutAChoice)
{
    list->setEntries({ QStringLiteral("ABB") });
    list->showList();
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(list->isShown()) << "the anchor itself keeps it open";
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    EXPECT_FALSE(list->isShown());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(DropDownListTest, EntriesAreShownAsPlainText)
{
    // Text that looks like markup must come back unchanged.
    list->setEntries({ QStringLiteral("<img src=x>") });
    EXPECT_EQ(list->listWidget()->item(0)->text(), QStringLiteral("<img src=x>"));
}

TEST_F(DropDownListTest, GoesWithItsAnchor)
{
    // A shown list is a child of the window, so deleting the field does not delete it through Qt's
    // parent ownership. The guarded pointer turns null once it is gone.
    QPointer<DropDownList> guard(list);
    list->showList();
    delete field;
    // No event loop runs here, so deferred deletions have to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}
