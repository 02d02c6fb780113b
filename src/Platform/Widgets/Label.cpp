#include "Platform/Widgets/Label.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace ui {

namespace {
constexpr qreal kUnbounded = 1e6;
constexpr qreal kSmallestScale = 0.1;
// The most characters laid out: on one line, more than any window shows; on more lines, what the
// server texts that fall back to plain text show. Laying out a text costs time in its length, and
// a server may send hundreds of thousands of characters where a title goes; the rest is cut with
// the ellipsis, and text() keeps it whole.
constexpr qsizetype kMaxOneLineCharacters = 1000;
constexpr qsizetype kMaxCharacters = 8000;

// Cuts the string to at most `limit` characters, never between the halves of a surrogate pair, and
// ends it with an ellipsis; the format ranges are cut with it. Whether anything was cut.
bool cutToLimit(QString& string, QList<QTextLayout::FormatRange>& formats, qsizetype limit)
{
    if (string.size() <= limit) {
        return false;
    }
    if (string.at(limit - 1).isHighSurrogate()) {
        --limit;
    }
    string.truncate(limit);
    string.append(QChar(0x2026));
    QList<QTextLayout::FormatRange> kept;
    for (QTextLayout::FormatRange range : formats) {
        if (range.start < limit) {
            range.length = static_cast<int>(std::min<qsizetype>(range.length, limit - range.start));
            kept.append(range);
        }
    }
    formats = kept;
    return true;
}

QFont scaled(QFont font, qreal scale)
{
    if (scale == 1.0) {
        return font;
    }
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    }
    return font;
}

// An attachment's size in points.
QSizeF pointSize(const QImage& image)
{
    return image.deviceIndependentSize();
}

bool sameAttributes(const TextAttributes& one, const TextAttributes& other)
{
    const bool sameAttachment = one.attachment.has_value() == other.attachment.has_value()
        && (!one.attachment || one.attachment->cacheKey() == other.attachment->cacheKey()
            || *one.attachment == *other.attachment);
    return one.font == other.font && one.color == other.color && one.underline == other.underline
        && one.lineHeightMultiple == other.lineHeightMultiple && sameAttachment;
}

bool sameText(const AttributedString& one, const AttributedString& other)
{
    if (one.text() != other.text() || one.runs().size() != other.runs().size()) {
        return false;
    }
    for (std::size_t i = 0; i < one.runs().size(); ++i) {
        const AttributedString::Run& a = one.runs()[i];
        const AttributedString::Run& b = other.runs()[i];
        if (a.start != b.start || a.length != b.length || !sameAttributes(a.attributes, b.attributes)) {
            return false;
        }
    }
    return true;
}

// How many measures a label keeps: its natural size, and its height at a width or two.
constexpr std::size_t kKeptMeasures = 4;
} // namespace

// One laid-out text: the lines placed for a width, the height they take, and whether the text
// went past the lines it may use.
struct Label::Layout {
    std::unique_ptr<QTextLayout> text;
    QString string;
    qreal height = 0;
    qreal naturalWidth = 0;
    int lines = 0;
    bool truncated = false;
    // Characters of the text laid out (the whole text unless it was cut to the limit).
    qsizetype shown = 0;
};

Label::Label(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

Label::Label(const QString& text, QWidget* parent)
    : Label(parent)
{
    setText(text);
}

void Label::setText(const QString& text)
{
    setAttributedText(AttributedString(text));
}

void Label::setAttributedText(const AttributedString& text)
{
    // A list binds its rows again with every change of a value: a text that stays as it was
    // neither lays out nor draws again.
    if (sameText(text_, text)) {
        return;
    }
    text_ = text;
    textChanged();
}

void Label::setTextColor(const QColor& color)
{
    textColor_ = color;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    if (alignment_ == alignment) {
        return;
    }
    alignment_ = alignment;
    // The lines are placed by the alignment as they are laid out.
    laidOut_.reset();
    update();
}

void Label::setNumberOfLines(int lines)
{
    if (numberOfLines_ == std::max(0, lines)) {
        return;
    }
    numberOfLines_ = std::max(0, lines);
    textChanged();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    adjustsFontSize_ = adjusts;
    update();
}

void Label::setMinimumScaleFactor(qreal factor)
{
    minimumScale_ = std::clamp<qreal>(factor, 0, 1);
    update();
}

void Label::textChanged()
{
    measures_.clear();
    laidOut_.reset();
    updateGeometry();
    update();
}

void Label::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        textChanged();
    }
}

void Label::build(Layout& layout, qreal width, qreal scale) const
{
    // Hard line breaks become line separators, so that one paragraph holds the whole text.
    layout.string = text_.text();
    layout.string.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QList<QTextLayout::FormatRange> formats;
    for (const AttributedString::Run& run : text_.runs()) {
        QTextLayout::FormatRange range;
        range.start = run.start;
        range.length = run.length;
        if (run.attributes.font) {
            range.format.setFont(scaled(*run.attributes.font, scale));
        }
        if (run.attributes.color) {
            range.format.setForeground(*run.attributes.color);
        }
        if (run.attributes.underline) {
            range.format.setFontUnderline(true);
        }
        if (run.attributes.attachment) {
            // Each character becomes a blank as wide as the image, drawn over in paintEvent().
            const QFont runFont = scaled(run.attributes.font.value_or(font()), scale);
            const qreal blank = QFontMetricsF(runFont).horizontalAdvance(QChar::Nbsp);
            range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            range.format.setFontLetterSpacing(pointSize(*run.attributes.attachment).width() - blank);
            for (int i = run.start; i < run.start + run.length; ++i) {
                layout.string[i] = QChar::Nbsp;
            }
        }
        formats.append(range);
    }
    const qsizetype limit = numberOfLines_ == 0
        ? kMaxCharacters
        : std::min(kMaxCharacters, qsizetype(numberOfLines_) * kMaxOneLineCharacters);
    const bool cut = cutToLimit(layout.string, formats, limit);
    layout.shown = cut ? layout.string.size() - 1 : layout.string.size();
    layout.text = std::make_unique<QTextLayout>(layout.string, scaled(font(), scale));
    QTextOption option;
    option.setWrapMode(numberOfLines_ == 1 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.text->setTextOption(option);
    layout.text->setFormats(formats);

    const qreal multiple = text_.lineHeightMultiple();
    const qreal lineWidth = width > 0 ? width : kUnbounded;
    layout.text->beginLayout();
    qreal y = 0;
    int endOfLines = 0;
    while (numberOfLines_ == 0 || layout.lines < numberOfLines_) {
        QTextLine line = layout.text->createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(lineWidth);
        const qreal natural = line.naturalTextWidth();
        layout.naturalWidth = std::max(layout.naturalWidth, natural);
        const qreal lineHeight = line.height() * multiple;
        qreal x = 0;
        if (width > 0 && natural < width) {
            if (alignment_ & Qt::AlignHCenter) {
                x = (width - natural) / 2.0;
            } else if (alignment_ & Qt::AlignRight) {
                x = width - natural;
            }
        }
        // The extra height of a line-height multiple goes above the glyphs.
        line.setPosition(QPointF(x, y + lineHeight - line.height()));
        y += lineHeight;
        endOfLines = line.textStart() + line.textLength();
        ++layout.lines;
    }
    layout.text->endLayout();
    layout.height = y;
    layout.truncated = cut || endOfLines < layout.string.size() || (width > 0 && layout.naturalWidth > width + 0.5);
}

const Label::Measure& Label::measure(qreal width, qreal scale) const
{
    for (const Measure& kept : measures_) {
        if (kept.widthAndScale == std::pair(width, scale)) {
            return kept;
        }
    }
    const std::shared_ptr<const Layout> layout = laidOut(width, scale);
    if (measures_.size() == kKeptMeasures) {
        measures_.erase(measures_.begin());
    }
    measures_.push_back(
        { { width, scale }, QSizeF(layout->naturalWidth, layout->height), layout->lines, layout->truncated });
    return measures_.back();
}

std::shared_ptr<const Label::Layout> Label::laidOut(qreal width, qreal scale) const
{
    if (!laidOut_ || laidOutAt_ != std::pair(width, scale)) {
        auto layout = std::make_shared<Layout>();
        build(*layout, width, scale);
        laidOut_ = std::move(layout);
        laidOutAt_ = { width, scale };
    }
    return laidOut_;
}

qreal Label::fittingScale(qreal width) const
{
    if (!adjustsFontSize_ || numberOfLines_ != 1 || width <= 0 || text_.isEmpty()) {
        return 1.0;
    }
    const qreal smallest = std::max(kSmallestScale, minimumScale_);
    qreal scale = 1.0;
    // Fonts do not shrink exactly in proportion: a few rounds settle the scale.
    for (int round = 0; round < 4; ++round) {
        const qreal natural = measure(0, scale).natural.width();
        if (natural <= width) {
            break;
        }
        scale = std::max(smallest, scale * width / natural * 0.99);
        if (scale == smallest) {
            break;
        }
    }
    return scale;
}

qreal Label::appliedFontScale() const
{
    return fittingScale(width());
}

int Label::lineCount(qreal width) const
{
    return measure(width, fittingScale(width)).lines;
}

bool Label::isTruncated(qreal width) const
{
    return measure(width, fittingScale(width)).truncated;
}

bool Label::hasHeightForWidth() const
{
    return numberOfLines_ != 1;
}

int Label::heightForWidth(int width) const
{
    return int(std::ceil(measure(width, fittingScale(width)).natural.height()));
}

QSize Label::sizeHint() const
{
    const QSizeF natural = measure(0, 1.0).natural;
    return QSize(int(std::ceil(natural.width())), int(std::ceil(natural.height())));
}

QSize Label::minimumSizeHint() const
{
    if (numberOfLines_ != 1) {
        return QSize(0, heightForWidth(width()));
    }
    return QSize(0, sizeHint().height());
}

void Label::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty()) {
        return;
    }
    const qreal w = width();
    // Held for the paint: asking a measure below may lay the text out at another width.
    const std::shared_ptr<const Layout> kept = laidOut(w, fittingScale(w));
    const Layout& layout = *kept;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(textColor_);
    painter.setClipRect(rect());
    const QPointF origin(0, (height() - layout.height) / 2.0);
    for (int i = 0; i < layout.text->lineCount(); ++i) {
        const QTextLine line = layout.text->lineAt(i);
        const bool lastShown = i == layout.text->lineCount() - 1;
        if (!(lastShown && layout.truncated)) {
            line.draw(&painter, origin);
            continue;
        }
        // The last line shows what is left of the text, cut with an ellipsis at the width.
        const int start = line.textStart();
        QFont lineFont = scaled(font(), fittingScale(w));
        QColor color = textColor_;
        for (const AttributedString::Run& run : text_.runs()) {
            if (start >= run.start && start < run.start + run.length) {
                if (run.attributes.font) {
                    lineFont = scaled(*run.attributes.font, fittingScale(w));
                }
                if (run.attributes.color) {
                    color = *run.attributes.color;
                }
            }
        }
        QString rest = layout.string.mid(start);
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        const QFontMetricsF metrics(lineFont);
        const QString elided = metrics.elidedText(rest, Qt::ElideRight, w);
        qreal x = 0;
        const qreal elidedWidth = metrics.horizontalAdvance(elided);
        if (alignment_ & Qt::AlignHCenter) {
            x = (w - elidedWidth) / 2.0;
        } else if (alignment_ & Qt::AlignRight) {
            x = w - elidedWidth;
        }
        painter.save();
        painter.setFont(lineFont);
        painter.setPen(color);
        painter.drawText(QPointF(x, origin.y() + line.y() + line.ascent()), elided);
        painter.restore();
    }
    drawAttachments(painter, layout, origin);
}

void Label::drawAttachments(QPainter& painter, const Layout& layout, const QPointF& origin) const
{
    for (const AttributedString::Run& run : text_.runs()) {
        if (!run.attributes.attachment) {
            continue;
        }
        const QImage& image = *run.attributes.attachment;
        const QSizeF size = pointSize(image);
        const qsizetype end = std::min<qsizetype>(run.start + run.length, layout.shown);
        for (int i = run.start; i < end; ++i) {
            const QTextLine line = layout.text->lineForTextPosition(i);
            if (!line.isValid()) {
                continue;
            }
            const qreal x = line.cursorToX(i);
            if (x + size.width() > line.x() + line.width() + 0.5 && layout.truncated) {
                continue; // cut off with the rest of the line
            }
            const qreal baseline = origin.y() + line.y() + line.ascent();
            painter.drawImage(QRectF(QPointF(origin.x() + x, baseline - size.height()), size), image);
        }
    }
}

} // namespace ui
