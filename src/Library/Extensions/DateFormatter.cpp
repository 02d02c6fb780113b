#include "Library/Extensions/DateFormatter.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <array>
#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

namespace {

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

const icu::Locale& usLocale()
{
    static const icu::Locale locale("en_US");
    return locale;
}

// One pattern generator for the process (building one reads much of the locale's data); it
// changes inside while it answers, so one caller at a time.
QString bestPattern(const QString& skeleton)
{
    static std::mutex mutex;
    static std::unique_ptr<icu::DateTimePatternGenerator> generator;
    static bool tried = false;
    std::lock_guard lock(mutex);
    if (!tried) {
        tried = true;
        UErrorCode status = U_ZERO_ERROR;
        generator.reset(icu::DateTimePatternGenerator::createInstance(usLocale(), status));
        if (U_FAILURE(status)) {
            generator.reset();
        }
    }
    if (!generator) {
        return skeleton;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    return U_FAILURE(status) ? skeleton : fromIcu(pattern);
}

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const QString& pattern, const QTimeZone& zone)
{
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), usLocale(), status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    // A device zone that Qt's time zone data does not know is still named to ICU by its id.
    const QByteArray zoneId = zone.isValid() ? zone.id() : QTimeZone::systemTimeZoneId();
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.constData())));
    return format;
}

// The "en_US" best patterns of the application's skeletons, as ICU's generator gives them, so
// that no screen has to build the generator.
std::optional<QString> knownBestPattern(const QString& skeleton)
{
    static constexpr std::array<std::pair<const char*, const char*>, 6> known = { {
        { "MMMdyyyy", "MMM d, yyyy" },
        { "MMMd", "MMM d" },
        { "HH:mm", "HH:mm" },
        { "yyyy-MM-dd'T'HH:mm:ss", "MM/dd/yyyy, HH:mm:ss" },
        { "yyyy-MM-dd", "MM/dd/yyyy" },
        { "MMMy", "MMM y" },
    } };
    for (const auto& [from, to] : known) {
        if (skeleton == QLatin1String(from)) {
            return QString::fromLatin1(to);
        }
    }
    return std::nullopt;
}

// One piece of a pattern: a field (its letter repeated count times) or literal text.
struct Token {
    char16_t field = 0; // 0 for literal text
    int count = 0;
    QString text;
};

bool isPatternLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The widths written here; any other field or width is left to ICU.
bool writtenHere(char16_t field, int count)
{
    switch (field) {
    case u'y':
    case u'M':
    case u'L':
    case u'E': return count <= 4;
    case u'a': return count <= 3;
    case u'd':
    case u'H':
    case u'h':
    case u'K':
    case u'k':
    case u'm':
    case u's': return count <= 2;
    default: return false;
    }
}

// The pattern's pieces, or nothing when a piece is not written here (an unknown field or width,
// or a quote left open: ICU decides what those mean).
std::optional<std::vector<Token>> tokenize(const QString& pattern)
{
    std::vector<Token> tokens;
    const auto appendText = [&tokens](QChar c) {
        if (tokens.empty() || tokens.back().field != 0) {
            tokens.push_back({});
        }
        tokens.back().text.append(c);
    };
    const qsizetype size = pattern.size();
    for (qsizetype i = 0; i < size;) {
        const char16_t c = pattern.at(i).unicode();
        if (c == u'\'') {
            if (i + 1 < size && pattern.at(i + 1) == u'\'') { // '' is one quote
                appendText(u'\'');
                i += 2;
                continue;
            }
            // Quoted text up to the closing quote; '' inside it is one quote.
            ++i;
            bool closed = false;
            while (i < size) {
                if (pattern.at(i) == u'\'') {
                    if (i + 1 < size && pattern.at(i + 1) == u'\'') {
                        appendText(u'\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                appendText(pattern.at(i));
                ++i;
            }
            if (!closed) {
                return std::nullopt;
            }
            continue;
        }
        if (isPatternLetter(c)) {
            qsizetype end = i + 1;
            while (end < size && pattern.at(end) == c) {
                ++end;
            }
            const int count = int(end - i);
            if (!writtenHere(c, count)) {
                return std::nullopt;
            }
            tokens.push_back({ c, count, {} });
            i = end;
            continue;
        }
        appendText(pattern.at(i));
        ++i;
    }
    return tokens;
}

void appendNumber(QString& out, int value, int width)
{
    char digits[12];
    int length = 0;
    do {
        digits[length++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int pad = length; pad < width; ++pad) {
        out.append(u'0');
    }
    while (length > 0) {
        out.append(QLatin1Char(digits[--length]));
    }
}

constexpr std::array<const char*, 12> monthNames = { "January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December" };
constexpr std::array<const char*, 7> weekdayNames = { "Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday" };

// A month's or weekday's name: three letters for the short width, the whole name for four.
void appendName(QString& out, const char* name, int count)
{
    const QLatin1String whole(name);
    out.append(count >= 4 ? whole : whole.first(3));
}

// ICU's calendar is Julian before 15 October 1582; from 1583 on both are Gregorian, and years of
// four digits need no sign or era.
constexpr int firstYearWrittenHere = 1583;
constexpr int lastYearWrittenHere = 9999;

QString writeLocal(const std::vector<Token>& tokens, const QDate& day, const QTime& time)
{
    QString out;
    out.reserve(32);
    for (const Token& token : tokens) {
        const int count = token.count;
        switch (token.field) {
        case 0: out.append(token.text); break;
        case u'y': appendNumber(out, count == 2 ? day.year() % 100 : day.year(), count == 2 ? 2 : count); break;
        case u'M':
        case u'L':
            if (count >= 3) {
                appendName(out, monthNames[size_t(day.month() - 1)], count);
            } else {
                appendNumber(out, day.month(), count);
            }
            break;
        case u'd': appendNumber(out, day.day(), count); break;
        case u'E': appendName(out, weekdayNames[size_t(day.dayOfWeek() - 1)], count); break;
        case u'H': appendNumber(out, time.hour(), count); break;
        case u'k': appendNumber(out, time.hour() == 0 ? 24 : time.hour(), count); break;
        case u'h': appendNumber(out, time.hour() % 12 == 0 ? 12 : time.hour() % 12, count); break;
        case u'K': appendNumber(out, time.hour() % 12, count); break;
        case u'm': appendNumber(out, time.minute(), count); break;
        case u's': appendNumber(out, time.second(), count); break;
        case u'a': out.append(time.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM")); break;
        default: break;
        }
    }
    return out;
}

} // namespace

// Worked out once, at the first use: the pattern (a skeleton's best pattern), its pieces when
// every one of them is written here, and the ICU formatter, made only when a text needs it and
// left empty when ICU refuses the pattern.
struct DateFormatter::State {
    std::once_flag compiled;
    QString pattern;
    QTimeZone zone; // the formatter's zone, or the device's when it has none
    std::optional<std::vector<Token>> tokens;

    std::mutex icuMutex; // ICU formatters are not safe for concurrent use
    bool icuBuilt = false;
    std::unique_ptr<icu::SimpleDateFormat> icu;
};

DateFormatter::DateFormatter(Kind kind, const QString& format, const QTimeZone& zone)
    : kind_(kind)
    , format_(format)
    , zone_(zone)
    , state_(std::make_unique<State>())
{
}

DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;

const DateFormatter::State& DateFormatter::compiled() const
{
    std::call_once(state_->compiled, [this] {
        State& state = *state_;
        if (kind_ == Kind::pattern) {
            state.pattern = format_;
        } else if (auto known = knownBestPattern(format_)) {
            state.pattern = std::move(*known);
        } else {
            state.pattern = bestPattern(format_);
        }
        state.zone = zone_.isValid() ? zone_ : QTimeZone::systemTimeZone();
        state.tokens = tokenize(state.pattern);
    });
    return *state_;
}

QString DateFormatter::pattern() const
{
    return kind_ == Kind::pattern ? format_ : compiled().pattern;
}

QString DateFormatter::string(const QDateTime& date) const
{
    if (!date.isValid()) {
        return {};
    }
    const State& state = compiled();
    if (state.tokens && state.zone.isValid()) {
        const QDateTime local = date.toTimeZone(state.zone);
        const QDate day = local.date();
        if (local.isValid() && day.year() >= firstYearWrittenHere && day.year() <= lastYearWrittenHere) {
            return writeLocal(*state.tokens, day, local.time());
        }
    }
    return icuString(date);
}

QString DateFormatter::icuString(const QDateTime& date) const
{
    State& state = *state_;
    std::lock_guard lock(state.icuMutex);
    if (!state.icuBuilt) {
        state.icuBuilt = true;
        state.icu = makeFormat(state.pattern, state.zone);
    }
    if (!state.icu) {
        return {};
    }
    icu::UnicodeString text;
    state.icu->format(UDate(date.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QString stringForValue(const DateFormatter& formatter, double axisValue)
{
    // Beyond about 270,000 years from 1970 there is no date to show.
    if (!std::isfinite(axisValue) || std::fabs(axisValue) > 8.64e12) {
        return {};
    }
    return formatter.string(QDateTime::fromMSecsSinceEpoch(qint64(std::llround(axisValue * 1000.0)), Qt::UTC));
}
