#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A JSON text looked at without a parsed tree: whether it holds more than one reply may, whether
// the fast parser (ParsedJson) takes it and with what at its top, and its compact text for the
// log. Memory after the fast parser's index of the text's structure (four bytes a comma, colon,
// bracket, string or scalar), never after its values, and none for a text over the bound.
class JsonText
{
public:
    JsonText() = delete;

    // What one reply may hold before any tree of it is built: a record has a few dozen members,
    // and the longest lists (a series of a million points) hold a few million elements in all.
    static constexpr qsizetype kMaxObjectMembers = 10'000;
    static constexpr qsizetype kMaxListElements = 4'000'000;

    enum class Verdict {
        container, // an object or a list, taken by the fast parser
        scalar,    // a bare value (number, text, Boolean, null), taken by the fast parser
        overBound, // an object of more members, or lists of more elements in all, than the bound
        refused,   // refused by the fast parser (ill-formed, or a form only Qt's parser reads)
    };

    // The bound first (withinBound()), then one validating walk of the fast parser's reader on
    // demand over the whole text, with the fast parser's acceptance (ParsedJson::ok()). The text is
    // read in place when it has ParsedJson::kPadding spare bytes after its end, else copied; a text
    // that is mostly long strings of ASCII without control characters and escapes is read from a
    // copy without what stands between their quotes, which is all the same to the reader.
    static Verdict walk(const QByteArray& text);

    struct Scan {
        bool withinBound = true;
        bool escapes = false; // a backslash stands in a string (as far as the pass went)
        // For a list at the top whose first element is no object or list: that element's text,
        // as far as it goes (unchecked).
        std::optional<QByteArrayView> firstScalarElement;
    };
    // One pass over the text's brackets and commas outside its strings, without allocating after
    // the text's size: whether its objects and lists stay within the bound (what lies deeper than
    // Qt's parser reads is not counted: both parsers refuse it), and the first element of a list
    // at its top. No parser reads a text before the bound is told.
    static Scan scan(QByteArrayView text);
    static bool withinBound(QByteArrayView text);

    // Taken while the fast parser's reader on demand indexes a long text (JsonText::walk(), the
    // series reader): that index is four bytes a structural character, so two long texts at once
    // (the log's check of a reply and the reply's reading) would add their indexes to the peak.
    // A short text takes no turn. The holder must not wait for anything else meanwhile.
    class LongTextTurn
    {
    public:
        explicit LongTextTurn(qsizetype textSize);
        ~LongTextTurn();
        LongTextTurn(const LongTextTurn&) = delete;
        LongTextTurn& operator=(const LongTextTurn&) = delete;

        static constexpr qsizetype kLongText = 4 * 1024 * 1024;

    private:
        bool held_ = false;
    };

    // Why a text is over the bound, for the decoding error.
    static QString overBoundReason();

    struct Start {
        QByteArray utf8;       // the compact text's start, whole characters
        qint64 bytesAfter = 0; // the text's bytes after what the start was made of
    };
    // The text as it came with the blanks outside its strings (and a leading byte order mark)
    // left out, as far as maxUnits UTF-16 units hold it (no character split), after the prefix;
    // the rest of the text is counted by its length, not read.
    static Start compactStart(QByteArrayView text, qint64 maxUnits, QByteArray prefix = {});
};
