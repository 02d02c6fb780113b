#include "Library/Logger/PersonalValueMask.h"

#include <QUrl>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {

// No object with static storage: the log's thread may still mask while the process ends.
QString mask()
{
    return QStringLiteral("<redacted>");
}

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool isAsciiWord(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
}

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case 0x00A0:
    case '.':
    case '-':
    case '/':
    case '(':
    case ')': return true;
    default: return false;
    }
}

// "%2B" (either case) at position i.
bool isEncodedPlus(QStringView text, qsizetype i)
{
    return i + 2 < text.size() && text[i] == QLatin1Char('%') && text[i + 1] == QLatin1Char('2')
        && (text[i + 2] == QLatin1Char('B') || text[i + 2] == QLatin1Char('b'));
}

// Characters of an e-mail address's local part and domain: an address that continues past the
// stored one is another address.
bool isAddressCharacter(QChar c)
{
    return isAsciiWord(c) || c == QLatin1Char('.') || c == QLatin1Char('%') || c == QLatin1Char('+')
        || c == QLatin1Char('-');
}

} // namespace

int PersonalValueMask::countryCodeLength(QStringView digits)
{
    if (digits.size() < 2 || digits[0] == QLatin1Char('0')) {
        return 0;
    }
    const int first = digits[0].unicode() - '0';
    if (first == 1 || first == 7) {
        return 1;
    }
    // The two-digit codes; every other code of these zones has three digits (the codes are
    // prefix-free, so the length follows from the leading digits).
    static const char* const twoDigitCodes[] = { "20", "27", "30", "31", "32", "33", "34", "36", "39", "40", "41",
                                                 "43", "44", "45", "46", "47", "48", "49", "51", "52", "53", "54",
                                                 "55", "56", "57", "58", "60", "61", "62", "63", "64", "65", "66",
                                                 "81", "82", "84", "86", "90", "91", "92", "93", "94", "95", "98" };
    const QStringView leading = digits.first(2);
    for (const char* code : twoDigitCodes) {
        if (leading == QLatin1String(code, 2)) {
            return 2;
        }
    }
    return digits.size() >= 3 ? 3 : 0;
}

bool PersonalValueMask::parse(QStringView written, Number& number)
{
    const bool encodedPlus = isEncodedPlus(written, 0);
    const bool plus = encodedPlus || written.startsWith(QLatin1Char('+'));
    QString digits;
    digits.reserve(written.size());
    for (QChar c : encodedPlus ? written.sliced(3) : written) {
        if (isDigit(c)) {
            digits.append(c);
        }
    }
    QString international;
    if (plus) {
        international = digits;
    } else if (digits.startsWith(QLatin1String("00"))) {
        international = digits.mid(2);
    }
    number = Number {};
    if (!international.isEmpty() || plus) {
        const int length = countryCodeLength(international);
        if (length == 0) {
            return false;
        }
        number.countryCode = international.left(length);
        number.national = international.mid(length);
    } else if (digits.startsWith(QLatin1Char('0'))) {
        number.national = digits.mid(1);
    } else {
        number.national = digits;
        number.bare = true;
    }
    if (number.national.startsWith(QLatin1Char('0'))) {
        number.national.remove(0, 1); // "+41 (0)44 ...", or a trunk "0" kept in the national number
    }
    return !number.national.isEmpty();
}

void PersonalValueMask::setValues(const QStringList& emails, const QStringList& phones)
{
    emails_.clear();
    for (const QString& email : emails) {
        const QString address = email.trimmed();
        if (!address.contains(QLatin1Char('@'))) {
            continue;
        }
        emails_.append(address);
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(address));
        if (encoded != address) {
            emails_.append(encoded);
        }
    }
    foldedAsciiEmails_.clear();
    for (const QString& address : std::as_const(emails_)) {
        // Case-insensitive matching compares case-folded characters: an address whose folded form
        // is not ASCII cannot appear in ASCII text.
        const QString folded = address.toCaseFolded();
        if (std::all_of(folded.begin(), folded.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            foldedAsciiEmails_.push_back(folded.toStdString());
        }
    }
    phones_.clear();
    nationalDigits_.clear();
    shortestNational_ = 0;
    longestDigits_ = 0;
    for (const QString& phone : phones) {
        Number number;
        if (!parse(phone.trimmed(), number) || number.national.size() < 6) {
            continue;
        }
        number.bare = false;
        shortestNational_ = shortestNational_ == 0 ? number.national.size()
                                                   : std::min(shortestNational_, number.national.size());
        // "00", the country code, a trunk "0" and the national number.
        longestDigits_ = std::max(longestDigits_, 3 + number.countryCode.size() + number.national.size());
        nationalDigits_.push_back(number.national.toStdString());
        phones_.push_back(std::move(number));
    }
}

bool PersonalValueMask::mayChange(QByteArrayView asciiText) const
{
    const std::string_view text(asciiText.data(), std::size_t(asciiText.size()));
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (const std::string& address : foldedAsciiEmails_) {
        const auto found = std::search(text.begin(), text.end(), address.begin(), address.end(),
                                       [&lower](char a, char b) { return lower(a) == b; });
        if (found != text.end()) {
            return true;
        }
    }
    if (nationalDigits_.empty()) {
        return false;
    }
    // A number that apply() masks lies within a run of digits and separators, and its digits end
    // with the stored national number.
    std::string digits;
    const auto holdsNational = [this, &digits] {
        return qsizetype(digits.size()) >= shortestNational_
            && std::any_of(nationalDigits_.begin(), nationalDigits_.end(), [&digits](const std::string& national) {
                   return digits.find(national) != std::string::npos;
               });
    };
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        } else if (!isSeparator(QLatin1Char(c))) {
            if (holdsNational()) {
                return true;
            }
            digits.clear();
        }
    }
    return holdsNational();
}

bool PersonalValueMask::matches(QStringView written) const
{
    Number number;
    if (!parse(written, number)) {
        return false;
    }
    return std::any_of(phones_.begin(), phones_.end(), [&number](const Number& stored) {
        if (number.national == stored.national) {
            return number.countryCode.isEmpty() || stored.countryCode.isEmpty()
                || number.countryCode == stored.countryCode;
        }
        // A bare run of digits: the country code and the national number without a "+".
        return number.bare && !stored.countryCode.isEmpty()
            && number.national.size() == stored.countryCode.size() + stored.national.size()
            && number.national.startsWith(stored.countryCode) && number.national.endsWith(stored.national);
    });
}

void PersonalValueMask::apply(QString& text) const
{
    if (!emails_.isEmpty()) {
        applyEmails(text);
    }
    if (!phones_.empty()) {
        applyPhones(text);
    }
}

void PersonalValueMask::applyEmails(QString& text) const
{
    for (const QString& address : emails_) {
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = text.indexOf(address, from, Qt::CaseInsensitive);
            if (at < 0) {
                break;
            }
            const qsizetype end = at + address.size();
            const bool startsAddress = at == 0 || !isAddressCharacter(text[at - 1]);
            // A full stop after the address ends a sentence unless the domain goes on.
            const bool endsAddress = end == text.size()
                || (!isAsciiWord(text[end]) && text[end] != QLatin1Char('-')
                    && !(text[end] == QLatin1Char('.') && end + 1 < text.size() && isAsciiWord(text[end + 1])));
            if (startsAddress && endsAddress) {
                text.replace(at, address.size(), mask());
                from = at + mask().size();
            } else {
                from = at + 1;
            }
        }
    }
}

void PersonalValueMask::applyPhones(QString& text) const
{
    QString result;
    qsizetype copied = 0;
    const qsizetype size = text.size();
    for (qsizetype start = 0; start < size; ++start) {
        // A number starts at a plus (also encoded, as in "tel%3A%2B41..."), or at a digit or an
        // opening parenthesis that does not continue a word or another number.
        const QChar first = text[start];
        qsizetype position = start;
        if (first == QLatin1Char('+')) {
            ++position;
        } else if (isEncodedPlus(text, start)) {
            position += 3;
        } else if ((!isDigit(first) && first != QLatin1Char('(')) || (start > 0 && isAsciiWord(text[start - 1]))) {
            continue;
        }
        // Walk over digits and separators; test the number at each place where a run of digits
        // ends.
        qsizetype digits = 0;
        int separators = 0;
        qsizetype matchEnd = -1;
        while (position < size) {
            const QChar c = text[position];
            if (isDigit(c)) {
                ++digits;
                separators = 0;
                ++position;
                if (digits > longestDigits_) {
                    break;
                }
                const bool runEnds = position == size || !isAsciiWord(text[position]);
                if (runEnds && digits >= shortestNational_
                    && matches(QStringView(text).sliced(start, position - start))) {
                    matchEnd = position;
                    break;
                }
            } else if (isSeparator(c) && ++separators <= 2) {
                ++position;
            } else {
                break;
            }
        }
        if (matchEnd < 0) {
            continue;
        }
        if (result.isEmpty()) {
            result.reserve(size);
        }
        result.append(QStringView(text).sliced(copied, start - copied));
        result.append(mask());
        copied = matchEnd;
        start = matchEnd - 1;
    }
    if (copied > 0) {
        result.append(QStringView(text).sliced(copied));
        text = std::move(result);
    }
}
