#pragma once

#include "Platform/Core/TextAttributes.h"

#include <QString>

#include <vector>

namespace ui {

// A plain text with runs of character attributes (font, colour, underline) and a paragraph
// line-height multiple. The text is never read as markup.
class AttributedString
{
public:
    using Attributes = TextAttributes;

    struct Run {
        int start = 0;
        int length = 0;
        Attributes attributes;
    };

    AttributedString() = default;
    explicit AttributedString(const QString& text, const Attributes& attributes = {});

    const QString& text() const { return text_; }
    const std::vector<Run>& runs() const { return runs_; }
    bool isEmpty() const { return text_.isEmpty(); }

    // Appends text with its own attributes.
    AttributedString& append(const QString& text, const Attributes& attributes = {});
    // Sets attributes on a range; later runs win where runs overlap. The range is clipped to
    // the text.
    void addAttributes(int start, int length, const Attributes& attributes);

    // One object replacement character that shows the image.
    static AttributedString attachment(const QImage& image);
    // A copy with every occurrence of the placeholder replaced by the image, each an attachment
    // of its own; a copy unchanged for an empty placeholder. This string stays as it is.
    AttributedString replacingOccurrences(const QString& placeholder, const QImage& image) const;
    // Replaces a range of the text (clipped to it) by another string with its own runs; the runs
    // around the range keep their characters.
    void replace(int start, int length, const AttributedString& replacement);

    // The paragraph's line-height multiple: the largest one given, 1 without any.
    qreal lineHeightMultiple() const;

private:
    QString text_;
    std::vector<Run> runs_;
};

} // namespace ui
