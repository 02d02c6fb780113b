/*
 * Validates UTF-8 in one forward pass: blocks of ASCII are skipped, and each longer sequence is
 * decoded to its code point and checked. Empty input is valid.
 */
#include "Utf8Text.h"

#include <cstring>

bool Utf8Text::isValid(const char* data, qsizetype size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* end = p + size;
    while (p < end) {
        // Feed messages are mostly ASCII: skip it eight bytes at a time.
        while (end - p >= 8) {
            // Copied with memcpy because p may not be aligned for a quint64.
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            // A set top bit in one of the eight bytes means non-ASCII; the code below then goes
            // byte by byte.
            if (word & 0x8080808080808080ULL) {
                break;
            }
            p += 8;
        }
        if (p == end) {
            break;
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        char32_t codePoint = 0;
        char32_t minimum = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2, codePoint = c & 0x1F, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, codePoint = c & 0x0F, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, codePoint = c & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        // Must come before the loop, which would otherwise read past the end of a cut-off
        // sequence.
        if (end - p < length) {
            return false;
        }
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (p[i] & 0x3F);
        }
        // E2 82 AC decodes to 0x20AC, above its minimum 0x800; C0 80 decodes to 0, below 0x80, and
        // is refused as overlong.
        if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        p += length;
    }
    return true;
}
