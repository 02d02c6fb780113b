// The filters' underlying search row on the offscreen platform, a real cell in a window driven
// by simulated typing: what the drop-down offers for each edit, which edits the field refuses,
// and what a commit resolves to.

#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCell.h"
#include "Platform/Widgets/DropDownList.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/TextField.h"
#include "support/Waits.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The titles overlap on purpose of the searches below: "e" is in the first three but not in SMI,
// and "zu" is only in the third, and only when accents are ignored.
const ProductFilterModel kAlpenwerk { QStringLiteral("2001"), QStringLiteral("Alpenwerk") };
const ProductFilterModel kTodi { QStringLiteral("2106"), QStringLiteral("T\u00f6di Textiles") };
const ProductFilterModel kZurich { QStringLiteral("2200"), QStringLiteral("Z\u00fcrich Re") };
const ProductFilterModel kSmi { QStringLiteral("1001"), QStringLiteral("SMI") };

// The filter's data source as the row sees it: every commit, in order ("-" for none).
class RecordingDelegate : public UnderlyingSearchCellViewModelDelegate
{
public:
    void productSelected(const std::optional<ProductFilterModel>& product) override
    {
        // A commit without a product is recorded as well, which keeps it apart from no commit at
        // all, when the list stays empty.
        commits.append(product ? product->id : QStringLiteral("-"));
    }
    QStringList commits;
};

// Holds one cell in a real window; the window owns the cell through Qt's parent link. The fixture
// keeps its own strong references to the model and the delegate, so both live as long as the test
// needs them.
class UnderlyingSearchRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(375, 600);
        cell = new UnderlyingSearchCell(&window);
        cell->setGeometry(16, 16, 343, int(UnderlyingSearchCell::kRowHeight));
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window. A fatal failure here also keeps googletest from
        // running the test's body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        bind({ kAlpenwerk, kTodi, kZurich, kSmi });
    }

    // Builds a new view model and binds the same cell to it, so a test can change the products or
    // the current choice at any time, even during an edit. The order of the products matters: it
    // is the order of the suggestions, and it decides between equal titles.
    void bind(std::vector<ProductFilterModel> products, std::optional<ProductFilterModel> current = std::nullopt)
    {
        model = std::make_shared<UnderlyingSearchCellViewModel>(UnderlyingSearchItem { current, std::move(products) });
        model->delegate = delegate;
        cell->update(model);
        ui::Layout::layoutIfNeeded(&window);
    }

    ui::TextField* field() const { return cell->textField(); }
    ui::DropDownList* list() const { return cell->suggestionsList(); }
    // A hidden list counts as offering nothing, whatever entries it still holds from an earlier
    // edit.
    QStringList offered() const { return list()->isShown() ? list()->entries() : QStringList(); }

    // Clicks into the field as a user would and waits until editing has really begun. The
    // assertion leaves only this helper, not the calling test, so a test goes on after a failure
    // here.
    void beginEditing()
    {
        QTest::mouseClick(field(), Qt::LeftButton);
        ASSERT_TRUE(testwait::waitUntil([&] { return field()->isEditing(); }));
        testwait::drainPostedEvents();
    }
    // Ending the edit makes the row commit. The events are drained so that the commit and the
    // closing of the list are done when this returns.
    void endEditing()
    {
        field()->endEditing();
        testwait::drainPostedEvents();
    }

    QWidget window;
    UnderlyingSearchCell* cell = nullptr;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<UnderlyingSearchCellViewModel> model;
};

} // namespace

TEST_F(UnderlyingSearchRow, TheRowShowsItsTitleFieldAndTheChosenUnderlying)
{
    EXPECT_EQ(cell->titleLabel()->text(), "EQUITY");
    const QRect frame = field()->geometry();
    EXPECT_EQ(frame.height(), 45);
    EXPECT_EQ(field()->mapTo(cell, QPoint(0, 0)).x(), 16);
    // The field keeps 16 on both sides of the 343 wide cell, which leaves 311.
    EXPECT_EQ(field()->width(), 343 - 32);
    // The field's geometry is in whole pixels while the layout's frame can hold fractions, so the
    // gap of 10 is compared with a tolerance of 1.
    EXPECT_NEAR(frame.top(), ui::Layout::frame(cell->titleLabel()).bottom() + 10, 1);
    EXPECT_EQ(field()->text(), "");
    bind({ kAlpenwerk, kTodi }, kTodi);
    // Binding alone puts the current product's title into the field; no edit is needed.
    EXPECT_EQ(field()->text(), kTodi.title);
}

TEST_F(UnderlyingSearchRow, EachEditOffersTheTitlesThatContainTheResultIgnoringCaseAndAccents)
{
    const struct {
        const char* name;
        QString typed;
        QStringList offered;
    } cases[] = {
        { "nothing typed", "", { kAlpenwerk.title, kTodi.title, kZurich.title, kSmi.title } },
        { "accent-free", "todi", { kTodi.title } },
        { "upper case without the accent", "ZUR", { kZurich.title } },
        { "with the accent", "T\u00f6", { kTodi.title } },
        { "shared letters, in list order", "e", { kAlpenwerk.title, kTodi.title, kZurich.title } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        beginEditing();
        // Letters go in one at a time, and each stage must match some title, because a letter that
        // leaves no match is refused: "z", "zu" and "zur" are all found in the accented title.
        for (const QChar letter : c.typed) {
            if (letter.unicode() < 128) {
                QTest::keyClick(field(), char(letter.unicode()));
            } else {
                // A letter the test's keyboard has no key for: entered as typing enters it.
                ASSERT_TRUE(field()->replace({ field()->cursorPosition(), 0 }, letter));
            }
        }
        EXPECT_EQ(field()->text(), c.typed);
        EXPECT_EQ(offered(), c.offered);
        // The field is emptied before the edit ends, so the next case starts without text. Ending
        // it still commits, as no product, and that entry is cleared from the record too.
        field()->clear();
        endEditing();
        delegate->commits.clear();
    }
}

TEST_F(UnderlyingSearchRow, AnEditThatMatchesNothingIsRefusedUnlessItDeletes)
{
    beginEditing();
    QTest::keyClicks(field(), "zu");
    ASSERT_EQ(field()->text(), "zu");

    // A letter that leaves no match does not appear; the list says so.
    QTest::keyClick(field(), 'q');
    EXPECT_EQ(field()->text(), "zu");
    EXPECT_EQ(offered(), QStringList { "No results" });
    // Choosing that entry does nothing: the field keeps its text and stays in editing.
    list()->selectEntry(0);
    testwait::drainPostedEvents();
    EXPECT_EQ(field()->text(), "zu");
    EXPECT_TRUE(field()->isEditing());
    EXPECT_TRUE(delegate->commits.isEmpty());

    // Deleting always works, also to a text that matches nothing.
    bind({ kZurich });
    // setText is not judged like typing, so it can put in a text that no title contains and that
    // keys could not produce.
    field()->setText(QStringLiteral("zuq"));
    QTest::keyClick(field(), Qt::Key_Backspace);
    EXPECT_EQ(field()->text(), "zu");
    field()->setText(QStringLiteral("qq"));
    QTest::keyClick(field(), Qt::Key_Backspace);
    EXPECT_EQ(field()->text(), "q");
    EXPECT_EQ(offered(), QStringList { "No results" });
    QTest::keyClick(field(), Qt::Key_Backspace);
    EXPECT_EQ(field()->text(), "");
    // An empty text is contained in each title, so the whole list returns, here the one product
    // just bound.
    EXPECT_EQ(offered(), QStringList { kZurich.title });
}

TEST_F(UnderlyingSearchRow, TypingInsideTheTextOrOverASelectionIsJudgedOnTheResult)
{
    beginEditing();
    QTest::keyClicks(field(), "di");
    ASSERT_EQ(field()->text(), "di");
    // At the start: "odi" is in "Todi", though "di" followed by "o" is in no title.
    QTest::keyClick(field(), Qt::Key_Home);
    QTest::keyClick(field(), 'o');
    EXPECT_EQ(field()->text(), "odi");
    EXPECT_EQ(offered(), QStringList { kTodi.title });
    // Over the whole text: "z" alone, though "odiz" is in no title.
    field()->selectAll();
    QTest::keyClick(field(), 'z');
    EXPECT_EQ(field()->text(), "z");
    EXPECT_EQ(offered(), QStringList { kZurich.title });
    // "x" over the selection is in "Textiles"; "q" before it gives "qx", in no title.
    field()->selectAll();
    QTest::keyClick(field(), 'x');
    EXPECT_EQ(field()->text(), "x");
    QTest::keyClick(field(), Qt::Key_Home);
    QTest::keyClick(field(), 'q');
    // A refused edit leaves the text as it was, with the "x" from before.
    EXPECT_EQ(field()->text(), "x");
}

TEST_F(UnderlyingSearchRow, ACommitIgnoresCaseAndSurroundingBlanksButNotAccents)
{
    // These two titles differ only in case, so a commit of "TWIN" matches both and the first in
    // the list wins: id 7, shown as "Twin".
    const ProductFilterModel twinFirst { QStringLiteral("7"), QStringLiteral("Twin") };
    const ProductFilterModel twinSecond { QStringLiteral("8"), QStringLiteral("twin") };
    const struct {
        const char* name;
        std::optional<ProductFilterModel> before;
        QString text;
        QString committed; // the id the delegate hears, "-" none
        QString shown;     // the field afterwards
    } cases[] = {
        { "exact title", std::nullopt, kTodi.title, "2106", kTodi.title },
        { "case and blanks", std::nullopt, "  T\u00d6DI textiles \n", "2106", kTodi.title },
        { "without the accent", std::nullopt, "Todi Textiles", "-", "" },
        { "a part of a title", std::nullopt, "Alpen", "-", "" },
        { "empty after a choice", kAlpenwerk, "", "-", "" },
        { "unchanged choice", kAlpenwerk, kAlpenwerk.title, "2001", kAlpenwerk.title },
        { "two equal titles", std::nullopt, "TWIN", "7", twinFirst.title },
    };
    // Commits are stricter than suggestions. "Todi Textiles" would be offered the accented title
    // while typing, but as a commit it matches nothing, and neither does a part of a title. The
    // row then commits no product and empties the field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bind({ kAlpenwerk, kTodi, twinFirst, twinSecond }, c.before);
        delegate->commits.clear();
        beginEditing();
        // Sets the whole text at once, because typing would refuse some of these, such as the one
        // with leading blanks.
        field()->setText(c.text);
        endEditing();
        // One edit makes exactly one commit, even when the choice is the same as before or no
        // product matches.
        EXPECT_EQ(delegate->commits, QStringList { c.committed });
        EXPECT_EQ(model->item.currentItem.has_value(), c.committed != "-");
        if (model->item.currentItem) {
            EXPECT_EQ(model->item.currentItem->id, c.committed);
        }
        // After a match the field shows the product's own title, not the typed form: the blanks
        // and capitals of the second case are gone.
        EXPECT_EQ(field()->text(), c.shown);
        EXPECT_FALSE(list()->isShown());
    }
}

TEST_F(UnderlyingSearchRow, TheReturnKeyAndAChosenEntryEndTheEditAndCommit)
{
    beginEditing();
    // Starting an edit on an empty field offers all four products before anything is typed.
    EXPECT_EQ(offered().size(), 4);
    QTest::keyClicks(field(), "smi");
    // Return takes the typed text as it stands, and "smi" equals the title SMI once case is
    // ignored.
    QTest::keyClick(field(), Qt::Key_Return);
    testwait::drainPostedEvents();
    EXPECT_FALSE(field()->isEditing());
    EXPECT_FALSE(list()->isShown());
    EXPECT_EQ(delegate->commits, QStringList { "1001" });

    beginEditing();
    // The first commit left "SMI" in the field, and typing after it would be judged on the
    // combined text.
    field()->clear();
    QTest::keyClicks(field(), "tod");
    ASSERT_EQ(offered(), QStringList { kTodi.title });
    QListWidget* entries = list()->listWidget();
    // The click goes to the viewport because visualItemRect gives coordinates in it, and it is the
    // widget that receives a list's mouse events.
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualItemRect(entries->item(0)).center());
    testwait::drainPostedEvents();
    EXPECT_FALSE(field()->isEditing());
    EXPECT_EQ(field()->text(), kTodi.title);
    // The chosen entry adds one commit and not two. "tod" alone is only a part of a title and
    // would have been recorded as a dash, so the entry's title must be in place before the edit is
    // committed.
    EXPECT_EQ(delegate->commits, (QStringList { "1001", "2106" }));
}
