/*
 * Draws a value bubble and keeps its size in step with its text. Text, font and insets are plain
 * stored values that updateSize() turns into a width and a height, so it has to run after one of
 * them changes. Painting goes the other way: bubble, pointer and text are placed from the laid-out
 * frame.
 */
#include "Library/UI/ReusableViews/Slider/TipView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Share of the view's height that the bubble takes; the pointer fills the remaining tenth.
constexpr qreal kBubbleHeight = 0.9;
constexpr qreal kCornerRadius = 2;
constexpr qreal kPointerHalfWidth = 2;

QSizeF measured(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    return { metrics.horizontalAdvance(text), metrics.lineSpacing() };
}

} // namespace

TipView::TipView(QWidget* parent)
    : QWidget(parent)
    , textFont_(brandFont(15, BrandFontWeight::regular))
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(0, 0);
    ui::ViewLook::of(this)->setShadow({ Qt::black, 0.2, QPointF(0, 0), 3 });
    updateSize();
}

QSizeF TipView::contentSize() const
{
    if (text_.isEmpty()) {
        return { 0, 0 };
    }
    const QSizeF textSize = measured(text_, textFont_);
    return { textSize.width() + textInsets_.left() + textInsets_.right(),
             textSize.height() + textInsets_.top() + textInsets_.bottom() };
}

// The two constraints are made once, on the first call with a parent; later calls only change
// their constants. Without them the widget is resized directly, rounded up so that a fraction of a
// pixel is not lost.
void TipView::updateSize()
{
    const QSizeF content = contentSize();
    if (!width_.isActive() && parentWidget()) {
        width_ = ui::Layout::equal(this, ui::LayoutAttribute::width, content.width());
        height_ = ui::Layout::equal(this, ui::LayoutAttribute::height, content.height());
    }
    if (width_.isActive()) {
        width_.setConstant(content.width());
        height_.setConstant(content.height());
    } else {
        resize(int(std::ceil(content.width())), int(std::ceil(content.height())));
    }
}

QSizeF TipView::sizeConstraint() const
{
    if (width_.isActive()) {
        return { width_.constant(), height_.constant() };
    }
    return QWidget::size();
}

QSizeF TipView::boundsSize() const
{
    return ui::Layout::frame(this).size();
}

QRectF TipView::bubbleRect() const
{
    const QSizeF bounds = boundsSize();
    return { 0, 0, bounds.width(), kBubbleHeight * bounds.height() };
}

void TipView::setPointerOffset(qreal offset)
{
    if (offset == pointerOffset_) {
        return;
    }
    pointerOffset_ = offset;
    update();
}

// The offset is clamped here, not when stored, because its limit depends on the current width. At
// width 38 the reach is 19 - 2 - 2 = 15, so an offset of 20 puts the point at 34 and the base ends
// at 36, where the rounded corner begins. Below width 8 the pointer stays centred.
QPolygonF TipView::pointer() const
{
    const QSizeF bounds = boundsSize();
    const qreal reach = std::max(bounds.width() / 2 - kCornerRadius - kPointerHalfWidth, qreal(0));
    const qreal midX = bounds.width() / 2 + std::clamp(pointerOffset_, -reach, reach);
    const qreal base = bubbleRect().bottom();
    return QPolygonF({ QPointF(midX, bounds.height()), QPointF(midX - kPointerHalfWidth, base),
                       QPointF(midX + kPointerHalfWidth, base) });
}

// Centred vertically in the bubble, not in the whole view; text wider than the view starts at 0
// instead of left of it.
QRectF TipView::textRect() const
{
    const QSizeF bounds = boundsSize();
    const QSizeF textSize = measured(text_, textFont_);
    return { std::max((bounds.width() - textSize.width()) / 2, qreal(0)),
             (kBubbleHeight * bounds.height() - textSize.height()) / 2, bounds.width(), textSize.height() };
}

void TipView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(bubbleRect(), kCornerRadius, kCornerRadius);
    QPainterPath tip;
    tip.addPolygon(pointer());
    tip.closeSubpath();
    // One united outline is filled once, so no antialiased seam shows where pointer and bubble
    // meet.
    path = path.united(tip);
    painter.fillPath(path, Qt::white);

    painter.setFont(textFont_);
    painter.setPen(colorFromHex(QStringLiteral("#141e55")));
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
}
