#pragma once

#include <QtGlobal>

// Checks of UTF-8 text as it comes off the wire.
class Utf8Text
{
public:
    // Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
    static bool isValid(const char* data, qsizetype size);

    Utf8Text() = delete;
};
