/*
 * Keeps a text and its attribute runs in step, with positions counted in QString's UTF-16 units.
 * append() and addAttributes() only add runs at the end of the list, whose order decides which run
 * wins. replace() changes the text's length and therefore rebuilds the list;
 * replacingOccurrences() calls it once for each match, on a copy.
 */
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
    // A negative start shortens the range: start -2 with length 5 covers characters 0 to 2. An
    // empty range adds no run.
    const int end = std::clamp(start + std::max(0, length), begin, int(text_.size()));
    if (end > begin) {
        runs_.push_back(Run { begin, end - begin, attributes });
    }
}

AttributedString AttributedString::attachment(const QImage& image)
{
    Attributes attributes;
    attributes.attachment = image;
    return AttributedString(QString(QChar::ObjectReplacementCharacter), attributes);
}

AttributedString AttributedString::replacingOccurrences(const QString& placeholder, const QImage& image) const
{
    AttributedString copy = *this;
    if (placeholder.isEmpty()) {
        return copy;
    }
    const AttributedString replacement = attachment(image);
    // The search resumes behind the inserted character, so a placeholder equal to that character
    // cannot match it again and loop forever.
    for (qsizetype at = copy.text_.indexOf(placeholder); at >= 0;
         at = copy.text_.indexOf(placeholder, at + replacement.text_.size())) {
        copy.replace(int(at), int(placeholder.size()), replacement);
    }
    return copy;
}

void AttributedString::replace(int start, int length, const AttributedString& replacement)
{
    const int begin = std::clamp(start, 0, int(text_.size()));
    const int end = std::clamp(start + std::max(0, length), begin, int(text_.size()));
    const int added = int(replacement.text_.size());
    // How far the text behind the range moves. Replacing characters 2 to 4 of a 10-character run
    // by one gives -2, and the run splits into 0 with length 2 and 3 with length 5.
    const int shift = added - (end - begin);
    std::vector<Run> runs;
    for (const Run& run : runs_) {
        const int runEnd = run.start + run.length;
        if (run.start < begin) {
            // The part before the range, and the part after it when the run spans it.
            runs.push_back(Run { run.start, std::min(runEnd, begin) - run.start, run.attributes });
            if (runEnd > end) {
                runs.push_back(Run { end + shift, runEnd - end, run.attributes });
            }
        } else if (runEnd > end) {
            // Only the part behind the range survives; a run wholly inside it meets neither branch
            // and is dropped.
            const int from = std::max(run.start, end);
            runs.push_back(Run { from + shift, runEnd - from, run.attributes });
        }
    }
    // No kept run covers the inserted characters, so they carry the replacement's attributes
    // alone.
    for (const Run& run : replacement.runs_) {
        runs.push_back(Run { run.start + begin, run.length, run.attributes });
    }
    text_.replace(begin, end - begin, replacement.text_);
    runs_ = std::move(runs);
}

qreal AttributedString::lineHeightMultiple() const
{
    qreal multiple = 0;
    for (const Run& run : runs_) {
        if (run.attributes.lineHeightMultiple) {
            multiple = std::max(multiple, *run.attributes.lineHeightMultiple);
        }
    }
    // Zero stands for none found, so multiples of zero or less also give 1.
    return multiple > 0 ? multiple : 1.0;
}

} // namespace ui
