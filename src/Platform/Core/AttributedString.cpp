#include "Platform/Core/AttributedString.h"

#include <algorithm>

namespace ui {

AttributedString::AttributedString(const QString& text, const Attributes& attributes)
{
    append(text, attributes);
}

AttributedString& AttributedString::append(const QString& text, const Attributes& attributes)
{
    const int start = int(text_.size());
    text_ += text;
    addAttributes(start, int(text.size()), attributes);
    return *this;
}

void AttributedString::addAttributes(int start, int length, const Attributes& attributes)
{
    const int begin = std::clamp(start, 0, int(text_.size()));
    const int end = std::clamp(start + std::max(0, length), begin, int(text_.size()));
    if (end > begin) {
        runs_.push_back(Run { begin, end - begin, attributes });
    }
}

qreal AttributedString::lineHeightMultiple() const
{
    qreal multiple = 0;
    for (const Run& run : runs_) {
        if (run.attributes.lineHeightMultiple) {
            multiple = std::max(multiple, *run.attributes.lineHeightMultiple);
        }
    }
    return multiple > 0 ? multiple : 1.0;
}

} // namespace ui
