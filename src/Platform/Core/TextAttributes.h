#pragma once

#include <QColor>
#include <QFont>

#include <optional>

namespace ui {

// Character attributes of a run of text (unset ones come from the label), plus the paragraph's
// line-height multiple.
struct TextAttributes {
    std::optional<QFont> font;
    std::optional<QColor> color;
    bool underline = false;
    std::optional<qreal> lineHeightMultiple;
};

} // namespace ui
