#include "Platform/Core/BoundedMarkup.h"

#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <array>
#include <vector>

namespace ui {

namespace {

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == ':';
}

// Whether the name is one of `names`, in any case.
bool isOneOf(QStringView name, const auto& names)
{
    return std::any_of(names.begin(), names.end(),
                       [name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; });
}

bool isBlock(QStringView name)
{
    static const std::array<const char*, 17> names { "p",  "br", "div", "li", "tr", "table", "ul", "ol",        "h1",
                                                     "h2", "h3", "h4",  "h5", "h6", "pre",   "hr", "blockquote" };
    return isOneOf(name, names);
}

bool holdsRawText(QStringView name)
{
    static const std::array<const char*, 2> names { "script", "style" };
    return isOneOf(name, names);
}

// One tag at `at` (a "<"), or what to skip there, as the plain text reads it: without the text
// engine's rules, which a document shown as plain text does not need.
struct Tag {
    enum class Kind { text, skipped, start, end } kind = Kind::text;
    QStringView name; // as written
    bool selfClosing = false;
    qsizetype next = 0; // where the text goes on
};

Tag readTag(QStringView html, qsizetype at)
{
    const qsizetype size = html.size();
    Tag tag;
    tag.next = at + 1;
    if (html.mid(at, std::min<qsizetype>(4, size - at)) == QLatin1String("<!--")) {
        const qsizetype end = html.indexOf(QLatin1String("-->"), at + 4);
        tag.kind = Tag::Kind::skipped;
        tag.next = end < 0 ? size : end + 3;
        return tag;
    }
    if (at + 1 < size && (html[at + 1] == QLatin1Char('!') || html[at + 1] == QLatin1Char('?'))) {
        const qsizetype end = html.indexOf(QLatin1Char('>'), at + 2);
        tag.kind = Tag::Kind::skipped;
        tag.next = end < 0 ? size : end + 1;
        return tag;
    }
    const bool closing = at + 1 < size && html[at + 1] == QLatin1Char('/');
    const qsizetype nameStart = at + (closing ? 2 : 1);
    qsizetype nameEnd = nameStart;
    while (nameEnd < size && isNameCharacter(html[nameEnd])) {
        ++nameEnd;
    }
    if (nameEnd == nameStart || !html[nameStart].isLetter()) {
        return tag; // a "<" of the text
    }
    tag.name = html.mid(nameStart, nameEnd - nameStart);
    // The tag ends at the first ">" outside quoted words. As the text engine reads a tag, a quote
    // opens a quoted word only where a word starts (after a blank or "="): `title=x">` ends at
    // its ">".
    qsizetype end = nameEnd;
    bool wordStart = true;
    while (end < size) {
        const QChar c = html[end];
        if (c == QLatin1Char('>')) {
            break;
        }
        if (wordStart && (c == QLatin1Char('"') || c == QLatin1Char('\''))) {
            // A single-quoted word is not ended by a quote after a backslash.
            ++end;
            while (end < size && !(html[end] == c && (c == QLatin1Char('"') || html[end - 1] != QLatin1Char('\\')))) {
                ++end;
            }
            end = std::min(end + 1, size);
            wordStart = false;
            continue;
        }
        wordStart = c.isSpace() || c == QLatin1Char('=');
        ++end;
    }
    tag.kind = closing ? Tag::Kind::end : Tag::Kind::start;
    tag.selfClosing = end > nameEnd && end < size && html[end - 1] == QLatin1Char('/');
    tag.next = end < size ? end + 1 : size;
    return tag;
}

// Where the raw text of a script or style ends (at its end tag, or the end of the text).
qsizetype rawTextEnd(QStringView html, qsizetype from, QStringView name)
{
    for (qsizetype end = html.indexOf(QLatin1String("</"), from); end >= 0;
         end = html.indexOf(QLatin1String("</"), end + 2)) {
        if (html.mid(end + 2, std::min(name.size(), html.size() - end - 2)).compare(name, Qt::CaseInsensitive) == 0) {
            return end;
        }
    }
    return html.size();
}

void appendEntity(QString& text, QStringView html, qsizetype& at)
{
    static const std::array<std::pair<const char*, char16_t>, 7> named { { { "&lt;", u'<' },
                                                                           { "&gt;", u'>' },
                                                                           { "&amp;", u'&' },
                                                                           { "&quot;", u'"' },
                                                                           { "&apos;", u'\'' },
                                                                           { "&#39;", u'\'' },
                                                                           { "&nbsp;", u' ' } } };
    for (const auto& [entity, character] : named) {
        const QLatin1String name(entity);
        if (html.mid(at, std::min<qsizetype>(name.size(), html.size() - at)).compare(name, Qt::CaseInsensitive) == 0) {
            text += QChar(character);
            at += name.size();
            return;
        }
    }
    text += QLatin1Char('&');
    ++at;
}

// The elements whose rules the text engine's reader applies when it opens or closes one.
enum class Element { other, p, li, dd, dt, dl, tr, td, th, thead, tbody, tfoot, caption, table, body, head, style };

Element elementNamed(QStringView name)
{
    static const std::array<std::pair<const char*, Element>, 17> names { {
        { "p", Element::p },
        { "li", Element::li },
        { "dd", Element::dd },
        { "dt", Element::dt },
        { "dl", Element::dl },
        { "tr", Element::tr },
        { "td", Element::td },
        { "th", Element::th },
        { "thead", Element::thead },
        { "tbody", Element::tbody },
        { "tfoot", Element::tfoot },
        { "caption", Element::caption },
        { "table", Element::table },
        { "body", Element::body },
        { "qt", Element::body },
        { "head", Element::head },
        { "style", Element::style },
    } };
    for (const auto& [n, element] : names) {
        if (name == QLatin1String(n)) {
            return element;
        }
    }
    return Element::other;
}

// Elements the engine closes as soon as they open.
bool holdsNothing(QStringView name)
{
    static const std::array<const char*, 4> names { "img", "hr", "br", "meta" };
    return isOneOf(name, names);
}

// Elements the engine takes for blocks (a new paragraph closes the inline elements up to one).
bool isEngineBlock(QStringView name)
{
    static const std::array<const char*, 22> names { "blockquote", "body", "caption", "center", "dd", "div", "dl", "dt",
                                                     "h1",         "h2",   "h3",      "h4",     "h5", "h6",  "hr", "li",
                                                     "ol",         "p",    "pre",     "qt",     "td", "th" };
    return isOneOf(name, names) || name == QLatin1String("ul");
}

// Elements whose content is not shown; nothing inside them is a block.
bool hidesItsContent(QStringView name)
{
    static const std::array<const char*, 6> names { "head", "link", "meta", "script", "style", "title" };
    return isOneOf(name, names);
}

// Where the engine lets an element be a child: elsewhere it goes up to an ancestor that allows it.
bool allowedIn(Element element, Element parent)
{
    switch (element) {
    case Element::dd:
    case Element::dt: return parent == Element::dl;
    case Element::tr:
        return parent == Element::table || parent == Element::thead || parent == Element::tbody
            || parent == Element::tfoot;
    case Element::td:
    case Element::th: return parent == Element::tr;
    case Element::thead:
    case Element::tbody:
    case Element::tfoot:
    case Element::caption: return parent == Element::table;
    case Element::body: return parent != Element::head;
    default: return true;
    }
}

// The engine's most columns of a cell.
constexpr int kEngineMaxColumnSpan = 20480;

// Reads markup as the text engine's reader does, without making its nodes: where a tag begins
// and ends (a quote counts only at the start of a word; a tag ends at the first ">" after its
// attributes), comments, end tags (one closes the nearest open element of its name and the
// elements inside it; one with no such element is ignored), and the rules that choose an
// element's parent. Measures what reading costs: elements, nesting, tables open, columns of
// cells, style rules matched.
class EngineReading
{
public:
    EngineReading(QStringView html, BoundedMarkup::Measure& measure)
        : html_(html)
        , measure_(measure)
    {
    }

    void read()
    {
        while (at_ < html_.size() && BoundedMarkup::isWithinLimits(measure_)) {
            const QChar c = html_[at_++];
            if (c == QLatin1Char('<')) {
                tag();
            } else if (styleOpen_ && (c == QLatin1Char('{') || c == QLatin1Char('&'))) {
                // Every rule has a "{"; an entity may stand for one.
                ++pendingStyleRules_;
            }
        }
    }

private:
    struct Open {
        QString name;
        Element element = Element::other;
        bool hidden = false; // inside an element whose content is not shown
        bool block = false;
    };

    bool startsWith(char16_t c, qsizetype ahead = 0) const
    {
        return at_ + ahead < html_.size() && html_[at_ + ahead] == QChar(c);
    }

    void skipBlanks()
    {
        while (at_ < html_.size() && html_[at_].isSpace() && html_[at_] != QChar(QChar::ParagraphSeparator)) {
            ++at_;
        }
    }

    void skipPast(char16_t c)
    {
        while (at_ < html_.size() && html_[at_++] != QChar(c)) { }
    }

    // One word: quoted (double quotes; single quotes, where a quote after a backslash does not
    // end it) or up to a blank, "<", ">", "=" or "/>". `entity` tells whether it holds an "&",
    // which the engine may decode.
    QString word(bool* entity = nullptr)
    {
        QString result;
        const auto take = [&result, entity](QChar c) {
            if (c == QLatin1Char('&') && entity) {
                *entity = true;
            }
            result += c;
        };
        if (startsWith(u'"')) {
            ++at_;
            while (at_ < html_.size()) {
                const QChar c = html_[at_++];
                if (c == QLatin1Char('"')) {
                    break;
                }
                take(c);
            }
        } else if (startsWith(u'\'')) {
            ++at_;
            while (at_ < html_.size()) {
                const QChar c = html_[at_++];
                if (c == QLatin1Char('\'') && html_[at_ - 2] != QLatin1Char('\\')) {
                    break;
                }
                take(c);
            }
        } else {
            while (at_ < html_.size()) {
                const QChar c = html_[at_];
                if (c == QLatin1Char('>') || (c == QLatin1Char('/') && startsWith(u'>', 1)) || c == QLatin1Char('<')
                    || c == QLatin1Char('=') || c.isSpace()) {
                    break;
                }
                take(c);
                ++at_;
            }
        }
        return result;
    }

    // After a "<".
    void tag()
    {
        skipBlanks();
        if (startsWith(u'!')) {
            ++at_;
            if (startsWith(u'-') && startsWith(u'-', 1)) {
                const qsizetype end = html_.indexOf(QLatin1String("-->"), at_ + 2);
                at_ = end < 0 ? html_.size() : end + 3;
            } else {
                skipPast(u'>');
            }
            return; // a style sheet goes on after a comment
        }
        if (startsWith(u'/')) {
            ++at_;
            endTag();
        } else {
            startTag();
        }
    }

    void endTag()
    {
        if (styleOpen_) {
            // The engine reads the style sheet when the next tag after it is an end tag.
            styleRules_ += pendingStyleRules_;
        }
        styleOpen_ = false;
        pendingStyleRules_ = 0;
        const QString name = word().toLower().trimmed();
        skipPast(u'>');
        if (name.isEmpty()) {
            return;
        }
        for (auto open = open_.size(); open > 0; --open) {
            if (open_[open - 1].name == name) {
                open_.resize(open - 1);
                return;
            }
        }
    }

    void startTag()
    {
        styleOpen_ = false;
        pendingStyleRules_ = 0;
        const QString name = word().toLower();
        int columns = 1;
        if (at_ < html_.size() && html_[at_].isSpace()) {
            readAttributes(columns);
        }
        bool closed = false;
        for (; at_ < html_.size() && html_[at_] != QLatin1Char('>'); ++at_) {
            closed = closed || html_[at_] == QLatin1Char('/');
        }
        ++at_;

        ++measure_.elements;
        const Element element = elementNamed(name);
        auto parent = open_.size();
        const auto hasOpen = [this, &parent](Element e) {
            return std::any_of(open_.begin(), open_.begin() + qsizetype(parent),
                               [e](const Open& o) { return o.element == e; });
        };
        // A cell outside a row gets a table and a row, a row outside a table a table.
        if (element == Element::td && !hasOpen(Element::tr)) {
            open(QStringLiteral("table"), Element::table, parent);
            open(QStringLiteral("tr"), Element::tr, parent);
            measure_.elements += 2;
        } else if (element == Element::tr && !hasOpen(Element::table)) {
            open(QStringLiteral("table"), Element::table, parent);
            ++measure_.elements;
        }
        if (element == Element::p) {
            // A paragraph inside a paragraph (with only inline elements between) closes it.
            auto block = parent;
            while (block > 0 && !open_[block - 1].block) {
                --block;
            }
            if (block > 0 && open_[block - 1].element == Element::p) {
                parent = block;
            }
        }
        if ((element == Element::p || element == Element::li) && parent > 0 && open_[parent - 1].element == element) {
            --parent;
        }
        while (parent > 0 && !allowedIn(element, open_[parent - 1].element)) {
            --parent;
        }
        // The engine matches every style rule against the element and each of its ancestors.
        measure_.styleMatches += styleRules_ * qint64(parent + 1);
        if (element == Element::td || element == Element::th) {
            measure_.tableCells += columns;
        }
        open_.resize(parent);
        if (!name.isEmpty() && !closed && !holdsNothing(name)) {
            open(name, element, parent);
            styleOpen_ = element == Element::style;
        }
    }

    void readAttributes(int& columns)
    {
        while (at_ < html_.size()) {
            skipBlanks();
            if (startsWith(u'>') || startsWith(u'/')) {
                return;
            }
            const QString key = word().toLower();
            if (key.isEmpty()) {
                return;
            }
            skipBlanks();
            if (!startsWith(u'=')) {
                continue;
            }
            ++at_;
            skipBlanks();
            bool entity = false;
            const QString value = word(&entity);
            if (key == QLatin1String("colspan") && !value.isEmpty()) {
                bool ok = false;
                const int span = value.toInt(&ok);
                // A value with an entity is taken at the most the engine allows.
                columns = entity ? kEngineMaxColumnSpan : ok ? std::clamp(span, 1, kEngineMaxColumnSpan) : columns;
            }
        }
    }

    // Opens an element under the first `parent` open ones; `parent` becomes the new element.
    void open(const QString& name, Element element, std::size_t& parent)
    {
        const bool hidden = (parent > 0 && open_[parent - 1].hidden) || hidesItsContent(name);
        open_.resize(parent);
        open_.push_back({ name, element, hidden, !hidden && isEngineBlock(name) });
        parent = open_.size();
        measure_.depth = std::max(measure_.depth, int(open_.size()));
        if (element == Element::table) {
            const auto tables = std::count_if(open_.begin(), open_.end(),
                                              [](const Open& o) { return o.element == Element::table; });
            measure_.tableDepth = std::max(measure_.tableDepth, int(tables));
        }
    }

    QStringView html_;
    BoundedMarkup::Measure& measure_;
    qsizetype at_ = 0;
    std::vector<Open> open_;
    bool styleOpen_ = false; // a style element was the last tag: its text is a style sheet
    qint64 pendingStyleRules_ = 0;
    qint64 styleRules_ = 0;
};

// A document that loads nothing: no style sheet, picture or file is read while it is read in.
class UnloadedDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

bool isScriptLink(const QString& href)
{
    // Address readers drop blanks and control characters around a scheme and inside it.
    QString compact;
    for (const QChar c : href) {
        if (c.unicode() > 0x20) {
            compact += c;
        }
        if (compact.size() > 11) {
            break;
        }
    }
    return compact.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive)
        || compact.startsWith(QLatin1String("vbscript:"), Qt::CaseInsensitive);
}

// A picture named by an address of its own (a scheme or a host) that is not one of the
// application's resources; a relative name stays with the document.
bool isRemotePicture(const QString& name)
{
    const QUrl url(name.trimmed());
    return !url.host().isEmpty()
        || (!url.scheme().isEmpty() && url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) != 0);
}

// Reads the markup into a document, never laid out, and measures its tables (inside each other,
// cells as rows x columns), its links and its pictures.
void measureDocument(const QString& html, BoundedMarkup::Measure& measure)
{
    UnloadedDocument document;
    document.setUndoRedoEnabled(false);
    document.setHtml(html);
    // Each frame with the number of tables it is in, itself included (a picture has a frame).
    std::vector<std::pair<QTextFrame*, int>> frames { { document.rootFrame(), 0 } };
    int cells = 0;
    while (!frames.empty()) {
        auto [frame, tables] = frames.back();
        frames.pop_back();
        if (const auto* table = qobject_cast<QTextTable*>(frame)) {
            cells += table->rows() * table->columns();
            measure.tableDepth = std::max(measure.tableDepth, ++tables);
        }
        for (QTextFrame* child : frame->childFrames()) {
            frames.emplace_back(child, tables);
        }
    }
    measure.tableCells = std::max(measure.tableCells, cells);
    for (const QTextFormat& format : document.allFormats()) {
        if (format.isCharFormat() && isScriptLink(format.toCharFormat().anchorHref())) {
            ++measure.scriptLinks;
        }
        if ((format.isImageFormat() && isRemotePicture(format.toImageFormat().name()))
            || isRemotePicture(format.stringProperty(QTextFormat::BackgroundImageUrl))) {
            ++measure.remotePictures;
        }
    }
}

} // namespace

BoundedMarkup::Measure BoundedMarkup::measure(const QString& html)
{
    Measure result;
    result.characters = html.size();
    if (!isWithinLimits(result)) {
        return result;
    }
    // Reading it into a document costs with the square of its nesting: the tags first.
    EngineReading(html, result).read();
    if (isWithinLimits(result)) {
        measureDocument(html, result);
    }
    return result;
}

bool BoundedMarkup::isWithinLimits(const Measure& measure)
{
    return measure.characters <= kMaxCharacters && measure.depth <= kMaxDepth && measure.elements <= kMaxElements
        && measure.tableDepth <= kMaxTableDepth && measure.tableCells <= kMaxTableCells
        && measure.styleMatches <= kMaxStyleMatches && measure.scriptLinks == 0 && measure.remotePictures == 0;
}

QString BoundedMarkup::plainText(const QString& html)
{
    QString text;
    text.reserve(std::min<qsizetype>(html.size(), kMaxPlainCharacters) + 1);
    const qsizetype size = html.size();
    bool blank = false; // a blank is due before the next word
    const auto lineBreak = [&text, &blank] {
        while (text.endsWith(QLatin1Char(' '))) {
            text.chop(1);
        }
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) {
            text += QLatin1Char('\n');
        }
        blank = false;
    };
    qsizetype at = 0;
    while (at < size && text.size() < kMaxPlainCharacters) {
        const QChar c = html[at];
        if (c == QLatin1Char('<')) {
            const Tag tag = readTag(html, at);
            if (tag.kind == Tag::Kind::text) {
                // A "<" of the text itself.
            } else {
                at = tag.next;
                if (tag.kind == Tag::Kind::start && holdsRawText(tag.name) && !tag.selfClosing) {
                    at = rawTextEnd(html, at, tag.name);
                } else if (tag.kind != Tag::Kind::skipped && isBlock(tag.name)) {
                    lineBreak();
                }
                continue;
            }
        }
        if (c.isSpace()) {
            blank = !text.isEmpty() && !text.endsWith(QLatin1Char('\n'));
            ++at;
            continue;
        }
        if (blank) {
            text += QLatin1Char(' ');
            blank = false;
        }
        if (c == QLatin1Char('&')) {
            appendEntity(text, html, at);
        } else {
            text += c;
            ++at;
        }
    }
    while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    if (at < size && text.size() >= kMaxPlainCharacters) {
        text.truncate(kMaxPlainCharacters);
        text += QChar(0x2026);
    }
    return text;
}

} // namespace ui
