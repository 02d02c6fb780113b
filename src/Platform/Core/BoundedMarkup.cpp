#include "Platform/Core/BoundedMarkup.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == ':';
}

// Elements that never hold content.
bool isOneOf(QStringView name, const auto& names)
{
    return std::any_of(names.begin(), names.end(),
                       [name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; });
}

bool isVoid(QStringView name)
{
    static const std::array<const char*, 14> names { "area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                                     "input", "link", "meta", "param", "source", "track", "wbr" };
    return isOneOf(name, names);
}

// Elements whose end tag may be left out: counting them as levels would make a plain list
// look deep.
bool closesByItself(QStringView name)
{
    static const std::array<const char*, 12> names { "p",  "li",     "td",    "th",    "tr",    "dt",
                                                     "dd", "option", "thead", "tbody", "tfoot", "colgroup" };
    return isOneOf(name, names);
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

bool is(QStringView name, const char* other)
{
    return name.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}

// One tag at `at` (a "<"), or what to skip there.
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
    // The tag ends at the first ">" outside quoted attribute values.
    QChar quote;
    qsizetype end = nameEnd;
    for (; end < size; ++end) {
        const QChar c = html[end];
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            break;
        }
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

} // namespace

BoundedMarkup::Measure BoundedMarkup::measure(const QString& html)
{
    Measure result;
    result.characters = html.size();
    if (!isWithinLimits(result)) {
        return result;
    }
    const qsizetype size = html.size();
    int depth = 0;
    int tables = 0;
    qsizetype at = html.indexOf(QLatin1Char('<'));
    while (at >= 0 && at < size && isWithinLimits(result)) {
        const Tag tag = readTag(html, at);
        qsizetype next = tag.next;
        if (tag.kind == Tag::Kind::end) {
            if (is(tag.name, "table")) {
                tables = std::max(0, tables - 1);
            }
            if (!isVoid(tag.name) && !closesByItself(tag.name)) {
                depth = std::max(0, depth - 1);
            }
        } else if (tag.kind == Tag::Kind::start) {
            ++result.elements;
            if (is(tag.name, "td") || is(tag.name, "th")) {
                ++result.tableCells;
            } else if (is(tag.name, "table")) {
                result.tableDepth = std::max(result.tableDepth, ++tables);
            }
            if (!tag.selfClosing && !isVoid(tag.name) && !closesByItself(tag.name)) {
                result.depth = std::max(result.depth, ++depth);
                if (holdsRawText(tag.name)) {
                    next = rawTextEnd(html, next, tag.name);
                }
            }
        }
        at = html.indexOf(QLatin1Char('<'), next);
    }
    return result;
}

bool BoundedMarkup::isWithinLimits(const Measure& measure)
{
    return measure.characters <= kMaxCharacters && measure.depth <= kMaxDepth && measure.elements <= kMaxElements
        && measure.tableDepth <= kMaxTableDepth && measure.tableCells <= kMaxTableCells;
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
