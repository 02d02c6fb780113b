#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include <optional>

namespace ui {

// Character attributes of a run of text (unset ones come from the label), plus the paragraph's
// line-height multiple. A run with an attachment draws that image, at its own size in points and
// standing on the baseline, in place of each of its characters.
struct TextAttributes {
    std::optional<QFont> font;
    std::optional<QColor> color;
    bool underline = false;
    std::optional<qreal> lineHeightMultiple;
    std::optional<QImage> attachment;
};

} // namespace ui
