#pragma once

#include <QString>

namespace ui {

// Markup from outside (a server's HTML) is held against fixed limits before anything lays it
// out: laying out a text document costs far more than its size suggests for deep nesting and
// for tables (nested tables grow it exponentially). One pass over the text, without parsing it,
// measures what the limits bound; markup past any of them is shown as its plain text instead,
// cut to kMaxPlainCharacters. The limits keep the worst layout within one frame's time or so
// (bench_MarkupAndPictureBounds); docs/ARCHITECTURE.md has the table.
class BoundedMarkup
{
public:
    static constexpr qsizetype kMaxCharacters = 32 * 1024; // UTF-16 units of markup
    static constexpr int kMaxDepth = 32;                   // elements open at once
    static constexpr int kMaxElements = 2000;              // start tags
    static constexpr int kMaxTableDepth = 3;               // tables open at once
    static constexpr int kMaxTableCells = 128;             // "td" and "th" start tags
    static constexpr qsizetype kMaxPlainCharacters = 8000; // of the plain text shown instead

    struct Measure {
        qsizetype characters = 0;
        int depth = 0; // the most elements open at once
        int elements = 0;
        int tableDepth = 0;
        int tableCells = 0;
    };

    // What the markup holds. Elements that close by themselves (void elements, "<x/>") and
    // those whose end tag may be left out (p, li, td, tr, ...) open no level; the text of
    // comments, scripts and styles is skipped. The pass stops early once a limit is passed.
    static Measure measure(const QString& html);
    static bool isWithinLimits(const Measure& measure);
    static bool isWithinLimits(const QString& html) { return isWithinLimits(measure(html)); }

    // The text of the markup without its tags, scripts, styles and comments: blanks collapsed,
    // a line break for each block element, the common entities decoded; cut to
    // kMaxPlainCharacters, a cut ending in an ellipsis.
    static QString plainText(const QString& html);
};

} // namespace ui
