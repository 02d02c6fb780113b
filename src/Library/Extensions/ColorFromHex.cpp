/*
 * Reads a colour from hexadecimal text in three steps: trim the punctuation at both ends, scan the
 * digits into one number, then split that number according to the length of the trimmed text.
 */
#include "Library/Extensions/ColorFromHex.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool isLetterOrDigit(QChar character)
{
    // Wider than the hexadecimal digits: a letter such as "g" is not trimmed and still counts
    // towards the length.
    return character.isLetterOrNumber();
}

// The leading hexadecimal number (after an optional 0x), saturating at the largest 32-bit value.
uint32_t scanHex(const QString& text)
{
    qsizetype index = 0;
    if (text.size() >= 2 && text[0] == QLatin1Char('0')
        && (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X'))) {
        index = 2;
    }
    uint64_t value = 0;
    for (; index < text.size(); ++index) {
        const char16_t character = text[index].unicode();
        int digit = -1;
        if (character >= u'0' && character <= u'9') {
            digit = character - u'0';
        } else if (character >= u'a' && character <= u'f') {
            digit = character - u'a' + 10;
        } else if (character >= u'A' && character <= u'F') {
            digit = character - u'A' + 10;
        }
        if (digit < 0) {
            break;
        }
        // Capping after each digit keeps value within 32 bits, so the next multiplication by 16
        // cannot overflow 64 bits however long the text is.
        value = std::min<uint64_t>(value * 16 + uint64_t(digit), std::numeric_limits<uint32_t>::max());
    }
    return uint32_t(value);
}

} // namespace

QColor colorFromHex(const QString& hex)
{
    qsizetype first = 0;
    qsizetype last = hex.size();
    // "#FF8800" becomes "FF8800". Both loops compare first with last, so empty text or pure
    // punctuation ends as an empty range.
    while (first < last && !isLetterOrDigit(hex[first])) {
        ++first;
    }
    while (last > first && !isLetterOrDigit(hex[last - 1])) {
        --last;
    }
    const QString trimmed = hex.mid(first, last - first);
    const uint32_t value = scanHex(trimmed);

    switch (trimmed.size()) {
    // Eight digits put alpha first: "80FF0000" is red 255 with alpha 128. QColor takes alpha last.
    case 8: return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF), int(value >> 24));
    case 6: return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF), 255);
    // Multiplying by 17 doubles a hex digit: 8 * 17 = 136 = 0x88, so "F80" equals "FF8800".
    case 3: return QColor(int((value >> 8) & 0xF) * 17, int((value >> 4) & 0xF) * 17, int(value & 0xF) * 17, 255);
    // Any other length, including empty text, gives opaque black.
    default: return QColor(0, 0, 0, 255);
    }
}
