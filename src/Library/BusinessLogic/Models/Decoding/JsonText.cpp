#include "JsonText.h"

#include "JsonView.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ondemand = simdjson::ondemand;

namespace {

// The fast parser refuses a list or object this deep (the one at the top is at depth 1); its
// reader on demand keeps places for shallower ones only.
constexpr int kFastDepthLimit = int(simdjson::DEFAULT_MAX_DEPTH);
// Qt's parser refuses lists and objects nested deeper than this.
constexpr int kQtNestingLimit = 1024;
// The thread's reader keeps the buffers of texts up to this size (most replies); a longer one's
// go with it, so that the log's and the decoding thread hold no long reply's index.
constexpr std::size_t kKeptCapacity = 1024 * 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether a number's text has a non-zero digit before its exponent: one that reads as zero then
// is too small to hold, which the fast parser takes as zero and Qt's parser refuses, so
// ParsedJson refuses it.
bool hasNonZeroDigit(std::string_view number)
{
    for (const char c : number) {
        if (c == 'e' || c == 'E' || isBlank(c) || c == ',' || c == ']' || c == '}') {
            return false;
        }
        if (c >= '1' && c <= '9') {
            return true;
        }
    }
    return false;
}

// The text of a value's token, to the next structural character (blanks after it included).
std::string_view tokenOf(ondemand::value& value)
{
    return value.raw_json_token();
}

std::string_view tokenOf(ondemand::document& document)
{
    std::string_view token;
    return document.raw_json_token().get(token) == simdjson::SUCCESS ? token : std::string_view();
}

class Walker
{
public:
    // Whether a backslash stands in any string of the text (JsonText::Scan): without one, no
    // string needs more than the reader's index has checked.
    explicit Walker(bool escapes)
        : escapes_(escapes)
    {
    }

    bool list(ondemand::array array, int depth)
    {
        for (simdjson::simdjson_result<ondemand::value> element : array) {
            ondemand::value value;
            if (std::move(element).get(value) != simdjson::SUCCESS || !this->value(value, depth)) {
                return false;
            }
        }
        return true;
    }

    bool object(ondemand::object object, int depth)
    {
        for (simdjson::simdjson_result<ondemand::field> member : object) {
            ondemand::field field;
            std::string_view key;
            if (std::move(member).get(field) != simdjson::SUCCESS
                || field.unescaped_key().get(key) != simdjson::SUCCESS) {
                return false;
            }
            if (!value(field.value(), depth)) {
                return false;
            }
        }
        return true;
    }

    // A scalar read as the fast parser reads it, without keeping it.
    template<typename Value>
    bool scalar(Value& value, ondemand::json_type type) const
    {
        switch (type) {
        case ondemand::json_type::string: {
            // Without a backslash the text is the string: the reader's index has already checked
            // its characters, and a value inside a list or object is passed over when left. Escapes
            // are checked by unescaping.
            if constexpr (std::is_same_v<Value, ondemand::value>) {
                if (!escapes_) {
                    return true;
                }
                const std::string_view token = tokenOf(value);
                if (!token.empty() && std::memchr(token.data(), '\\', token.size()) == nullptr) {
                    return true;
                }
            }
            std::string_view text;
            return value.get_string().get(text) == simdjson::SUCCESS;
        }
        case ondemand::json_type::number: {
            const std::string_view token = tokenOf(value);
            ondemand::number number;
            if (value.get_number().get(number) != simdjson::SUCCESS) {
                return false;
            }
            return !(number.is_double() && number.get_double() == 0 && hasNonZeroDigit(token));
        }
        case ondemand::json_type::boolean: {
            bool truth = false;
            return value.get_bool().get(truth) == simdjson::SUCCESS;
        }
        case ondemand::json_type::null: {
            bool isNull = false;
            return value.is_null().get(isNull) == simdjson::SUCCESS && isNull;
        }
        default: return false;
        }
    }

private:
    bool value(ondemand::value value, int depth)
    {
        ondemand::json_type type;
        if (value.type().get(type) != simdjson::SUCCESS) {
            return false;
        }
        // A list or object is opened only within the depth the reader keeps places for.
        if (type == ondemand::json_type::array) {
            ondemand::array array;
            return depth + 1 < kFastDepthLimit && value.get_array().get(array) == simdjson::SUCCESS
                && list(array, depth + 1);
        }
        if (type == ondemand::json_type::object) {
            ondemand::object object;
            return depth + 1 < kFastDepthLimit && value.get_object().get(object) == simdjson::SUCCESS
                && this->object(object, depth + 1);
        }
        return scalar(value, type);
    }

    bool escapes_;
};

JsonText::Verdict walkDocument(ondemand::parser& parser, const simdjson::padded_string_view& text, bool escapes)
{
    ondemand::document document;
    ondemand::json_type type;
    if (parser.iterate(text).get(document) != simdjson::SUCCESS || document.type().get(type) != simdjson::SUCCESS) {
        return JsonText::Verdict::refused;
    }
    Walker walker(escapes);
    bool read = false;
    if (type == ondemand::json_type::array) {
        ondemand::array array;
        read = document.get_array().get(array) == simdjson::SUCCESS && walker.list(array, 1);
    } else if (type == ondemand::json_type::object) {
        ondemand::object object;
        read = document.get_object().get(object) == simdjson::SUCCESS && walker.object(object, 1);
    } else {
        read = walker.scalar(document, type);
    }
    if (!read) {
        return JsonText::Verdict::refused;
    }
    // A scalar at the top has been read as the only token; after a list or an object nothing may
    // follow (the reader has no place left to point at).
    const bool container = type == ondemand::json_type::array || type == ondemand::json_type::object;
    const char* after = nullptr;
    if (container && document.current_location().get(after) != simdjson::OUT_OF_BOUNDS) {
        return JsonText::Verdict::refused;
    }
    return container ? JsonText::Verdict::container : JsonText::Verdict::scalar;
}

} // namespace

namespace {

// Bytes that end a run without structure: quotes, brackets and commas.
constexpr std::array<bool, 256> kStructural = [] {
    std::array<bool, 256> table {};
    for (const char c : { '"', '{', '}', '[', ']', ',' }) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

// Bytes that end a run without structure outside strings, with the backslash, which stands
// nowhere there in a JSON text.
constexpr std::array<bool, 256> kStructuralOrBackslash = [] {
    std::array<bool, 256> table = kStructural;
    table[static_cast<unsigned char>('\\')] = true;
    return table;
}();

// The first byte from p on that is a quote or a backslash, or with kPlain also a control
// character or a byte of a character of several bytes; nullptr when there is none before the
// end. Long strings are most of a long body: they are passed over in blocks of 64 bytes where the
// processor has AVX2 (asked at run time), else of 32.
template<bool kPlain>
const char* stopRest(const char* p, const char* end)
{
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\' || (kPlain && (c < 0x20 || c >= 0x80))) {
            return p;
        }
    }
    return nullptr;
}

#if defined(__SSE2__)
template<bool kPlain>
__m128i stopsIn(__m128i bytes)
{
    const __m128i found = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                       _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
    // Compared as signed bytes, those from 0x80 on are below the blank too.
    return kPlain ? _mm_or_si128(found, _mm_cmpgt_epi8(_mm_set1_epi8(0x20), bytes)) : found;
}
#endif

template<bool kPlain>
const char* stopBy32(const char* p, const char* end)
{
#if defined(__SSE2__)
    for (; end - p >= 32; p += 32) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(stopsIn<kPlain>(low))
                                                | (_mm_movemask_epi8(stopsIn<kPlain>(high)) << 16));
        if (mask != 0) {
            return p + __builtin_ctz(mask);
        }
    }
#endif
    return stopRest<kPlain>(p, end);
}

#if defined(__x86_64__)
template<bool kPlain>
__attribute__((target("avx2"))) __m256i stopsIn(__m256i bytes)
{
    const __m256i found = _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('"')),
                                          _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\\')));
    return kPlain ? _mm256_or_si256(found, _mm256_cmpgt_epi8(_mm256_set1_epi8(0x20), bytes)) : found;
}

template<bool kPlain>
__attribute__((target("avx2"))) const char* stopBy64(const char* p, const char* end)
{
    for (; end - p >= 64; p += 64) {
        const __m256i lowFound = stopsIn<kPlain>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
        const __m256i highFound = stopsIn<kPlain>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)));
        if (_mm256_testz_si256(_mm256_or_si256(lowFound, highFound), _mm256_or_si256(lowFound, highFound)) == 0) {
            const std::uint64_t mask = std::uint64_t(std::uint32_t(_mm256_movemask_epi8(lowFound)))
                | std::uint64_t(std::uint32_t(_mm256_movemask_epi8(highFound))) << 32;
            return p + __builtin_ctzll(mask);
        }
    }
    return stopBy32<kPlain>(p, end);
}
#endif

using StopSearch = const char* (*)(const char*, const char*);

template<bool kPlain>
StopSearch stopSearch()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") != 0) {
        return stopBy64<kPlain>;
    }
#endif
    return stopBy32<kPlain>;
}

const char* quoteOrBackslash(const char* p, const char* end)
{
    static const StopSearch search = stopSearch<false>();
    return search(p, end);
}

// Up to the first byte that a string cannot hold as it stands (see stopRest()).
const char* plainRunEnd(const char* p, const char* end)
{
    static const StopSearch search = stopSearch<true>();
    return search(p, end);
}

// The end of the string whose opening quote is at p: after its closing quote; nullptr when the
// text ends first. Notes whether a backslash stands in it, and whether it is plain: ASCII without
// control characters and escapes, which every parser takes as it stands, whatever its length.
const char* stringEnd(const char* p, const char* end, bool* escapes, bool* plain = nullptr)
{
    const char* at = plainRunEnd(p + 1, end);
    if (at == nullptr) {
        return nullptr;
    }
    if (plain != nullptr) {
        *plain = *at == '"';
    }
    if (*at == '"') {
        return at + 1;
    }
    for (;;) {
        at = quoteOrBackslash(at, end);
        if (at == nullptr) {
            return nullptr;
        }
        if (*at == '"') {
            return at + 1;
        }
        *escapes = true;
        at += 2; // the backslash and the character it escapes
        if (at >= end) {
            return nullptr;
        }
    }
}

const char* afterBlanks(const char* p, const char* end)
{
    while (p < end && isBlank(*p)) {
        ++p;
    }
    return p;
}

// A string of this many bytes and more between its quotes is left out of the reader's index when
// it is plain (see stringEnd()) and such strings are most of the text.
constexpr qsizetype kLongPlainString = 64 * 1024;

// The interiors of a text's long plain strings, where they start and how long they are.
struct LongPlainStrings {
    std::vector<std::pair<qsizetype, qsizetype>> interiors;
    qsizetype bytes = 0;
    // A backslash outside strings, where the parsers' readings of the quotes may part: the text
    // is read whole.
    bool strayBackslash = false;
};

// One pass of JsonText::scan(); with `strings`, the long plain strings noted as well.
JsonText::Scan scanText(QByteArrayView text, LongPlainStrings* strings)
{
    struct Level {
        bool object;
        qsizetype commas;
    };
    std::vector<Level> levels;
    // Lists and objects nested deeper than Qt's parser reads are counted, not kept: both parsers
    // refuse the text there, before its tree holds more.
    std::size_t deeper = 0;
    qsizetype listElements = 0;
    JsonText::Scan scan;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        while (p < end && !kStructuralOrBackslash[static_cast<unsigned char>(*p)]) {
            ++p;
        }
        if (p == end) {
            break;
        }
        const char c = *p;
        switch (c) {
        case '"': {
            const char* const open = p;
            bool plain = false;
            p = stringEnd(p, end, &scan.escapes, &plain);
            if (p == nullptr) {
                return scan;
            }
            const qsizetype interior = p - open - 2;
            if (strings != nullptr && plain && interior >= kLongPlainString) {
                strings->interiors.push_back({ open + 1 - text.data(), interior });
                strings->bytes += interior;
            }
            continue;
        }
        case '\\':
            if (strings != nullptr) {
                strings->strayBackslash = true;
            }
            break;
        case '{':
        case '[': {
            if (levels.size() > std::size_t(kQtNestingLimit)) {
                ++deeper;
                break;
            }
            levels.push_back({ c == '{', 0 });
            // A list that is not empty holds one element more than its commas.
            const char* first = afterBlanks(p + 1, end);
            if (c == '[' && first < end && *first != ']') {
                if (++listElements > JsonText::kMaxListElements) {
                    scan.withinBound = false;
                    return scan;
                }
                if (levels.size() == 1 && *first != '{' && *first != '[') {
                    bool escapes = false;
                    const char* stop = *first == '"' ? stringEnd(first, end, &escapes) : first;
                    while (stop != nullptr && stop < end && !kStructural[static_cast<unsigned char>(*stop)]
                           && !isBlank(*stop)) {
                        ++stop;
                    }
                    if (stop != nullptr) {
                        scan.firstScalarElement = QByteArrayView(first, stop - first);
                    }
                }
            }
            break;
        }
        case '}':
        case ']':
            if (deeper > 0) {
                --deeper;
            } else if (!levels.empty()) {
                levels.pop_back();
            }
            break;
        default: // a comma
            if (deeper == 0 && !levels.empty()) {
                Level& level = levels.back();
                ++level.commas;
                if (level.object ? level.commas + 1 > JsonText::kMaxObjectMembers
                                 : ++listElements > JsonText::kMaxListElements) {
                    scan.withinBound = false;
                    return scan;
                }
            }
            break;
        }
        ++p;
    }
    return scan;
}

// Copies the text without the interiors of its long plain strings to `out`.
void copyWithoutInteriors(QByteArrayView text, const LongPlainStrings& strings, char* out)
{
    qsizetype from = 0;
    for (const auto& [start, length] : strings.interiors) {
        out = std::copy(text.data() + from, text.data() + start, out);
        from = start + length;
    }
    std::copy(text.data() + from, text.data() + text.size(), out);
}

} // namespace

JsonText::Scan JsonText::scan(QByteArrayView text)
{
    return scanText(text, nullptr);
}

bool JsonText::withinBound(QByteArrayView text)
{
    return scan(text).withinBound;
}

JsonText::Verdict JsonText::walk(const QByteArray& text)
{
    if (text.isEmpty()) {
        return Verdict::refused;
    }
    LongPlainStrings strings;
    const Scan bound = scanText(text, &strings);
    if (!bound.withinBound) {
        return Verdict::overBound;
    }
    const LongTextTurn turn(text.size());
    thread_local ondemand::parser parser;
    Verdict verdict = Verdict::refused;
    // A text that is mostly long plain strings (a document sent as text) is read without their
    // interiors: the reader's index reads every byte again, and what stands between the quotes of
    // a plain string changes nothing of what the reader takes.
    const qsizetype rest = text.size() - strings.bytes;
    simdjson::padded_string shorter;
    if (!strings.strayBackslash && strings.bytes >= rest) {
        shorter = simdjson::padded_string(std::size_t(rest));
        if (shorter.data() != nullptr) {
            copyWithoutInteriors(text, strings, shorter.data());
        }
    }
    if (shorter.data() != nullptr) {
        verdict = walkDocument(parser, shorter, bound.escapes);
    } else if (text.capacity() - text.size() >= ParsedJson::kPadding) {
        verdict = walkDocument(
            parser,
            simdjson::padded_string_view(text.constData(), std::size_t(text.size()), std::size_t(text.capacity())),
            bound.escapes);
    } else {
        const simdjson::padded_string copy(text.constData(), std::size_t(text.size()));
        verdict = walkDocument(parser, copy, bound.escapes);
    }
    if (parser.capacity() > kKeptCapacity) {
        parser = ondemand::parser();
    }
    return verdict;
}

namespace {

std::mutex& longTextMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

JsonText::LongTextTurn::LongTextTurn(qsizetype textSize)
    : held_(textSize >= kLongText)
{
    if (held_) {
        longTextMutex().lock();
    }
}

JsonText::LongTextTurn::~LongTextTurn()
{
    if (held_) {
        longTextMutex().unlock();
    }
}

QString JsonText::overBoundReason()
{
    return QStringLiteral("The given data holds more than a reply may: an object of more than ")
        + QString::number(kMaxObjectMembers) + QStringLiteral(" members, or lists of more than ")
        + QString::number(kMaxListElements) + QStringLiteral(" elements in all.");
}

namespace {

// The end of a run of ASCII inside a string that holds no quote and no backslash: the first byte
// from p on that is one of these or starts a character of several bytes; stop when there is none.
const unsigned char* plainStringRunEnd(const unsigned char* p, const unsigned char* stop)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; stop - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)))
            | _mm_movemask_epi8(bytes));
        if (mask != 0) {
            return p + __builtin_ctz(mask);
        }
    }
#endif
    while (p < stop && *p < 0x80 && *p != '"' && *p != '\\') {
        ++p;
    }
    return p;
}

} // namespace

JsonText::Start JsonText::compactStart(QByteArrayView text, qint64 maxUnits, QByteArray prefix)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    if (end - p >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        p += 3; // the byte order mark
    }
    Start start { std::move(prefix), 0 };
    start.utf8.reserve(start.utf8.size() + qsizetype(std::min<qint64>(maxUnits, end - p)));
    qint64 room = std::max<qint64>(0, maxUnits);
    bool inString = false;
    bool escaped = false; // the byte before was a backslash inside a string
    while (p < end && room > 0) {
        // A run of ASCII that is written as it stands: inside a string up to a quote or a
        // backslash, outside up to a blank or a quote.
        const unsigned char* run = p;
        const unsigned char* const stop = p + std::min<qint64>(end - p, room);
        if (inString && !escaped) {
            p = plainStringRunEnd(p, stop);
        } else if (!inString) {
            while (p < stop && *p < 0x80 && *p != '"' && !isBlank(char(*p))) {
                ++p;
            }
        }
        if (p > run) {
            start.utf8.append(reinterpret_cast<const char*>(run), p - run);
            room -= p - run;
            continue;
        }
        const unsigned char c = *p;
        if (!inString && isBlank(char(c))) {
            ++p;
            continue;
        }
        // One character: a quote, a backslash, the byte after a backslash or a character of
        // several bytes (two UTF-16 units from four bytes on), whole or not at all.
        qsizetype length = 1;
        qint64 units = 1;
        if (c >= 0xF0) {
            length = 4;
            units = 2;
        } else if (c >= 0xE0) {
            length = 3;
        } else if (c >= 0xC0) {
            length = 2;
        }
        length = std::min<qsizetype>(length, end - p);
        if (units > room) {
            break;
        }
        if (escaped) {
            escaped = false;
        } else if (c == '"') {
            inString = !inString;
        } else if (c == '\\' && inString) {
            escaped = true;
        }
        start.utf8.append(reinterpret_cast<const char*>(p), length);
        room -= units;
        p += length;
    }
    start.bytesAfter = end - p;
    return start;
}
