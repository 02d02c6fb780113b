#include "Library/Logger/Logger.h"

#include "Library/Logger/LogRecord.h"
#include "Library/Logger/LogWorker.h"
#include "Platform/Core/PrivateFiles.h"
#include "Platform/Core/UserDefaults.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// The category setting lives in the configured store even before the logger exists.
std::atomic<UserDefaults*> configuredDefaults { nullptr };

UserDefaults& settingsStore()
{
    UserDefaults* configured = configuredDefaults.load(std::memory_order_acquire);
    return configured != nullptr ? *configured : UserDefaults::standard();
}

// The configured clock (tests); the system clock otherwise, read without a lock.
std::atomic<bool> hasConfiguredClock { false };
std::mutex clockMutex;
std::function<QDateTime()> configuredClock;

qint64 nowMillis()
{
    if (hasConfiguredClock.load(std::memory_order_acquire)) {
        std::lock_guard lock(clockMutex);
        if (configuredClock) {
            return configuredClock().toMSecsSinceEpoch();
        }
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Set while this thread is inside the logger, so that Qt messages raised by the logging itself
// do not come back in.
thread_local bool insideLogger = false;

struct Inside {
    Inside() { insideLogger = true; }
    ~Inside() { insideLogger = false; }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;
};

// An optional sign, then digits only; no overflow.
std::optional<int> parseDecimal(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The switched-on categories as bits, kept with the store generation they were read at (the
// generation names the store and its state, so one atomic word is the whole cache).
std::atomic<quint64> cachedCategories { 0 };

bool isSwitchedOn(Logger::LogType type)
{
    const quint64 generation = settingsStore().generation() & 0x00FF'FFFF'FFFF'FFFFull;
    quint64 cached = cachedCategories.load(std::memory_order_acquire);
    if (cached == 0 || (cached >> 8) != generation) {
        quint64 bits = 0;
        for (Logger::LogType enabled : Logger::enabledLogTypes()) {
            bits |= 1u << Logger::rawValue(enabled);
        }
        cached = (generation << 8) | bits;
        cachedCategories.store(cached, std::memory_order_release);
    }
    return (cached >> Logger::rawValue(type)) & 1u;
}

// Whether an entry of this severity and category is written, and a call may hand one over.
bool accepts(Logger::Level level, Logger::LogType type)
{
    // Verbose entries reach no destination; a message raised while logging stays out.
    return level != Logger::Level::verbose && !insideLogger && !LogWorker::isLogThread() && isSwitchedOn(type);
}

LogRecord record(Logger::Level level, const char* file, int line, const char* function)
{
    LogRecord entry;
    entry.level = level;
    entry.timeMs = nowMillis();
    entry.threadName = LogWorker::currentThreadName();
    entry.file = file;
    entry.line = line;
    entry.function = function;
    return entry;
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A message raised while a call builds its entry, or while the log's thread writes one it
    // raised itself, would come back in.
    if (insideLogger || LogWorker::isWritingItsOwnMessage()) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    Logger::Level level = Logger::Level::error;
    switch (type) {
    case QtDebugMsg: level = Logger::Level::debug; break;
    case QtInfoMsg: level = Logger::Level::info; break;
    case QtWarningMsg: level = Logger::Level::warning; break;
    case QtCriticalMsg:
    case QtFatalMsg: level = Logger::Level::error; break;
    }
    // The log's own thread raises messages too (a secret service that does not answer while it
    // reads the values it masks): they are queued behind the batch it is writing.
    const bool raisedByTheLog = LogWorker::isLogThread();
    const bool accepted = raisedByTheLog ? level != Logger::Level::verbose && isSwitchedOn(Logger::LogType::default_)
                                         : accepts(level, Logger::LogType::default_);
    if (accepted) {
        const Inside inside;
        // Qt's call site may be texts that live only as long as the message.
        LogRecord entry = record(level, LogWorker::keptText(context.file), context.line,
                                 LogWorker::keptText(context.function));
        entry.message = message;
        entry.raisedByTheLog = raisedByTheLog;
        LogWorker::shared().handOver(std::move(entry));
    }
    if (type == QtFatalMsg) {
        Logger::flush(); // the process ends when this returns
    }
}

// The redaction patterns, by the texts one of which (case aside) each needs: a line without
// them, such as a feed message, is spared the pattern's pass over it. A new pattern needs its
// words here.
constexpr unsigned kSchemeFamily = 1;     // bearer, basic
constexpr unsigned kCredentialFamily = 2; // token, password, passwd, secret, key, authorization,
                                          // mail, phone, username, login
constexpr unsigned kEmailFamily = 4;      // "@", "%40"
constexpr unsigned kPhoneFamily = 8;      // "+", "%2B" ("00" is looked at separately)
constexpr unsigned kTelephoneFamily = 16; // "tel:"
constexpr unsigned kAllFamilies = 31;

// A character case-folded to ASCII, or 0x80 when it does not fold to ASCII (no word holds it).
char foldedAscii(char16_t c)
{
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c);
    }
    if (QChar::isSurrogate(c)) {
        return char(0x80);
    }
    const char32_t folded = QChar::toCaseFolded(char32_t(c));
    return folded < 0x80 ? char(folded) : char(0x80);
}

// The families whose words stand at position i, whose case-folded character is current.
template<typename Char>
unsigned familiesAt(const Char* data, qsizetype size, qsizetype i, char current)
{
    const auto wordAt = [data, size, i](std::string_view word) {
        if (i + qsizetype(word.size()) > size) {
            return false;
        }
        for (std::size_t k = 0; k < word.size(); ++k) {
            if (foldedAscii(data[i + qsizetype(k)]) != word[k]) {
                return false;
            }
        }
        return true;
    };
    switch (current) {
    case 't': return wordAt("token") ? kCredentialFamily : wordAt("tel:") ? kTelephoneFamily : 0;
    case 'p': return wordAt("passw") || wordAt("phone") ? kCredentialFamily : 0;
    case 's': return wordAt("secret") ? kCredentialFamily : 0;
    case 'k': return wordAt("key") ? kCredentialFamily : 0;
    case 'a': return wordAt("authorization") ? kCredentialFamily : 0;
    case 'm': return wordAt("mail") ? kCredentialFamily : 0;
    case 'u': return wordAt("username") ? kCredentialFamily : 0;
    case 'l': return wordAt("login") ? kCredentialFamily : 0;
    case 'b': return wordAt("bearer") || wordAt("basic") ? kSchemeFamily : 0;
    case '@': return kEmailFamily;
    case '+': return kPhoneFamily;
    case '%': return wordAt("%40") ? kEmailFamily : wordAt("%2b") ? kPhoneFamily : 0;
    default: return 0;
    }
}

// The first two characters of the families' words, case-folded; after a sign any character.
constexpr std::array<std::string_view, 12> kWordStarts = { "to", "te", "pa", "ph", "se", "ke",
                                                           "au", "ma", "us", "lo", "be", "ba" };
constexpr std::array<char, 3> kSigns = { '@', '+', '%' };
// The first three letters of the families' words, case-folded: the blocks' sifting looks for
// these (a feed message has many pairs such as "te" and "ma", few such triples).
constexpr std::array<std::string_view, 12> kWordTriples = { "tok", "tel", "pas", "pho", "sec", "key",
                                                            "aut", "mai", "use", "log", "bea", "bas" };

// Sixteen bytes as one vector (the compiler's vector extension: SSE2 on x86-64, NEON on ARM).
constexpr qsizetype kLanes = 16;
using Bytes = std::uint8_t __attribute__((vector_size(kLanes)));
using LaneMask = std::int8_t __attribute__((vector_size(kLanes))); // what comparing two Bytes gives

Bytes loadBytes(const unsigned char* at)
{
    Bytes bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

// The places among at[0] to at[15] (a bit each, at[0] lowest) where one of the families' words
// or signs, or "00" after a character that is no word character, may start: a superset of the
// places pairMayRedact() takes. Reads at[-1] to at[17].
std::uint64_t candidateLanes(const unsigned char* at)
{
    const Bytes before = loadBytes(at - 1);
    const Bytes first = loadBytes(at);
    const Bytes second = loadBytes(at + 1);
    // Setting bit 5 lower-cases a letter, and no other byte becomes a letter by it.
    const Bytes firstFolded = first | 0x20;
    const Bytes secondFolded = second | 0x20;
    const Bytes thirdFolded = loadBytes(at + 2) | 0x20;
    LaneMask found {};
    for (const std::string_view start : kWordTriples) {
        found |= (firstFolded == std::uint8_t(start[0])) & (secondFolded == std::uint8_t(start[1]))
            & (thirdFolded == std::uint8_t(start[2]));
    }
    for (const char sign : kSigns) {
        found |= first == std::uint8_t(sign);
    }
    const Bytes beforeFolded = before | 0x20;
    const LaneMask beforeIsWord = (Bytes(before - std::uint8_t('0')) < 10)
        | (Bytes(beforeFolded - std::uint8_t('a')) < 26) | (before == std::uint8_t('_'));
    found |= (first == std::uint8_t('0')) & (second == std::uint8_t('0')) & ~beforeIsWord;
    // One bit per lane: the lanes' low bits gathered by a multiplication, eight lanes at a time.
    std::uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    constexpr std::uint64_t kLowBits = 0x0101010101010101ull;
    constexpr std::uint64_t kGather = 0x0102040810204080ull;
    return (((halves[0] & kLowBits) * kGather) >> 56) | (((halves[1] & kLowBits) * kGather) >> 56) << 8;
}

#if defined(__x86_64__)
// The same for at[0] to at[31] (AVX2) and at[0] to at[63] (AVX-512), in functions built for
// those instructions; the processor's support is asked before they are called.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i load32(const unsigned char* from)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i is32(__m256i bytes, char c)
{
    return _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c));
}

// Unsigned "below": the smaller of the two is the byte itself.
[[gnu::always_inline]] __attribute__((target("avx2"))) inline __m256i below32(__m256i bytes, char bound)
{
    return _mm256_cmpeq_epi8(_mm256_min_epu8(bytes, _mm256_set1_epi8(char(bound - 1))), bytes);
}

__attribute__((target("avx2"))) inline std::uint64_t candidateLanes32(const unsigned char* at)
{
    const __m256i before = load32(at - 1);
    const __m256i first = load32(at);
    const __m256i second = load32(at + 1);
    const __m256i bit5 = _mm256_set1_epi8(0x20);
    const __m256i firstFolded = _mm256_or_si256(first, bit5);
    const __m256i secondFolded = _mm256_or_si256(second, bit5);
    const __m256i thirdFolded = _mm256_or_si256(load32(at + 2), bit5);
    __m256i found = _mm256_setzero_si256();
    for (const std::string_view start : kWordTriples) {
        const __m256i pair = _mm256_and_si256(is32(firstFolded, start[0]), is32(secondFolded, start[1]));
        found = _mm256_or_si256(found, _mm256_and_si256(pair, is32(thirdFolded, start[2])));
    }
    for (const char sign : kSigns) {
        found = _mm256_or_si256(found, is32(first, sign));
    }
    const __m256i beforeFolded = _mm256_or_si256(before, bit5);
    const __m256i beforeIsWord = _mm256_or_si256(
        _mm256_or_si256(below32(_mm256_sub_epi8(before, _mm256_set1_epi8('0')), 10),
                        below32(_mm256_sub_epi8(beforeFolded, _mm256_set1_epi8('a')), 26)),
        is32(before, '_'));
    found = _mm256_or_si256(found,
                            _mm256_andnot_si256(beforeIsWord, _mm256_and_si256(is32(first, '0'), is32(second, '0'))));
    return std::uint32_t(_mm256_movemask_epi8(found));
}
[[gnu::always_inline]] __attribute__((target("avx512bw"))) inline __mmask64 is64(__m512i bytes, char c)
{
    return _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(c));
}
__attribute__((target("avx512bw"))) inline std::uint64_t candidateLanes64(const unsigned char* at)
{
    const __m512i before = _mm512_loadu_si512(at - 1);
    const __m512i first = _mm512_loadu_si512(at);
    const __m512i second = _mm512_loadu_si512(at + 1);
    const __m512i bit5 = _mm512_set1_epi8(0x20);
    const __m512i firstFolded = _mm512_or_si512(first, bit5);
    const __m512i secondFolded = _mm512_or_si512(second, bit5);
    const __m512i thirdFolded = _mm512_or_si512(_mm512_loadu_si512(at + 2), bit5);
    __mmask64 found = 0;
    for (const std::string_view start : kWordTriples) {
        found |= is64(firstFolded, start[0]) & is64(secondFolded, start[1]) & is64(thirdFolded, start[2]);
    }
    for (const char sign : kSigns) {
        found |= is64(first, sign);
    }
    const __m512i beforeFolded = _mm512_or_si512(before, bit5);
    const __mmask64 beforeIsWord = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(before, _mm512_set1_epi8('0')),
                                                          _mm512_set1_epi8(10))
        | _mm512_cmplt_epu8_mask(_mm512_sub_epi8(beforeFolded, _mm512_set1_epi8('a')), _mm512_set1_epi8(26))
        | is64(before, '_');
    found |= is64(first, '0') & is64(second, '0') & ~beforeIsWord;
    return found;
}
#endif

// Whether a word, a sign or "00" that redaction looks for starts at place i: a bit per pair of
// (ASCII-lower-cased) bytes says whether one can start there, and only those places are looked
// at further.
bool pairMayRedact(const unsigned char* data, qsizetype size, qsizetype i)
{
    struct PairBits {
        std::array<std::uint64_t, 1024> bits {};
        void set(unsigned first, unsigned second) { bits[(first << 8 | second) >> 6] |= 1ull << (second & 63); }
    };
    static const PairBits candidates = [] {
        PairBits pairs;
        for (const std::string_view start : kWordStarts) {
            pairs.set(std::uint8_t(start[0]), std::uint8_t(start[1]));
        }
        for (const char sign : kSigns) {
            for (unsigned second = 0; second < 256; ++second) {
                pairs.set(std::uint8_t(sign), second);
            }
        }
        pairs.set('0', '0');
        return pairs;
    }();
    const auto lower = [](unsigned char c) -> unsigned { return unsigned(c - 'A') < 26u ? c | 0x20u : c; };
    const auto isDigit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    const auto isWord = [isDigit](unsigned char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    // Digits, blanks (ASCII white space, as "\\s" takes it) and ( ) . -
    const auto isPhoneCharacter = [isDigit](unsigned char c) {
        return isDigit(c) || c == ' ' || (c >= '\t' && c <= '\r') || c == '(' || c == ')' || c == '.' || c == '-';
    };
    const unsigned pair = lower(data[i]) << 8 | (i + 1 < size ? lower(data[i + 1]) : 0u);
    if (!((candidates.bits[pair >> 6] >> (pair & 63)) & 1u)) {
        return false;
    }
    const char current = char(pair >> 8);
    if (current == '0') {
        if (!(i + 2 < size && data[i + 1] == '0' && isDigit(data[i + 2]) && (i == 0 || !isWord(data[i - 1])))) {
            return false;
        }
        // The phone pattern's "\\b00\\d[\\d\\s().-]{5,}\\d" needs six more of those characters: a
        // price such as 77.0019 has its zeros at the start of a word but is no number to mask.
        qsizetype run = 0;
        for (qsizetype k = i + 3; k < size && run < 6 && isPhoneCharacter(data[k]); ++k) {
            ++run;
        }
        return run == 6;
    }
    return familiesAt(data, size, i, current) != 0;
}

// Looks at the blocks of Lanes places from place i (at least 1: a block reads the byte before
// it and the two bytes after it) while whole blocks fit; leaves i at the first place not looked
// at.
template<qsizetype Lanes, std::uint64_t (*Candidates)(const unsigned char*)>
[[gnu::always_inline]] inline bool scanBlocks(const unsigned char* data, qsizetype size, qsizetype& i)
{
    for (; i + Lanes + 2 <= size; i += Lanes) {
        for (std::uint64_t lanes = Candidates(data + i); lanes != 0; lanes &= lanes - 1) {
            if (pairMayRedact(data, size, i + std::countr_zero(lanes))) {
                return true;
            }
        }
    }
    return false;
}

using BlockScan = bool (*)(const unsigned char*, qsizetype, qsizetype&);

bool scanBlocksOf16(const unsigned char* data, qsizetype size, qsizetype& i)
{
    return scanBlocks<kLanes, candidateLanes>(data, size, i);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) bool scanBlocksOf32(const unsigned char* data, qsizetype size, qsizetype& i)
{
    return scanBlocks<32, candidateLanes32>(data, size, i);
}

__attribute__((target("avx512bw"))) bool scanBlocksOf64(const unsigned char* data, qsizetype size, qsizetype& i)
{
    return scanBlocks<64, candidateLanes64>(data, size, i);
}
#endif

// The scan of the widest blocks, up to the given number of places, that the processor runs; none
// when that is sixteen places, which every processor takes.
BlockScan wideBlockScan(int widestBlock)
{
#if defined(__x86_64__)
    static const bool avx512 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512bw") != 0;
    }();
    static const bool avx2 = __builtin_cpu_supports("avx2") != 0;
    if (widestBlock >= 64 && avx512) {
        return scanBlocksOf64;
    }
    if (widestBlock >= 32 && avx2) {
        return scanBlocksOf32;
    }
#else
    Q_UNUSED(widestBlock);
#endif
    return nullptr;
}

// Logger::mayRedact() with the given scan of wide blocks (none: blocks of sixteen places only).
bool mayRedactWith(QByteArrayView asciiText, BlockScan wideScan)
{
    // The same look as patternFamilies() and holdsInternationalZeros() over the bytes, by pairs
    // (see pairMayRedact()). Blocks of places are first sifted for the words' first three letters
    // and the signs (candidateLanes()), so most of a feed message is passed over in blocks: of 64
    // or 32 places where the processor has the instructions for them, then of 16.
    const auto* data = reinterpret_cast<const unsigned char*>(asciiText.data());
    const qsizetype size = asciiText.size();
    if (size > 0 && pairMayRedact(data, size, 0)) {
        return true;
    }
    qsizetype i = 1;
    if (wideScan != nullptr && wideScan(data, size, i)) {
        return true;
    }
    if (scanBlocksOf16(data, size, i)) {
        return true;
    }
    for (; i < size; ++i) {
        if (pairMayRedact(data, size, i)) {
            return true;
        }
    }
    return false;
}

// Which families' texts the line holds: one pass over the case-folded characters that looks at
// a word only where its first two letters stand (a table of those pairs keeps the pass free of
// branches that are hard to predict).
unsigned patternFamilies(const QString& text)
{
    using Pairs = std::array<std::array<bool, 129>, 129>;
    static const Pairs startsWord = [] {
        Pairs pairs {};
        for (const std::string_view start : kWordStarts) {
            pairs[std::size_t(start[0])][std::size_t(start[1])] = true;
        }
        for (const char sign : kSigns) {
            pairs[std::size_t(sign)].fill(true);
        }
        return pairs;
    }();
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    unsigned families = 0;
    auto current = std::size_t(std::uint8_t(size > 0 ? foldedAscii(data[0]) : 0));
    for (qsizetype i = 0; i < size && families != kAllFamilies; ++i) {
        const auto next = std::size_t(std::uint8_t(i + 1 < size ? foldedAscii(data[i + 1]) : 0));
        if (startsWord[current][next]) {
            families |= familiesAt(data, size, i, char(current));
        }
        current = next;
    }
    return families;
}

// Whether the text has "00" at the start of a word followed by a digit, where the phone
// pattern's "\\b00\\d" can begin. Time stamps and prices ("1700000000.125") have their zeros
// inside numbers and are spared the pattern.
bool holdsInternationalZeros(const QString& text)
{
    const auto isWord = [](char16_t c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i + 2 < size; ++i) {
        if (data[i] == '0' && data[i + 1] == '0' && data[i + 2] >= '0' && data[i + 2] <= '9'
            && (i == 0 || !isWord(data[i - 1]))) {
            return true;
        }
    }
    return false;
}

} // namespace

void Logger::log(const MessageBuilder& message, LogType type, Level level, std::source_location location)
{
    if (!accepts(level, type)) {
        return;
    }
    const Inside inside;
    LogRecord entry = record(level, location.file_name(), int(location.line()), location.function_name());
    entry.message = message();
    LogWorker::shared().handOver(std::move(entry));
}

void Logger::log(const QString& message, LogType type, Level level, std::source_location location)
{
    if (!accepts(level, type)) {
        return;
    }
    const Inside inside;
    LogRecord entry = record(level, location.file_name(), int(location.line()), location.function_name());
    entry.message = message;
    LogWorker::shared().handOver(std::move(entry));
}

void Logger::logDeferred(MessageBuilder message, LogType type, Level level, std::source_location location)
{
    if (!message || !accepts(level, type)) {
        return;
    }
    logDeferredStart([message = std::move(message)] { return MessageStart { message(), 0 }; }, type, level, location);
}

void Logger::logDeferredStart(MessageStartBuilder message, LogType type, Level level, std::source_location location)
{
    if (!message || !accepts(level, type)) {
        return;
    }
    const Inside inside;
    LogRecord entry = record(level, location.file_name(), int(location.line()), location.function_name());
    entry.builder = std::move(message);
    LogWorker::shared().handOver(std::move(entry));
}

void Logger::logUtf8(QByteArrayView label, QByteArrayView text, LogType type, Level level,
                     std::source_location location)
{
    if (!accepts(level, type)) {
        return;
    }
    const Inside inside;
    LogWorker::shared().handOver(record(level, location.file_name(), int(location.line()), location.function_name()),
                                 label, text);
}

QList<Logger::LogType> Logger::enabledLogTypes()
{
    // Every log call asks this, so the parsed setting is kept until the store changes.
    struct Cache {
        std::mutex mutex;
        const UserDefaults* store = nullptr;
        quint64 generation = 0;
        QList<LogType> types;
    };
    static Cache cache;

    UserDefaults& store = settingsStore();
    const quint64 generation = store.generation();
    {
        std::lock_guard lock(cache.mutex);
        if (cache.store == &store && cache.generation == generation) {
            return cache.types;
        }
    }

    QList<LogType> result;
    const auto stored = store.stringArrayForKey(QString::fromLatin1(kSettingsKey));
    if (!stored) {
        result = allLogTypes();
    } else {
        for (const QString& text : *stored) {
            if (const auto value = parseDecimal(text)) {
                if (const auto type = logTypeFromRawValue(*value)) {
                    result.append(*type);
                }
            }
        }
    }
    std::lock_guard lock(cache.mutex);
    cache.store = &store;
    cache.generation = generation;
    cache.types = result;
    return result;
}

void Logger::saveEnabledLogTypes(const QList<LogType>& types)
{
    QStringList texts;
    for (LogType type : types) {
        texts.append(QString::number(rawValue(type)));
    }
    settingsStore().setStringArray(QString::fromLatin1(kSettingsKey), texts);
}

QString Logger::logFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) {
        return {};
    }
    PrivateFiles::makeFolder(folder);
    return QDir(folder).filePath(QString::fromLatin1(kFileName));
}

void Logger::truncateLogFile()
{
    LogWorker::shared().truncateFile();
}

void Logger::flush()
{
    LogWorker::shared().flush();
}

bool Logger::flush(std::chrono::steady_clock::time_point deadline)
{
    return LogWorker::shared().flush(deadline);
}

void Logger::whenWritten(std::function<void()> task)
{
    LogWorker::shared().whenWritten(std::move(task));
}

std::optional<Logger::LogType> Logger::logTypeFromRawValue(int raw)
{
    if (raw < 0 || raw > 7) {
        return std::nullopt;
    }
    return static_cast<LogType>(raw);
}

QList<Logger::LogType> Logger::allLogTypes()
{
    QList<LogType> all;
    for (int raw = 0; raw <= 7; ++raw) {
        all.append(static_cast<LogType>(raw));
    }
    return all;
}

void Logger::installQtMessageHandler()
{
    qInstallMessageHandler(qtMessageHandler);
}

void Logger::configure(Configuration configuration)
{
    configuredDefaults.store(configuration.defaults, std::memory_order_release);
    {
        std::lock_guard lock(clockMutex);
        configuredClock = configuration.clock;
        hasConfiguredClock.store(bool(configuredClock), std::memory_order_release);
    }
    LogWorker::shared().configure(std::move(configuration));
}

bool Logger::mayRedact(QByteArrayView asciiText)
{
    return mayRedact(asciiText, 64);
}

bool Logger::mayRedact(QByteArrayView asciiText, int widestBlock)
{
    return mayRedactWith(asciiText, wideBlockScan(widestBlock));
}

QString Logger::redacted(const QString& text, const QStringList& secrets)
{
    static const QString mask = QStringLiteral("<redacted>");
    static const QString credentialKey = QStringLiteral(
        "[\\w.-]{0,40}(?:token|password|passwd|secret|key|authorization|mail|phone|username|login)[\\w.-]{0,40}");
    // Bearer and basic credentials.
    static const QRegularExpression scheme(QStringLiteral("\\b(Bearer|Basic)\\s+[A-Za-z0-9._~+/=-]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    // "key": "value" and "key": value in JSON text.
    static const QRegularExpression jsonQuoted(
        QStringLiteral("(\"%1\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"").arg(credentialKey),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression jsonBare(
        QStringLiteral("(\"%1\"\\s*:\\s*)([^\\s,}\\]\"][^,}\\]]*)").arg(credentialKey),
        QRegularExpression::CaseInsensitiveOption);
    // A value that is already a placeholder ("<redacted>", "<64 characters>") is left alone.
    static const QString placeholder = QStringLiteral("<redacted>|<[^<>\\s]*\\s[^<>]*>");
    // key=value (forms, queries): the value ends at "&", a quote, a comma, a brace, a backslash (an
    // escaped quote in JSON text) or a blank; a form encoder escapes all of these inside values.
    static const QRegularExpression formValue(
        QStringLiteral("\\b(%1)(=)(?!%2)([^\\s&\"',}\\\\]+)").arg(credentialKey, placeholder),
        QRegularExpression::CaseInsensitiveOption);
    // key: value (headers, plain text): the value, perhaps in quotes, ends at a blank, a quote, a
    // comma or a backslash; key texts such as the feed's public key may hold any other
    // punctuation, braces and "&" included. A credential scheme names what follows and stays.
    static const QRegularExpression colonValue(
        QStringLiteral("\\b(%1)(\\s*:\\s*)([\"']?)(?!%2|(?:Bearer|Basic)\\s)([^\\s\"',\\\\]+)")
            .arg(credentialKey, placeholder),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression email(
        QStringLiteral("[A-Z0-9a-z._%+-]{1,64}(?:@|%40)[A-Za-z0-9.-]{1,253}\\.[A-Za-z]{2,63}"),
        QRegularExpression::CaseInsensitiveOption);
    // The user information of an address ("scheme://user:password@host"), whatever it holds.
    static const QRegularExpression userInfo(QStringLiteral("\\b([A-Za-z][A-Za-z0-9+.-]*://)[^/?#\\s@'\"<>]+@"));
    // A telephone address, whatever the number looks like, blanks between its groups included.
    static const QRegularExpression telephone(QStringLiteral("\\b(tel:)[^\\s'\"<>]+(?:[ \\t]+[0-9().+/-]+)*"),
                                              QRegularExpression::CaseInsensitiveOption);
    // International numbers: a plus (or its escapes) and at least seven digits, separators allowed.
    static const QRegularExpression phone(QStringLiteral("(?:\\+|%2B|\\b00)\\d[\\d\\s().-]{5,}\\d"),
                                          QRegularExpression::CaseInsensitiveOption);

    QString result = text;
    for (const QString& secret : secrets) {
        if (!secret.isEmpty()) {
            result.replace(secret, mask);
        }
    }
    const unsigned families = patternFamilies(result);
    if (families & kSchemeFamily) {
        result.replace(scheme, QStringLiteral("\\1 ") + mask);
    }
    if (families & kCredentialFamily) {
        result.replace(jsonQuoted, QStringLiteral("\\1\"") + mask + QLatin1Char('"'));
        result.replace(jsonBare, QStringLiteral("\\1") + mask);
        result.replace(formValue, QStringLiteral("\\1\\2") + mask);
        result.replace(colonValue, QStringLiteral("\\1\\2\\3") + mask);
    }
    if (families & kEmailFamily) {
        result.replace(userInfo, QStringLiteral("\\1") + mask + QLatin1Char('@'));
        result.replace(email, mask);
    }
    if (families & kTelephoneFamily) {
        result.replace(telephone, QStringLiteral("\\1") + mask);
    }
    if ((families & kPhoneFamily) || holdsInternationalZeros(result)) {
        result.replace(phone, mask);
    }
    return result;
}
