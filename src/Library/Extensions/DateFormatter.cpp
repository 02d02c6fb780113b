#include "Library/Extensions/DateFormatter.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <mutex>
#include <optional>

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
    const QByteArray zoneId = zone.isValid() ? zone.id() : QTimeZone::systemTimeZoneId();
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.constData())));
    return format;
}

} // namespace

// Made at first use, under the mutex: the pattern (a skeleton's best pattern), then the ICU
// formatter, which is left empty when ICU refuses the pattern.
struct DateFormatter::Icu {
    std::mutex mutex; // ICU formatters are not safe for concurrent use
    std::optional<QString> pattern;
    bool built = false;
    std::unique_ptr<icu::SimpleDateFormat> format;
};

DateFormatter::DateFormatter(Kind kind, const QString& format, const QTimeZone& zone)
    : kind_(kind)
    , format_(format)
    , zone_(zone)
    , icu_(std::make_unique<Icu>())
{
}

DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;

QString DateFormatter::pattern() const
{
    if (kind_ == Kind::pattern) {
        return format_;
    }
    std::lock_guard lock(icu_->mutex);
    return patternLocked();
}

const QString& DateFormatter::patternLocked() const
{
    if (!icu_->pattern) {
        icu_->pattern = kind_ == Kind::skeleton ? bestPattern(format_) : format_;
    }
    return *icu_->pattern;
}

QString DateFormatter::string(const QDateTime& date) const
{
    if (!date.isValid()) {
        return {};
    }
    std::lock_guard lock(icu_->mutex);
    if (!icu_->built) {
        icu_->built = true;
        icu_->format = makeFormat(patternLocked(), zone_);
    }
    if (!icu_->format) {
        return {};
    }
    icu::UnicodeString text;
    icu_->format->format(UDate(date.toMSecsSinceEpoch()), text);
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
