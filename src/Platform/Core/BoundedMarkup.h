#pragma once

#include <QString>

namespace ui {

// Markup from outside (a server's HTML) is held against fixed limits before anything lays it
// out: laying out a text document costs far more than its size suggests for tables (nested
// tables grow it exponentially), and the text engine's own reading of it grows with the square
// of its nesting and with its style sheets. The measure is taken on what the engine makes of
// the markup, in two steps: first the tags are read exactly as the engine's reader reads them
// (quotes, comments and end tags as it takes them, elements opened and closed by its rules),
// which bounds what reading it costs; only then is it read into a document that is never laid
// out, whose tables, links and pictures are measured. Markup past any limit, or with a script
// link or a picture from elsewhere, is shown as its plain text instead, cut to
// kMaxPlainCharacters. The limits keep the worst case within one frame's time or so
// (bench_MarkupAndPictureBounds); docs/ARCHITECTURE.md has the table. The document is made and
// destroyed in the call, loads nothing and is never laid out, so the gate may run on a worker
// thread as well as on the main thread.
class BoundedMarkup
{
public:
    static constexpr qsizetype kMaxCharacters = 32 * 1024; // UTF-16 units of markup
    static constexpr int kMaxDepth = 32;                   // elements open at once
    static constexpr int kMaxElements = 2000;              // elements the engine makes
    static constexpr int kMaxTableDepth = 3;               // tables inside each other
    static constexpr int kMaxTableCells = 128;             // cells of all tables, rows x columns
    // Style rules times the elements they are matched against (each element and its
    // ancestors): what the engine's reading spends on the document's style sheets.
    static constexpr qint64 kMaxStyleMatches = 50'000;
    static constexpr qsizetype kMaxPlainCharacters = 8000; // of the plain text shown instead

    struct Measure {
        qsizetype characters = 0;
        int depth = 0; // the most elements open at once
        int elements = 0;
        int tableDepth = 0;
        int tableCells = 0;
        qint64 styleMatches = 0;
        int scriptLinks = 0;    // links to "javascript:" or "vbscript:"
        int remotePictures = 0; // pictures (images, backgrounds) named by another scheme or host
    };

    // What the markup holds, as the text engine reads it. Stops early once a limit is passed:
    // the figures are then lower bounds.
    static Measure measure(const QString& html);
    static bool isWithinLimits(const Measure& measure);
    static bool isWithinLimits(const QString& html) { return isWithinLimits(measure(html)); }

    // The text of the markup without its tags, scripts, styles and comments: blanks collapsed,
    // a line break for each block element, the common entities decoded; cut to
    // kMaxPlainCharacters, a cut ending in an ellipsis.
    static QString plainText(const QString& html);
};

} // namespace ui
