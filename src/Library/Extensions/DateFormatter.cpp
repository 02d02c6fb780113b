#include "Library/Extensions/DateFormatter.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <mutex>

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

QString bestPattern(const QString& skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(usLocale(), status));
    if (U_FAILURE(status) || !generator) {
        return skeleton;
    }
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    return U_FAILURE(status) ? skeleton : fromIcu(pattern);
}

} // namespace

struct DateFormatter::Icu {
    std::unique_ptr<icu::SimpleDateFormat> format;
    std::mutex mutex; // ICU formatters are not safe for concurrent use
};

DateFormatter::DateFormatter(Kind kind, const QString& format, const QTimeZone& zone)
    : pattern_(kind == Kind::skeleton ? bestPattern(format) : format)
    , zone_(zone)
    , icu_(std::make_unique<Icu>())
{
    UErrorCode status = U_ZERO_ERROR;
    icu_->format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern_), usLocale(), status);
    if (U_FAILURE(status)) {
        icu_->format.reset();
        return;
    }
    const QByteArray zoneId = zone.isValid() ? zone.id() : QTimeZone::systemTimeZoneId();
    icu_->format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.constData())));
}

DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;

QString DateFormatter::string(const QDateTime& date) const
{
    if (!icu_->format || !date.isValid()) {
        return {};
    }
    icu::UnicodeString text;
    std::lock_guard lock(icu_->mutex);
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
