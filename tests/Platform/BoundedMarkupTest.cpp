/*
 * Pins down how markup is measured, when it is refused, and what plain text is taken from it. The
 * first test compares the measure with figures counted by hand, the second sets accepted markup
 * beside refused markup, and the third checks the text left once the tags are gone, including
 * where it is cut. The two string builders let cases grow from the kMax constants, so those cases
 * follow a changed limit. Cases with written counts, such as 31 nested bolds or 16 repeats, do not
 * follow it and have to be worked out again.
 */
#include "Platform/Core/BoundedMarkup.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using ui::BoundedMarkup;

QString repeated(const QString& piece, qsizetype times)
{
    QString text;
    for (qsizetype i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Puts the opening piece before the inner text depth times and the closing piece after it as
// often; where a piece holds several tags, one step of depth adds several levels of elements.
QString nested(const QString& open, const QString& close, int depth, const QString& inner = QStringLiteral("x"))
{
    return repeated(open, depth) + inner + repeated(close, depth);
}

} // namespace

// The measure is what the text engine makes of the markup: its elements (those whose end tag may
// be left out included), nesting by its rules, its tables as rows x columns.
TEST(BoundedMarkup, MeasuresWhatLayoutCostsGrowWith)
{
    struct Case {
        const char* name;
        QString html;
        int depth;
        int tableDepth;
        int tableCells;
    };
    // One nesting of these pieces adds three elements, one table level and one cell, so three
    // nestings measure depth 9, table depth 3 and 3 cells.
    const QString table = QStringLiteral("<table><tr><td>");
    const QString tableEnd = QStringLiteral("</td></tr></table>");
    // Depth is the deepest point, not a total: fifty sibling paragraphs with a bold word give 2,
    // and fifty unclosed ones give 1 because a new paragraph ends the one before. Cells are rows
    // times columns: ten rows of two give 20, and a colspan of 5 above a row with one cell gives 2
    // x 5 = 10. A cell written without a table is counted inside an implied table and row, hence
    // depth 3.
    const Case cases[] = {
        { "plain text", QStringLiteral("a &lt; b and c &gt; d"), 0, 0, 0 },
        { "a less-than before a word opens an element", QStringLiteral("a < b and c > d"), 1, 0, 0 },
        { "nested bold", nested(QStringLiteral("<b>"), QStringLiteral("</b>"), 20), 20, 0, 0 },
        { "siblings", repeated(QStringLiteral("<p><b>x</b></p>"), 50), 2, 0, 0 },
        { "unclosed paragraphs", repeated(QStringLiteral("<p>x"), 50), 1, 0, 0 },
        { "unclosed items", QStringLiteral("<ul>") + repeated(QStringLiteral("<li>x"), 50) + QStringLiteral("</ul>"), 2,
          0, 0 },
        { "a paragraph closes the inline elements of the one before", repeated(QStringLiteral("<p><b><i>x"), 50), 3, 0,
          0 },
        { "void and self-closing", repeated(QStringLiteral("<br><img src='a>b'><x/>"), 50), 0, 0, 0 },
        { "nested tables", nested(table, tableEnd, 3), 9, 3, 3 },
        { "flat table",
          QStringLiteral("<table>") + repeated(QStringLiteral("<tr><td>a<td>b"), 10) + QStringLiteral("</table>"), 3, 1,
          20 },
        { "a cell outside a table gets one", QStringLiteral("<td>a<td>b"), 3, 1, 2 },
        { "a spanning cell counts its columns", QStringLiteral("<table><tr><td colspan=\"5\">a<tr><td>b</table>"), 3, 1,
          10 },
        { "comments hide their tags", QStringLiteral("<!-- <b><b><b> --><b>x</b>"), 1, 0, 0 },
        { "quoted values hide their tags", QStringLiteral("<a title='<table><b>' href=\"x>\">x</a>"), 1, 0, 0 },
        { "closing more than was opened", QStringLiteral("</b></b></table><b>x</b>"), 1, 0, 0 },
        { "upper case", nested(QStringLiteral("<TABLE><TR><TD>"), QStringLiteral("</TD></TR></TABLE>"), 2), 6, 2, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoundedMarkup::Measure measure = BoundedMarkup::measure(c.html);
        EXPECT_EQ(measure.depth, c.depth);
        EXPECT_EQ(measure.tableDepth, c.tableDepth);
        EXPECT_EQ(measure.tableCells, c.tableCells);
        // These shapes also have to be accepted, so lowering a limit under one of the figures
        // above, such as depth 20, makes this test fail.
        EXPECT_TRUE(BoundedMarkup::isWithinLimits(measure));
    }
}

// One past each limit, and the hostile shapes of far past them.
TEST(BoundedMarkup, MarkupPastAnyLimitIsRefused)
{
    const QString table = QStringLiteral("<table><tr><td>");
    const QString tableEnd = QStringLiteral("</td></tr></table>");
    const QString bold = QStringLiteral("<b>");
    const QString boldEnd = QStringLiteral("</b>");
    struct Case {
        const char* name;
        QString within;
        QString past;
    };
    // Where a constant sets the count, the first text sits exactly on the limit and the second one
    // step past it, so the limits are inclusive. Alternating paragraphs and items add two levels a
    // repeat: 16 repeats reach 32 and pass, 17 reach 34 and fail. In the style sheet case both
    // sides have the same 900 bold elements; 3 rules make 2,700 pairings with them, 1,300 rules
    // make 1,170,000. The column span written as an entity spells 128 and is refused, although 128
    // in plain digits passes.
    const Case cases[] = {
        { "size", QString(BoundedMarkup::kMaxCharacters, QLatin1Char('x')),
          QString(BoundedMarkup::kMaxCharacters + 1, QLatin1Char('x')) },
        { "depth", nested(bold, boldEnd, BoundedMarkup::kMaxDepth),
          nested(bold, boldEnd, BoundedMarkup::kMaxDepth + 1) },
        { "elements", repeated(QStringLiteral("<br>"), BoundedMarkup::kMaxElements),
          repeated(QStringLiteral("<br>"), BoundedMarkup::kMaxElements + 1) },
        { "table depth", nested(table, tableEnd, BoundedMarkup::kMaxTableDepth),
          nested(table, tableEnd, BoundedMarkup::kMaxTableDepth + 1) },
        { "table cells",
          QStringLiteral("<table><tr>") + repeated(QStringLiteral("<td>a"), BoundedMarkup::kMaxTableCells),
          QStringLiteral("<table><tr>") + repeated(QStringLiteral("<td>a"), BoundedMarkup::kMaxTableCells + 1) },
        { "tables 2,000 deep", {}, nested(table, tableEnd, 2000) },
        { "bold 100,000 deep", {}, nested(bold, boldEnd, 100000) },
        { "an unclosed quote hides no tags", {}, QStringLiteral("<a href=\"") + QString(40000, QLatin1Char('x')) },
        // The engine ends an unquoted value at a blank or ">": a quote inside one opens nothing.
        { "a stray quote hides no tables", QStringLiteral("<b title=x\">") + nested(table, tableEnd, 3),
          QStringLiteral("<b title=x\">") + nested(table, tableEnd, 20) },
        { "a stray single quote hides no nesting", QStringLiteral("<i class=a'b>") + nested(bold, boldEnd, 31),
          QStringLiteral("<i class=a'b>") + nested(bold, boldEnd, 40) },
        // The engine ignores an end tag with no open element of its name.
        { "an unmatched end tag closes nothing", repeated(QStringLiteral("<b></i>"), BoundedMarkup::kMaxDepth),
          repeated(QStringLiteral("<b></i>"), BoundedMarkup::kMaxDepth + 1) },
        { "script text holds tags",
          QStringLiteral("<script>") + nested(bold, boldEnd, 31) + QStringLiteral("</script>"),
          QStringLiteral("<script>") + nested(table, tableEnd, 4) + QStringLiteral("</script>") },
        // An item inside a paragraph inside an item ...: the engine nests them.
        { "paragraphs and items alternating", repeated(QStringLiteral("<p>x<li>y"), 16),
          repeated(QStringLiteral("<p>x<li>y"), 17) },
        { "a cell spanning the engine's most columns", QStringLiteral("<table><tr><td colspan=128>x</table>"),
          QStringLiteral("<table><tr><td colspan=20480>x</table>") },
        { "a column span written as an entity", {}, QStringLiteral("<table><tr><td colspan=&#49;28>x</table>") },
        { "a style sheet matched against every element",
          QStringLiteral("<style>") + repeated(QStringLiteral("*{color:red}"), 3) + QStringLiteral("</style>")
              + repeated(nested(bold, boldEnd, 30), 30),
          QStringLiteral("<style>") + repeated(QStringLiteral("*{color:red}"), 1300) + QStringLiteral("</style>")
              + repeated(nested(bold, boldEnd, 30), 30) },
        { "a script link", QStringLiteral("<a href=\"https://bank.example/offer\">offer</a>"),
          QStringLiteral("<a href=\"javascript:alert(1)\">offer</a>") },
        { "a script link in capitals after blanks", QStringLiteral("<a href=\"mailto:desk@bank.example\">desk</a>"),
          QStringLiteral("<a href=\" \tJavaScript:alert(1)\">offer</a>") },
        { "a script link written with entities", {}, QStringLiteral("<a href=\"java&#115;cript&#58;alert(1)\">x</a>") },
        { "a script link behind a stray quote", {}, QStringLiteral("<b title=x\"><a href=javascript:alert(1)>x</a>") },
        { "a remote picture", QStringLiteral("<img src=\"qrc:/images/logo.png\"><img src=\"logo.png\">"),
          QStringLiteral("<img src=\"https://tracker.example/pixel.png\">") },
        { "a picture without a scheme on another host", {}, QStringLiteral("<img src=\"//tracker.example/p.png\">") },
        { "a remote background", QStringLiteral("<p style=\"background-color:red\">x</p>"),
          QStringLiteral("<p style=\"background-image:url(http://tracker.example/p.png)\">x</p>") },
        { "a remote cell background",
          {},
          QStringLiteral("<table><tr><td background=\"http://tracker.example/p.png\">x</table>") },
        { "a remote picture behind a stray quote",
          {},
          QStringLiteral("<b title=x\"><img src=https://tracker.example/p.png>") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text means the case has no accepted counterpart, so there is nothing to check
        // on this side.
        if (!c.within.isEmpty()) {
            EXPECT_TRUE(BoundedMarkup::isWithinLimits(c.within));
        }
        EXPECT_FALSE(BoundedMarkup::isWithinLimits(c.past));
    }
}

TEST(BoundedMarkup, PlainTextKeepsTheWordsAndIsCut)
{
    struct Case {
        const char* name;
        QString html;
        QString text;
    };
    // Runs of blanks and line breaks shrink to one blank, while the break between paragraphs
    // becomes a line break. Characters decoded from entities are not read as tags, and an unknown
    // entity stays as written. The 2,000 nested tables, which isWithinLimits() refuses, still give
    // up their one word.
    const Case cases[] = {
        { "tags and blanks", QStringLiteral("<p>Live   <b>prices</b>\n and <i>news</i></p><p>Second</p>"),
          QStringLiteral("Live prices and news\nSecond") },
        { "entities", QStringLiteral("a &lt;b&gt; &amp; &quot;c&quot; &#39;d&#39;&nbsp;e &unknown;"),
          QStringLiteral("a <b> & \"c\" 'd' e &unknown;") },
        { "script, style and comment", QStringLiteral("<style>p{}</style>one<script>two</script><!-- three -->four"),
          QStringLiteral("onefour") },
        { "a lone less-than", QStringLiteral("1 < 2"), QStringLiteral("1 < 2") },
        { "nested tables", nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), 2000),
          QStringLiteral("x") },
        // A quote inside a word opens nothing: the tag ends at its ">" and the words after it stay.
        { "a stray quote", QStringLiteral("<b title=x\">deep <i class='a>b'>text</i></b>"),
          QStringLiteral("deep text") },
        { "quoted values", QStringLiteral("<a href=\"x>y\" title='it\\'s'>link</a>"), QStringLiteral("link") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoundedMarkup::plainText(c.html), c.text);
    }
    // A million repeats make 12 million characters of markup with 5 million characters of text in
    // them, counting the blanks.
    const QString cut = BoundedMarkup::plainText(repeated(QStringLiteral("<b>word</b> "), 1'000'000));
    // The one character past the limit is the ellipsis checked below: kMaxPlainCharacters bounds
    // the text kept, not the mark added after it.
    EXPECT_EQ(cut.size(), BoundedMarkup::kMaxPlainCharacters + 1);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("word word")));
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
}
