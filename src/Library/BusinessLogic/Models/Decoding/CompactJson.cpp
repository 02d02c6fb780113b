#include "CompactJson.h"

#include <QChar>
#include <QLatin1StringView>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Qt's parser's limit of nested lists and objects.
constexpr int kNestingLimit = 1024;
// Objects of at most this many members are sorted by insertion.
constexpr std::size_t kFewMembers = 16;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The four hex digits at p as one UTF-16 unit; -1 when they are not four hex digits.
int hexUnit(const char* p)
{
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(p[i]);
        if (digit < 0) {
            return -1;
        }
        unit = unit * 16 + digit;
    }
    return unit;
}

// Whether a "\uDCxx" escape of a low surrogate starts at p (end not reached before its end).
bool lowSurrogateEscapeAt(const char* p, const char* end)
{
    if (end - p < 6 || p[0] != '\\' || p[1] != 'u') {
        return false;
    }
    const int unit = hexUnit(p + 2);
    return unit >= 0 && QChar::isLowSurrogate(char16_t(unit));
}

// The length of the UTF-8 character at p as Qt's parser takes it (no overlong form, no
// surrogate, nothing past U+10FFFF), 0 when there is none.
int utf8Length(const char* p, const char* end, char32_t* codePoint = nullptr)
{
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80) {
        if (codePoint) {
            *codePoint = lead;
        }
        return 1;
    }
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (end - p < length) {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(p[i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    if (codePoint) {
        *codePoint = value;
    }
    return length;
}

// The end of the number at p as Qt's parser reads it ("-", digits, a fraction, an exponent, each
// where it stands), and whether the parser tries it as an integer first.
const char* numberEnd(const char* p, const char* end, bool* isInt)
{
    *isInt = true;
    if (p < end && *p == '-') {
        ++p;
    }
    if (p < end && *p == '0') {
        ++p;
    } else {
        while (p < end && isDigit(*p)) {
            ++p;
        }
    }
    if (p < end && *p == '.') {
        ++p;
        while (p < end && isDigit(*p)) {
            *isInt = *isInt && *p == '0';
            ++p;
        }
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        *isInt = false;
        ++p;
        if (p < end && (*p == '-' || *p == '+')) {
            ++p;
        }
        while (p < end && isDigit(*p)) {
            ++p;
        }
    }
    return p;
}

// The parts of a number in JSON's own grammar; none for any other form.
struct StrictNumber {
    bool valid = false;
    bool integer = false;       // no fraction, no exponent
    qsizetype digits = 0;       // of the integer part
    qsizetype significant = 0;  // digits from the first non-zero one, without the exponent's
    qsizetype leadingZeros = 0; // zeros after the point before the first non-zero digit ("0.00x")
    bool endsInNonZero = false; // the last digit before any exponent is not a zero
    bool exponent = false;
};

StrictNumber strictNumber(std::string_view text)
{
    StrictNumber number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    const std::size_t intStart = i;
    if (i < text.size() && text[i] == '0') {
        ++i;
    } else {
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
    }
    number.digits = qsizetype(i - intStart);
    if (number.digits == 0) {
        return number;
    }
    const bool intIsZero = text[intStart] == '0';
    number.significant = intIsZero ? 0 : number.digits;
    number.endsInNonZero = text[i - 1] != '0';
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t fracStart = i;
        bool seenNonZero = !intIsZero;
        while (i < text.size() && isDigit(text[i])) {
            if (text[i] != '0') {
                seenNonZero = true;
            } else if (!seenNonZero) {
                ++number.leadingZeros;
            }
            if (seenNonZero) {
                ++number.significant;
            }
            ++i;
        }
        if (i == fracStart) {
            return number;
        }
        number.endsInNonZero = text[i - 1] != '0';
    } else {
        number.integer = true;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        number.integer = false;
        number.exponent = true;
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        const std::size_t expStart = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        if (i == expStart) {
            return number;
        }
    }
    number.valid = i == text.size();
    return number;
}

// Whether an integer in JSON's grammar fits the fast parser's 64 bits (signed, or unsigned
// when not negative).
bool fitsSixtyFourBits(std::string_view text)
{
    const bool negative = text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.size() < 19) {
        return true;
    }
    if (digits.size() > 20) {
        return false;
    }
    if (negative) {
        return digits.size() == 19 && digits <= std::string_view("9223372036854775808");
    }
    return digits.size() == 19 || digits <= std::string_view("18446744073709551615");
}

// Checks a text under Qt's parser's rules (QJsonDocument::fromJson, step for step) with raw
// control characters refused inside strings, and notes whether the fast parser would refuse it
// (a form only Qt's parser takes), which decides how its numbers are kept.
class Checker
{
public:
    Checker(const char* begin, const char* end)
        : p_(begin)
        , end_(end)
    {
    }

    bool document()
    {
        if (end_ - p_ > 3 && static_cast<unsigned char>(p_[0]) == 0xEF && static_cast<unsigned char>(p_[1]) == 0xBB
            && static_cast<unsigned char>(p_[2]) == 0xBF) {
            p_ += 3;
            qtOnly_ = true;
        }
        const char token = nextToken();
        const bool read = token == '[' ? array() : token == '{' ? object() : false;
        if (!read) {
            return false;
        }
        eatSpace();
        return p_ == end_;
    }

    bool qtOnly() const { return qtOnly_; }

private:
    bool eatSpace()
    {
        while (p_ < end_ && isBlank(*p_)) {
            ++p_;
        }
        return p_ < end_;
    }

    char nextToken()
    {
        if (!eatSpace()) {
            return 0;
        }
        const char token = *p_++;
        switch (token) {
        case '[':
        case '{':
        case ':':
        case ',':
        case ']':
        case '}':
        case '"': return token;
        default: return 0;
        }
    }

    bool object()
    {
        if (++depth_ > kNestingLimit) {
            return false;
        }
        char token = nextToken();
        while (token == '"') {
            if (!string() || nextToken() != ':' || !eatSpace() || !value()) {
                return false;
            }
            token = nextToken();
            if (token != ',') {
                break;
            }
            token = nextToken();
            if (token == '}') {
                return false;
            }
        }
        if (token != '}') {
            return false;
        }
        --depth_;
        return true;
    }

    bool array()
    {
        if (++depth_ > kNestingLimit || !eatSpace()) {
            return false;
        }
        if (*p_ == ']') {
            ++p_;
        } else {
            for (;;) {
                if (!eatSpace() || !value()) {
                    return false;
                }
                const char token = nextToken();
                if (token == ']') {
                    break;
                }
                if (token != ',') {
                    return false;
                }
            }
        }
        --depth_;
        return true;
    }

    bool literal(std::string_view rest, qsizetype needed)
    {
        if (end_ - p_ < needed) {
            return false;
        }
        for (const char c : rest) {
            if (*p_++ != c) {
                return false;
            }
        }
        return true;
    }

    bool value()
    {
        switch (*p_++) {
        case 'n': return literal("ull", 4);
        case 't': return literal("rue", 4);
        case 'f': return literal("alse", 5);
        case '"': return string();
        case '[': return array();
        case '{': return object();
        case ',':
        case ']':
        case '}': return false;
        default: --p_; return number();
        }
    }

    bool number()
    {
        const char* start = p_;
        bool isInt = true;
        p_ = numberEnd(p_, end_, &isInt);
        if (p_ >= end_) {
            return false;
        }
        const std::string_view text(start, std::size_t(p_ - start));
        const StrictNumber strict = strictNumber(text);
        if (!strict.valid || (strict.integer && !fitsSixtyFourBits(text))) {
            qtOnly_ = true;
        }
        // Short numbers of JSON's grammar without an exponent always read.
        if (strict.valid && !strict.exponent && (strict.integer ? strict.digits < 19 : text.size() < 300)) {
            return true;
        }
        const QByteArray bytes = QByteArray::fromRawData(start, p_ - start);
        bool ok = false;
        if (isInt) {
            bytes.toLongLong(&ok);
            if (ok) {
                return true;
            }
        }
        bytes.toDouble(&ok);
        return ok;
    }

    bool string()
    {
        bool highPending = false; // a high surrogate escape not yet followed by a low one
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                break;
            }
            if (c < 0x20) {
                return false;
            }
            if (c != '\\') {
                const int length = utf8Length(p_, end_);
                if (length == 0) {
                    return false;
                }
                p_ += length;
                qtOnly_ = qtOnly_ || highPending;
                highPending = false;
                continue;
            }
            if (++p_ >= end_) {
                return false;
            }
            const auto escaped = static_cast<unsigned char>(*p_++);
            if (escaped < 0x20) {
                return false;
            }
            int unit = -1;
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't': break;
            case 'u':
                if (p_ > end_ - 4) {
                    return false;
                }
                unit = hexUnit(p_);
                if (unit < 0) {
                    return false;
                }
                p_ += 4;
                break;
            default:
                // Qt's parser takes any other character after a backslash as itself.
                qtOnly_ = true;
                break;
            }
            const bool low = unit >= 0 && QChar::isLowSurrogate(char16_t(unit));
            qtOnly_ = qtOnly_ || (highPending != low);
            highPending = unit >= 0 && QChar::isHighSurrogate(char16_t(unit));
        }
        qtOnly_ = qtOnly_ || highPending;
        ++p_;
        return p_ < end_;
    }

    const char* p_;
    const char* end_;
    int depth_ = 0;
    bool qtOnly_ = false;
};

// The end of the string whose opening quote is at p (after its closing quote); null when the
// text ends before.
const char* stringEnd(const char* p, const char* end)
{
    for (++p; p < end; ++p) {
        if (*p == '\\') {
            ++p;
        } else if (*p == '"') {
            return p + 1;
        }
    }
    return nullptr;
}

// The end of the value at p (brackets and strings followed, nothing else checked); null when
// the text ends before.
const char* valueEnd(const char* p, const char* end)
{
    if (*p == '"') {
        return stringEnd(p, end);
    }
    if (*p != '[' && *p != '{') {
        while (p < end && !isBlank(*p) && *p != ',' && *p != ']' && *p != '}') {
            ++p;
        }
        return p;
    }
    int depth = 0;
    while (p < end) {
        switch (*p) {
        case '"':
            p = stringEnd(p, end);
            if (p == nullptr) {
                return nullptr;
            }
            continue;
        case '[':
        case '{': ++depth; break;
        case ']':
        case '}': --depth; break;
        default: break;
        }
        ++p;
        if (depth == 0) {
            return p;
        }
    }
    return nullptr;
}

const char* afterBlanks(const char* p, const char* end)
{
    while (p < end && isBlank(*p)) {
        ++p;
    }
    return p;
}

// The string at p as Qt holds it (UTF-16), in a checked text.
QString decodedString(const char* p, const char* end)
{
    QString text;
    for (++p; *p != '"';) {
        if (*p != '\\') {
            char32_t codePoint = 0;
            p += utf8Length(p, end, &codePoint);
            if (QChar::requiresSurrogates(codePoint)) {
                text += QChar(QChar::highSurrogate(codePoint));
                text += QChar(QChar::lowSurrogate(codePoint));
            } else {
                text += QChar(char16_t(codePoint));
            }
            continue;
        }
        const char escaped = p[1];
        p += 2;
        switch (escaped) {
        case 'b': text += QChar(0x8); break;
        case 'f': text += QChar(0xC); break;
        case 'n': text += QChar(0xA); break;
        case 'r': text += QChar(0xD); break;
        case 't': text += QChar(0x9); break;
        case 'u':
            text += QChar(char16_t(hexUnit(p)));
            p += 4;
            break;
        default: text += QChar(char16_t(static_cast<unsigned char>(escaped))); break;
        }
    }
    return text;
}

// A key read from its text as far as it is well-formed UTF-8 and escapes (what is not becomes
// U+FFFD): enough to compare it with a known key.
QString plainKey(const char* quote, const char* keyEnd)
{
    QString key;
    for (const char* p = quote + 1; p < keyEnd - 1;) {
        if (*p == '\\' && keyEnd - 1 - p >= 2) {
            const char escaped = p[1];
            if (escaped == 'u' && keyEnd - 1 - p >= 6 && hexUnit(p + 2) >= 0) {
                key += QChar(char16_t(hexUnit(p + 2)));
                p += 6;
            } else {
                key += QChar(char16_t(static_cast<unsigned char>(escaped)));
                p += 2;
            }
            continue;
        }
        char32_t codePoint = 0;
        const int length = utf8Length(p, keyEnd - 1, &codePoint);
        if (length == 0) {
            key += QChar::ReplacementCharacter;
            ++p;
            continue;
        }
        key += QString::fromUcs4(&codePoint, 1);
        p += length;
    }
    return key;
}

// Writes a checked text as Qt's compact writer writes its parsed value, keeping at most the
// given number of UTF-16 units and counting the bytes of the rest.
class Writer
{
public:
    Writer(const char* begin, const char* end, bool qtOnly, qint64 maxUnits)
        : p_(begin)
        , end_(end)
        , qtOnly_(qtOnly)
        , room_(maxUnits)
    {
        levels_.reserve(kNestingLimit + 1);
        out_.reserve(qsizetype(std::min<qint64>(maxUnits, end - begin)));
    }

    CompactJson::Start document()
    {
        if (end_ - p_ > 3 && static_cast<unsigned char>(p_[0]) == 0xEF) {
            p_ += 3; // the byte order mark
        }
        value();
        return { std::move(out_), bytesAfter_ };
    }

private:
    struct Member {
        const char* key;      // its opening quote
        std::string_view raw; // between the quotes
        bool plain;           // ASCII without escapes: raw is the key
        bool escaped;         // holds an escape
        QString decoded;      // the key, when not plain
        const char* value;
    };

    // ASCII text: a UTF-16 unit a byte, cut anywhere.
    void put(const char* bytes, qsizetype size)
    {
        if (!full_) {
            if (size <= room_) {
                out_.append(bytes, size);
                room_ -= size;
                return;
            }
            out_.append(bytes, qsizetype(room_));
            size -= qsizetype(room_);
            room_ = 0;
            full_ = true;
        }
        bytesAfter_ += size;
    }

    // One character of two to four bytes (two UTF-16 units for four), kept whole or not at all.
    void putCharacter(const char* bytes, qsizetype size)
    {
        const qint64 units = size == 4 ? 2 : 1;
        if (!full_ && units <= room_) {
            out_.append(bytes, size);
            room_ -= units;
            return;
        }
        full_ = true;
        bytesAfter_ += size;
    }

    void put(char c) { put(&c, 1); }
    void put(std::string_view text) { put(text.data(), qsizetype(text.size())); }

    void skipBlanks()
    {
        while (p_ < end_ && isBlank(*p_)) {
            ++p_;
        }
    }

    void value()
    {
        skipBlanks();
        switch (*p_) {
        case '{': object(); return;
        case '[': array(); return;
        case '"': string(); return;
        case 'n':
            put("null");
            p_ += 4;
            return;
        case 't':
            put("true");
            p_ += 4;
            return;
        case 'f':
            put("false");
            p_ += 5;
            return;
        default: number(); return;
        }
    }

    void array()
    {
        ++p_;
        put('[');
        bool first = true;
        for (;;) {
            skipBlanks();
            if (*p_ == ']') {
                ++p_;
                break;
            }
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (!first) {
                put(',');
            }
            first = false;
            value();
        }
        put(']');
    }

    static QString keyText(const Member& member)
    {
        return member.plain ? QString::fromLatin1(member.raw.data(), qsizetype(member.raw.size())) : member.decoded;
    }

    // The order of Qt's objects: UTF-16 units, except that Qt's parser, which keeps a key without
    // escapes as UTF-8, orders such a key by code points.
    int compareKeys(const Member& a, const Member& b) const
    {
        if (a.plain && b.plain) {
            return a.raw.compare(b.raw);
        }
        if (qtOnly_ && (!a.escaped || !b.escaped)) {
            if (!a.escaped && !b.escaped) {
                return a.raw.compare(b.raw); // UTF-8 goes by code points
            }
            const QList<uint> left = keyText(a).toUcs4();
            const QList<uint> right = keyText(b).toUcs4();
            return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end()) ? -1
                : left == right                                                                       ? 0
                                                                                                      : 1;
        }
        if (!a.plain && !b.plain) {
            return QStringView(a.decoded).compare(QStringView(b.decoded));
        }
        if (!a.plain) {
            return QStringView(a.decoded).compare(QLatin1StringView(b.raw.data(), qsizetype(b.raw.size())));
        }
        return -QStringView(b.decoded).compare(QLatin1StringView(a.raw.data(), qsizetype(a.raw.size())));
    }

    void object()
    {
        ++p_;
        if (levels_.size() <= depth_) {
            levels_.emplace_back();
        }
        std::vector<Member>& members = levels_[depth_];
        members.clear();
        for (;;) {
            skipBlanks();
            if (*p_ == '}') {
                ++p_;
                break;
            }
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            Member member { p_, {}, true, false, {}, nullptr };
            const char* keyEnd = stringEnd(p_, end_);
            member.raw = std::string_view(p_ + 1, std::size_t(keyEnd - p_ - 2));
            member.escaped = member.raw.find('\\') != std::string_view::npos;
            member.plain = !member.escaped && std::none_of(member.raw.begin(), member.raw.end(), [](char c) {
                return static_cast<unsigned char>(c) >= 0x80;
            });
            if (!member.plain) {
                member.decoded = decodedString(p_, end_);
            }
            p_ = keyEnd;
            skipBlanks();
            ++p_; // the colon
            skipBlanks();
            member.value = p_;
            p_ = valueEnd(p_, end_);
            members.push_back(std::move(member));
        }
        const auto before = [this](const Member& a, const Member& b) { return compareKeys(a, b) < 0; };
        if (members.size() <= kFewMembers) {
            // Most objects are small records: sorted in place, without the merge's buffer.
            for (std::size_t index = 1; index < members.size(); ++index) {
                for (std::size_t at = index; at > 0 && before(members[at], members[at - 1]); --at) {
                    std::swap(members[at], members[at - 1]);
                }
            }
        } else {
            std::stable_sort(members.begin(), members.end(), before);
        }
        const char* after = p_;
        ++depth_;
        put('{');
        bool first = true;
        for (std::size_t index = 0; index < members.size(); ++index) {
            // A key given twice keeps its last value.
            if (index + 1 < members.size() && compareKeys(members[index], members[index + 1]) == 0) {
                continue;
            }
            if (!first) {
                put(',');
            }
            first = false;
            p_ = members[index].key;
            string();
            put(':');
            p_ = members[index].value;
            value();
        }
        put('}');
        --depth_;
        p_ = after;
    }

    void putUnit(char16_t unit)
    {
        if (unit >= 0x80) {
            if (QChar::isSurrogate(unit)) {
                putEscape(unit);
                return;
            }
            const char bytes[3] = { char(unit < 0x800 ? 0xC0 | (unit >> 6) : 0xE0 | (unit >> 12)),
                                    char(unit < 0x800 ? 0x80 | (unit & 0x3F) : 0x80 | ((unit >> 6) & 0x3F)),
                                    char(0x80 | (unit & 0x3F)) };
            putCharacter(bytes, unit < 0x800 ? 2 : 3);
            return;
        }
        switch (unit) {
        case '"': put("\\\""); return;
        case '\\': put("\\\\"); return;
        case 0x8: put("\\b"); return;
        case 0xC: put("\\f"); return;
        case 0xA: put("\\n"); return;
        case 0xD: put("\\r"); return;
        case 0x9: put("\\t"); return;
        default: break;
        }
        if (unit < 0x20) {
            putEscape(unit);
            return;
        }
        put(char(unit));
    }

    void putEscape(char16_t unit)
    {
        static constexpr char kDigits[] = "0123456789abcdef";
        const char bytes[6] = { '\\',
                                'u',
                                kDigits[(unit >> 12) & 0xF],
                                kDigits[(unit >> 8) & 0xF],
                                kDigits[(unit >> 4) & 0xF],
                                kDigits[unit & 0xF] };
        put(bytes, 6);
    }

    void string()
    {
        ++p_;
        put('"');
        for (;;) {
            const char* run = p_;
            while (static_cast<unsigned char>(*p_) >= 0x20 && static_cast<unsigned char>(*p_) < 0x80 && *p_ != '"'
                   && *p_ != '\\') {
                ++p_;
            }
            if (p_ > run) {
                put(run, p_ - run);
            }
            if (*p_ == '"') {
                ++p_;
                break;
            }
            if (*p_ != '\\') {
                const int length = utf8Length(p_, end_);
                putCharacter(p_, length);
                p_ += length;
                continue;
            }
            const char escaped = p_[1];
            p_ += 2;
            switch (escaped) {
            case 'b': putUnit(0x8); break;
            case 'f': putUnit(0xC); break;
            case 'n': putUnit(0xA); break;
            case 'r': putUnit(0xD); break;
            case 't': putUnit(0x9); break;
            case 'u': {
                const auto unit = char16_t(hexUnit(p_));
                p_ += 4;
                if (QChar::isHighSurrogate(unit) && lowSurrogateEscapeAt(p_, end_)) {
                    const char32_t codePoint = QChar::surrogateToUcs4(unit, char16_t(hexUnit(p_ + 2)));
                    p_ += 6;
                    const char bytes[4] = { char(0xF0 | (codePoint >> 18)), char(0x80 | ((codePoint >> 12) & 0x3F)),
                                            char(0x80 | ((codePoint >> 6) & 0x3F)), char(0x80 | (codePoint & 0x3F)) };
                    putCharacter(bytes, 4);
                } else {
                    putUnit(unit);
                }
                break;
            }
            default: putUnit(char16_t(static_cast<unsigned char>(escaped))); break;
            }
        }
        put('"');
    }

    void putNumber(const QByteArray& text) { put(text.constData(), text.size()); }

    void putDouble(double figure) { putNumber(QByteArray::number(figure, 'g', QLocale::FloatingPointShortest)); }

    void number()
    {
        const char* start = p_;
        bool isInt = true;
        p_ = numberEnd(p_, end_, &isInt);
        const std::string_view text(start, std::size_t(p_ - start));
        const StrictNumber strict = strictNumber(text);
        // The forms that both parsers keep and the writer writes as they stand: integers without
        // a minus zero, and decimals of at most 15 significant digits that end in a non-zero digit
        // and that the writer writes without an exponent (it takes the shorter form: 0.001 but
        // 1e-04, 0.00012).
        if (strict.valid && !strict.exponent) {
            const bool minusZero = text.size() == 2 && text == "-0";
            if (strict.integer ? strict.digits < 19 && !minusZero
                               : strict.endsInNonZero && strict.significant <= 15 && strict.leadingZeros <= 2) {
                put(text);
                return;
            }
        }
        const QByteArray bytes = QByteArray::fromRawData(start, p_ - start);
        bool ok = false;
        if (qtOnly_) {
            // Qt's parser: an integer when it reads as one, otherwise a double that it keeps as an
            // integer when it is whole and within 64 bits.
            if (isInt) {
                const qlonglong integer = bytes.toLongLong(&ok);
                if (ok) {
                    putNumber(QByteArray::number(integer));
                    return;
                }
            }
            const double figure = bytes.toDouble();
            if (std::trunc(figure) == figure && figure >= -9223372036854775808.0 && figure < 9223372036854775808.0) {
                putNumber(QByteArray::number(qint64(figure)));
            } else {
                putDouble(figure);
            }
            return;
        }
        // The fast parser: an integer within 64 signed bits as one, anything else as a double,
        // which Qt's value keeps as an integer when it is whole and within 2^53.
        if (strict.integer) {
            const qlonglong integer = bytes.toLongLong(&ok);
            if (ok) {
                putNumber(QByteArray::number(integer));
                return;
            }
            putDouble(double(bytes.toULongLong()));
            return;
        }
        const double figure = bytes.toDouble();
        if (std::trunc(figure) == figure && std::abs(figure) <= 9007199254740992.0) {
            putNumber(QByteArray::number(qint64(figure)));
        } else {
            putDouble(figure);
        }
    }

    const char* p_;
    const char* end_;
    bool qtOnly_;
    qint64 room_; // the UTF-16 units still to write
    QByteArray out_;
    qint64 bytesAfter_ = 0;
    bool full_ = false;
    std::size_t depth_ = 0;
    std::vector<std::vector<Member>> levels_; // the members of the objects being written, by depth
};

} // namespace

std::optional<QByteArrayView> CompactJson::firstElement(QByteArrayView list)
{
    const char* end = list.data() + list.size();
    const char* p = afterBlanks(list.data(), end);
    if (p == end || *p != '[') {
        return std::nullopt;
    }
    p = afterBlanks(p + 1, end);
    if (p == end || *p == ']' || *p == ',') {
        return std::nullopt;
    }
    const char* valueStop = valueEnd(p, end);
    if (valueStop == nullptr || valueStop == p) {
        return std::nullopt;
    }
    return QByteArrayView(p, valueStop - p);
}

void CompactJson::forEachTopMember(QByteArrayView text,
                                   const std::function<bool(const QString&, QByteArrayView)>& visit)
{
    const char* end = text.data() + text.size();
    const char* p = afterBlanks(text.data(), end);
    if (p == end || *p != '{') {
        return;
    }
    for (p = afterBlanks(p + 1, end); p < end && *p == '"';) {
        const char* keyEnd = stringEnd(p, end);
        if (keyEnd == nullptr) {
            return;
        }
        const char* colon = afterBlanks(keyEnd, end);
        if (colon == end || *colon != ':') {
            return;
        }
        const char* value = afterBlanks(colon + 1, end);
        const char* valueStop = value < end ? valueEnd(value, end) : nullptr;
        if (valueStop == nullptr || valueStop == value) {
            return;
        }
        if (!visit(plainKey(p, keyEnd), QByteArrayView(value, valueStop - value))) {
            return;
        }
        p = afterBlanks(valueStop, end);
        if (p == end || *p != ',') {
            return;
        }
        p = afterBlanks(p + 1, end);
    }
}

bool CompactJson::isObjectOrList(QByteArrayView text)
{
    return Checker(text.data(), text.data() + text.size()).document();
}

bool CompactJson::isPlainObjectOrList(QByteArrayView text)
{
    Checker checker(text.data(), text.data() + text.size());
    return checker.document() && !checker.qtOnly();
}

std::optional<CompactJson::Start> CompactJson::write(QByteArrayView text, qint64 maxUnits)
{
    Checker checker(text.data(), text.data() + text.size());
    if (!checker.document()) {
        return std::nullopt;
    }
    return Writer(text.data(), text.data() + text.size(), checker.qtOnly(), maxUnits).document();
}
