#pragma once

namespace ui {

// A run of a text in UTF-16 code units: where it starts and how long it is.
struct TextRange {
    int location = 0;
    int length = 0;

    friend bool operator==(const TextRange& a, const TextRange& b)
    {
        return a.location == b.location && a.length == b.length;
    }
};

} // namespace ui
