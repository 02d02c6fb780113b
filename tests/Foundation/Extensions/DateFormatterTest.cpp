#include "Library/Extensions/DateFormatter.h"

#include <gtest/gtest.h>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <vector>

// The formatter writes the usual fields itself and leaves the rest to ICU; every text it gives
// must be the one ICU's own formatter gives for the same pattern, zone and instant.

namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

// ICU's text, or the empty text when ICU refuses the pattern (as the formatter answers then).
class IcuReference
{
public:
    IcuReference(const QString& pattern, const QByteArray& zone)
    {
        UErrorCode status = U_ZERO_ERROR;
        format_ = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), icu::Locale("en_US"), status);
        if (U_FAILURE(status)) {
            format_.reset();
            return;
        }
        format_->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    }

    QString string(const QDateTime& date) const
    {
        if (!format_) {
            return {};
        }
        icu::UnicodeString text;
        format_->format(UDate(date.toMSecsSinceEpoch()), text);
        return fromIcu(text);
    }

private:
    std::unique_ptr<icu::SimpleDateFormat> format_;
};

const char* const kZones[] = {
    "UTC",
    "Europe/Zurich",
    "America/New_York",
    "Asia/Kolkata",        // +5:30
    "Asia/Kathmandu",      // +5:45
    "America/St_Johns",    // -3:30, summer time
    "Pacific/Chatham",     // +12:45 / +13:45
    "Australia/Lord_Howe", // +10:30, half an hour of summer time
};

// Instants that turn a field: the zone's summer-time changes to the millisecond, the local
// day's and half-day's turns, and a spread of dates from 1970 to 2037.
std::vector<QDateTime> instantsFor(const QTimeZone& zone)
{
    std::vector<QDateTime> instants;
    const auto around = [&instants](const QDateTime& turn) {
        for (const qint64 step : { -1, 0, 1 }) {
            instants.push_back(turn.addMSecs(step));
        }
    };
    const QDateTime from(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
    for (const auto& transition : zone.transitions(from, to)) {
        around(transition.atUtc);
    }
    for (const QDate day : { QDate(2026, 1, 1), QDate(2026, 2, 28), QDate(2024, 2, 29), QDate(2026, 12, 31) }) {
        for (const QTime time : { QTime(0, 0), QTime(12, 0), QTime(1, 0), QTime(13, 0) }) {
            around(QDateTime(day, time, zone));
        }
        instants.push_back(QDateTime(day, QTime(23, 59, 59, 999), zone));
    }
    for (qint64 seconds = 0; seconds < 2'145'916'800; seconds += 7'776'007) { // about 90 days apart
        instants.push_back(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
    }
    return instants;
}

void expectSameAsIcu(const QString& pattern, const char* zoneId, const std::vector<QDateTime>& instants)
{
    const QTimeZone zone { QByteArray(zoneId) };
    ASSERT_TRUE(zone.isValid()) << zoneId;
    const DateFormatter formatter(DateFormatter::Kind::pattern, pattern, zone);
    const IcuReference reference(pattern, zone.id());
    for (const QDateTime& instant : instants) {
        ASSERT_EQ(formatter.string(instant), reference.string(instant))
            << pattern.toStdString() << " in " << zoneId << " at " << instant.toMSecsSinceEpoch();
    }
}

TEST(DateFormatter, EveryFieldWrittenHereReadsAsIcuWritesIt)
{
    const char* const patterns[] = {
        // the application's patterns and best patterns
        "MMM d, yyyy",
        "MMM d",
        "HH:mm",
        "MM/dd/yyyy, HH:mm:ss",
        "MMM y",
        "dd/MM/yyyy, HH:mm",
        "dd.MM.yyyy, HH:mm",
        "dd MMM yyyy, HH:mm",
        "dd/MM/yy",
        // every width of every field written here, and quoted text
        "y yy yyy yyyy",
        "M MM MMM MMMM",
        "L LL LLL LLLL",
        "d dd E EE EEE EEEE",
        "H HH k kk",
        "h hh K KK a aa aaa",
        "m mm s ss",
        "'at' h 'o''clock' '' 'T'",
        "EEEE, MMMM d, yyyy 'at' h:mm:ss a",
    };
    for (const char* zoneId : kZones) {
        const std::vector<QDateTime> instants = instantsFor(QTimeZone(QByteArray(zoneId)));
        for (const char* pattern : patterns) {
            expectSameAsIcu(QString::fromLatin1(pattern), zoneId, instants);
        }
    }
}

TEST(DateFormatter, DatesBeyondTheGregorianYearsWrittenHereAndOtherFieldsGoToIcu)
{
    // The calendar's edges: the Julian years before 1583, years of five digits, and years before
    // the common era, each next to a year written here.
    const std::vector<QDateTime> edges = {
        QDateTime(QDate(1582, 10, 15), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1582, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
        QDateTime(QDate(1583, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1583, 1, 1), QTime(0, 30), Qt::UTC),
        QDateTime(QDate(1200, 3, 1), QTime(8, 0), Qt::UTC),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
        QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(-44, 3, 15), QTime(12, 0), Qt::UTC),
        QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
    };
    for (const char* zoneId : { "UTC", "Europe/Zurich", "Asia/Kathmandu", "America/New_York" }) {
        for (const char* pattern : { "dd.MM.yyyy, HH:mm", "EEEE d MMMM y h a", "yy" }) {
            expectSameAsIcu(QString::fromLatin1(pattern), zoneId, edges);
        }
    }

    // Fields and widths left to ICU: zone names, fractions, eras, narrow names, a quote left
    // open, a letter that is no field.
    const std::vector<QDateTime> instants = instantsFor(QTimeZone(QByteArray("Europe/Zurich")));
    for (const char* pattern :
         { "HH:mm zzzz", "HH:mm:ss.SSS", "G yyyy", "MMMMM EEEEE", "yyyyy", "dd/MM 'open", "ddd", "HH:mm jj" }) {
        for (const char* zoneId : { "Europe/Zurich", "Asia/Kolkata" }) {
            expectSameAsIcu(QString::fromLatin1(pattern), zoneId, instants);
        }
    }
}

TEST(DateFormatter, KnownSkeletonsTakeTheGeneratorsBestPatterns)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale("en_US"), status));
    ASSERT_TRUE(U_SUCCESS(status));
    // The application's skeletons (answered from a table) and two others (asked of ICU).
    for (const char* skeleton :
         { "MMMdyyyy", "MMMd", "HH:mm", "yyyy-MM-dd'T'HH:mm:ss", "yyyy-MM-dd", "MMMy", "yMMMMEEEEd", "hmm" }) {
        const QString text = QString::fromLatin1(skeleton);
        const DateFormatter formatter(DateFormatter::Kind::skeleton, text, QTimeZone::utc());
        status = U_ZERO_ERROR;
        const QString best = fromIcu(generator->getBestPattern(toIcu(text), status));
        ASSERT_TRUE(U_SUCCESS(status));
        EXPECT_EQ(formatter.pattern(), best) << skeleton;
        EXPECT_EQ(formatter.string(QDateTime(QDate(2026, 6, 15), QTime(22, 30, 5), Qt::UTC)),
                  IcuReference(best, "UTC").string(QDateTime(QDate(2026, 6, 15), QTime(22, 30, 5), Qt::UTC)))
            << skeleton;
    }
}

} // namespace
