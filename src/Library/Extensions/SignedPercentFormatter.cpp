/*
 * Writes percentages with a sign in front and two decimals, through one ICU decimal formatter
 * shared by the process. The constructor fixes the digits, rounding and affixes; after that,
 * format() only takes the lock and converts. When ICU cannot open the formatter or convert a
 * value, the result is an empty text.
 */
#include "Library/Extensions/SignedPercentFormatter.h"

#include <QVarLengthArray>

#include <algorithm>

#include <mutex>

#include <unicode/unum.h>
#include <unicode/ustring.h>

namespace {

QString symbol(const UNumberFormat* format, UNumberFormatSymbol which)
{
    UErrorCode status = U_ZERO_ERROR;
    UChar buffer[16] = {};
    const int32_t length = unum_getSymbol(format, which, buffer, 16, &status);
    if (U_FAILURE(status) || length <= 0) {
        return {};
    }
    // ICU reports a symbol of exactly 16 units with a mere warning and no terminating zero, so the
    // length is passed along.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), std::min<int32_t>(length, 16));
}

void setText(UNumberFormat* format, UNumberFormatTextAttribute attribute, const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    unum_setTextAttribute(format, attribute, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()),
                          &status);
}

// ICU's decimal formatter set up once; ICU rounds half to even on the shortest decimal digits
// of a double, as the platform's number formatter does.
class Formatter
{
public:
    Formatter()
    {
        UErrorCode status = U_ZERO_ERROR;
        // The plain decimal style leaves the value unscaled, where ICU's percent style would
        // multiply it by 100: 1.5 has to read "+1.50%".
        format_ = unum_open(UNUM_DECIMAL, nullptr, 0, "en_US", nullptr, &status);
        if (U_FAILURE(status)) {
            format_ = nullptr;
            return;
        }
        // The en_US default would group thousands; without it 1234.5 reads "+1234.50%".
        unum_setAttribute(format_, UNUM_GROUPING_USED, 0);
        unum_setAttribute(format_, UNUM_MIN_INTEGER_DIGITS, 1);
        unum_setAttribute(format_, UNUM_MIN_FRACTION_DIGITS, 2);
        unum_setAttribute(format_, UNUM_MAX_FRACTION_DIGITS, 2);
        unum_setAttribute(format_, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
        // The sign and percent texts come from the formatter's own symbols and are set as affixes,
        // because a decimal style writes no "+" or "%" by itself.
        const QString percent = symbol(format_, UNUM_PERCENT_SYMBOL);
        setText(format_, UNUM_POSITIVE_PREFIX, symbol(format_, UNUM_PLUS_SIGN_SYMBOL));
        setText(format_, UNUM_NEGATIVE_PREFIX, symbol(format_, UNUM_MINUS_SIGN_SYMBOL));
        setText(format_, UNUM_POSITIVE_SUFFIX, percent);
        setText(format_, UNUM_NEGATIVE_SUFFIX, percent);
    }
    ~Formatter()
    {
        if (format_) {
            unum_close(format_);
        }
    }
    // A copy would hold the same ICU handle and close it a second time.
    Formatter(const Formatter&) = delete;
    Formatter& operator=(const Formatter&) = delete;

    QString format(double value)
    {
        // Needs no lock: the handle is set in the constructor and does not change until
        // destruction.
        if (!format_) {
            return {};
        }
        const std::lock_guard lock(mutex_);
        QVarLengthArray<UChar, 64> buffer(64);
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = unum_formatDouble(format_, value, buffer.data(), int32_t(buffer.size()), nullptr, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            // The failed call still returned the full length needed; the extra unit leaves room
            // for the terminating zero, and the status must be reset or ICU would refuse the
            // second call.
            buffer.resize(length + 1);
            status = U_ZERO_ERROR;
            length = unum_formatDouble(format_, value, buffer.data(), int32_t(buffer.size()), nullptr, &status);
        }
        if (U_FAILURE(status)) {
            return {};
        }
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data()), length);
    }

private:
    UNumberFormat* format_ = nullptr;
    std::mutex mutex_;
};

} // namespace

QString signedPercentFormatter(double percentage)
{
    static Formatter formatter;
    return formatter.format(percentage);
}
