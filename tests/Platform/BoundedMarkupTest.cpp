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

QString nested(const QString& open, const QString& close, int depth, const QString& inner = QStringLiteral("x"))
{
    return repeated(open, depth) + inner + repeated(close, depth);
}

} // namespace

TEST(BoundedMarkup, MeasuresWhatLayoutCostsGrowWith)
{
    struct Case {
        const char* name;
        QString html;
        int depth;
        int tableDepth;
        int tableCells;
    };
    const QString table = QStringLiteral("<table><tr><td>");
    const QString tableEnd = QStringLiteral("</td></tr></table>");
    const Case cases[] = {
        { "plain text", QStringLiteral("a < b and c > d"), 0, 0, 0 },
        { "nested bold", nested(QStringLiteral("<b>"), QStringLiteral("</b>"), 20), 20, 0, 0 },
        { "siblings", repeated(QStringLiteral("<p><b>x</b></p>"), 50), 1, 0, 0 },
        { "unclosed paragraphs and items", repeated(QStringLiteral("<p>x<li>y"), 50), 0, 0, 0 },
        { "void and self-closing", repeated(QStringLiteral("<br><img src='a>b'><x/>"), 50), 0, 0, 0 },
        { "nested tables", nested(table, tableEnd, 3), 3, 3, 3 },
        { "flat table",
          QStringLiteral("<table>") + repeated(QStringLiteral("<tr><td>a<td>b"), 10) + QStringLiteral("</table>"), 1, 1,
          20 },
        { "comment and script hide their tags",
          QStringLiteral("<!-- <b><b><b> --><script>if (a<b) { '<table>' }</script><style>td<b{}</style>"), 1, 0, 0 },
        { "closing more than was opened", QStringLiteral("</b></b></table><b>x</b>"), 1, 0, 0 },
        { "upper case", nested(QStringLiteral("<TABLE><TR><TD>"), QStringLiteral("</TD></TR></TABLE>"), 2), 2, 2, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoundedMarkup::Measure measure = BoundedMarkup::measure(c.html);
        EXPECT_EQ(measure.depth, c.depth);
        EXPECT_EQ(measure.tableDepth, c.tableDepth);
        EXPECT_EQ(measure.tableCells, c.tableCells);
        EXPECT_TRUE(BoundedMarkup::isWithinLimits(measure));
    }
}

// One past each limit, and the hostile shapes of far past them.
TEST(BoundedMarkup, MarkupPastAnyLimitIsRefused)
{
    const QString table = QStringLiteral("<table><tr><td>");
    const QString tableEnd = QStringLiteral("</td></tr></table>");
    struct Case {
        const char* name;
        QString within;
        QString past;
    };
    const Case cases[] = {
        { "size", QString(BoundedMarkup::kMaxCharacters, QLatin1Char('x')),
          QString(BoundedMarkup::kMaxCharacters + 1, QLatin1Char('x')) },
        { "depth", nested(QStringLiteral("<b>"), QStringLiteral("</b>"), BoundedMarkup::kMaxDepth),
          nested(QStringLiteral("<b>"), QStringLiteral("</b>"), BoundedMarkup::kMaxDepth + 1) },
        { "elements", repeated(QStringLiteral("<br>"), BoundedMarkup::kMaxElements),
          repeated(QStringLiteral("<br>"), BoundedMarkup::kMaxElements + 1) },
        { "table depth", nested(table, tableEnd, BoundedMarkup::kMaxTableDepth),
          nested(table, tableEnd, BoundedMarkup::kMaxTableDepth + 1) },
        { "table cells",
          QStringLiteral("<table><tr>") + repeated(QStringLiteral("<td>a"), BoundedMarkup::kMaxTableCells),
          QStringLiteral("<table><tr>") + repeated(QStringLiteral("<td>a"), BoundedMarkup::kMaxTableCells + 1) },
        { "tables 2,000 deep", {}, nested(table, tableEnd, 2000) },
        { "bold 100,000 deep", {}, nested(QStringLiteral("<b>"), QStringLiteral("</b>"), 100000) },
        { "an unclosed quote hides no tags", {}, QStringLiteral("<a href=\"") + QString(40000, QLatin1Char('x')) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoundedMarkup::plainText(c.html), c.text);
    }
    const QString cut = BoundedMarkup::plainText(repeated(QStringLiteral("<b>word</b> "), 1'000'000));
    EXPECT_EQ(cut.size(), BoundedMarkup::kMaxPlainCharacters + 1);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("word word")));
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
}
