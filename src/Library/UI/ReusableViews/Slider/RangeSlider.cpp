/*
 * Turns presses, drags and resizes into thumb values and element frames, and draws them. Mouse and
 * touch input meet in press, move and release, which run the begin, continue and end steps of
 * tracking; these change values through the public setters. The setters for range, values and
 * thumbs type lead to updateLayerFrames, which derives the frames from the control's size, places
 * the dots, calls the dots callback and asks for a repaint. The canvas then calls back into paint.
 * Drawing and hit testing read the same stored frames.
 */
#include "Library/UI/ReusableViews/Slider/RangeSlider.h"

#include "Platform/Widgets/Layout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace {

// The left and top edges belong to a rectangle, the right and bottom ones do not.
bool contains(const QRectF& rect, const QPointF& point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A soft black shadow at opacity 0.2 with no offset, spreading a few points around the path.
void drawShadow(QPainter& painter, const QPainterPath& path)
{
    // From wide to narrow the strokes are 6, 4 and 2 wide with alpha 12, 17 and 25 of 255, so they
    // overlap and darken towards the path.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (int spread = 3; spread >= 1; --spread) {
        painter.setPen(QPen(QColor(0, 0, 0, int(0.2 * 255 / (spread + 1))), spread * 2.0));
        painter.drawPath(path);
    }
    painter.restore();
}

// The control's drawing, larger than the control by a margin on every side.
class Canvas : public QWidget
{
public:
    explicit Canvas(RangeSlider* slider)
        : QWidget(slider)
        , slider_(slider)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    // Set by updateLayerFrames together with the four insets; the two must match, or the drawing
    // shifts against the control.
    qreal margin = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(margin, margin);
        slider_->paint(painter);
    }

private:
    RangeSlider* slider_;
};

} // namespace

RangeSlider::RangeSlider(QWidget* parent)
    : QWidget(parent)
    , canvas_(new Canvas(this))
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    using A = ui::LayoutAttribute;
    canvasInsets_[0] = ui::Layout::equal(canvas_, A::left, this, A::left);
    canvasInsets_[1] = ui::Layout::equal(canvas_, A::top, this, A::top);
    canvasInsets_[2] = ui::Layout::equal(canvas_, A::right, this, A::right);
    canvasInsets_[3] = ui::Layout::equal(canvas_, A::bottom, this, A::bottom);
    // Each layout pass lays the elements out again, unless the owner asked to skip one.
    ui::Layout::setLayoutHook(this, [this] {
        if (skipUpdate_) {
            skipUpdate_ = false;
            return;
        }
        updateLayerFrames();
    });
}

void RangeSlider::setType(SliderType type)
{
    type_ = std::move(type);
    if (type_.kind == SliderType::Kind::segmented) {
        setSelectedValues(type_.values);
    }
}

void RangeSlider::setThumbsType(ThumbsType thumbsType)
{
    thumbsType_ = thumbsType;
    updateLayerFrames();
}

// Thumb values are clamped only when they are set, so the range has to be in place before the
// values are.
void RangeSlider::setMinimumValue(double value)
{
    minimumValue_ = value;
    updateLayerFrames();
}

void RangeSlider::setMaximumValue(double value)
{
    maximumValue_ = value;
    updateLayerFrames();
}

void RangeSlider::setLowerValue(double value)
{
    // std::clamp needs its bounds in order, and the inner max keeps them so while an owner moves
    // the range end by end: with a minimum of 5 and a maximum still at 1, the value becomes 5.
    lowerValue_ = std::clamp(value, minimumValue_, std::max(minimumValue_, maximumValue_));
    updateLayerFrames();
}

void RangeSlider::setUpperValue(double value)
{
    // A value typed past either end of the range shows as that end.
    upperValue_ = std::clamp(value, std::min(minimumValue_, maximumValue_), maximumValue_);
    updateLayerFrames();
}

void RangeSlider::setSelectedValues(std::vector<double> values)
{
    selectedValues_ = std::move(values);
    rebuildSelectedValueLayers();
}

void RangeSlider::setTrackTintColor(const QColor& color)
{
    trackTintColor_ = color;
    redraw();
}

void RangeSlider::setTrackHighlightTintColor(const QColor& color)
{
    trackHighlightTintColor_ = color;
    redraw();
}

void RangeSlider::setThumbTintColor(const QColor& color)
{
    thumbTintColor_ = color;
    redraw();
}

void RangeSlider::setThumbBorderColor(const QColor& color)
{
    thumbBorderColor_ = color;
    redraw();
}

void RangeSlider::setThumbBorderWidth(qreal width)
{
    thumbBorderWidth_ = width;
    redraw();
}

void RangeSlider::setCurvaceousness(qreal value)
{
    curvaceousness_ = std::clamp(value, qreal(0), qreal(1));
    redraw();
}

void RangeSlider::setFrame(const QRectF& frame)
{
    setGeometry(frame.toRect());
    // Called directly because Qt sends no resize event when the size stays the same.
    updateLayerFrames();
}

void RangeSlider::setOverhangHost(QWidget* host)
{
    ui::Layout::host(canvas_, host);
    // Hosting keeps a widget's own hidden state, which a child not shown yet has.
    canvas_->show();
}

void RangeSlider::redraw()
{
    canvas_->update();
}

QSizeF RangeSlider::boundsSize() const
{
    return ui::Layout::frame(this).size();
}

// In a control 308 wide and 24 high with a range of 0 to 100, the span is 300 starting at 4.8:
// value 0 sits at 4.8, 50 at 154.8 and 100 at 304.8.
qreal RangeSlider::positionForValue(double value) const
{
    if (minimumValue_ == maximumValue_) {
        return 0;
    }
    const QSizeF size = boundsSize();
    return (size.width() - size.height() / 3) * (value - minimumValue_) / (maximumValue_ - minimumValue_)
        + size.height() / 5;
}

void RangeSlider::updateLayerFrames()
{
    // At a height of 24 the track is at y 10 and 4 high, each thumb is 24 square around its value,
    // and the margin below is 16.
    const QSizeF size = boundsSize();
    const qreal h = size.height();
    trackFrame_ = QRectF(0, h / 2.4, size.width(), h - 2 * (h / 2.4));
    lowerThumbFrame_ = QRectF(positionForValue(lowerValue_) - h / 2, 0, h, h);
    upperThumbFrame_ = QRectF(positionForValue(upperValue_) - h / 2, 0, h, h);
    // Room for the thumbs beyond the scale's ends and for their shadows.
    const qreal margin = h / 2 + 4;
    static_cast<Canvas*>(canvas_)->margin = margin;
    canvasInsets_[0].setConstant(-margin);
    canvasInsets_[1].setConstant(-margin);
    canvasInsets_[2].setConstant(margin);
    canvasInsets_[3].setConstant(margin);
    layoutSelectedValueLayers();
    redraw();
}

void RangeSlider::layoutSelectedValueLayers()
{
    for (SelectedValueLayer& dot : dots_) {
        // For a track 4 high a dot is 8 wide. In a control 24 high a value at the minimum gives x
        // 4.8 - 4 = 0.8 and shows; one far enough below it gives a negative x and is hidden.
        const qreal side = trackFrame_.height() + 2 * kDotBorderWidth;
        const qreal x = positionForValue(dot.selectedValue()) - side / 2;
        if (trackFrame_.left() > x) {
            dot.hidden = true;
            continue;
        }
        dot.frame = QRectF(x, -kDotBorderWidth, side, side);
        dot.hidden = false;
    }
    if (onSelectedValuesDrawn_) {
        std::vector<DrawnValue> drawn;
        drawn.reserve(dots_.size());
        for (const SelectedValueLayer& dot : dots_) {
            drawn.push_back({ dot.selectedValue(), dot.frame });
        }
        onSelectedValuesDrawn_(drawn);
    }
}

void RangeSlider::rebuildSelectedValueLayers()
{
    dots_.clear();
    for (double value : selectedValues_) {
        dots_.emplace_back(value);
    }
    updateLayerFrames();
}

void RangeSlider::selectValue(double value)
{
    switch (thumbsType_) {
    case ThumbsType::both:
        // Each setter lays out and calls the dots callback on its own, while valueChanged goes out
        // once, after both values are final.
        setUpperValue(value);
        setLowerValue(value);
        break;
    case ThumbsType::onlyLower: setLowerValue(value); break;
    case ThumbsType::onlyUpper: setUpperValue(value); break;
    }
    emit valueChanged();
}

bool RangeSlider::beginTracking(const QPointF& location)
{
    previousLocation_ = location;
    // The lower thumb is tried first and wins where the two overlap. It gives way when both sit at
    // the minimum, where it could not move: in 0 to 100, both at 0 picks the upper thumb, both at
    // 50 or 100 the lower.
    lowerHighlighted_ = contains(lowerThumbFrame_, location)
        && !(lowerValue_ == minimumValue_ && upperValue_ == minimumValue_) && thumbsType_ != ThumbsType::onlyUpper;
    if (!lowerHighlighted_) {
        upperHighlighted_ = contains(upperThumbFrame_, location)
            && !(lowerValue_ == maximumValue_ && upperValue_ == maximumValue_) && thumbsType_ != ThumbsType::onlyLower;
    }
    redraw();
    if (!lowerHighlighted_ && !upperHighlighted_) {
        for (const SelectedValueLayer& dot : dots_) {
            // A square of 44 centred on the dot: an 8 wide dot at x 100, y -2 takes taps from x 82
            // to 126 and y -20 to 24. Of overlapping dots the first in order wins.
            const QRectF target(dot.frame.x() - (kTapTarget - dot.frame.width()) / 2,
                                dot.frame.y() - (kTapTarget - dot.frame.height()) / 2, kTapTarget, kTapTarget);
            if (contains(target, location)) {
                selectValue(dot.selectedValue());
                // Leave the loop at once: valueChanged has just gone out, and a receiver that sets
                // new selected values would replace the dots being walked.
                return true;
            }
        }
        return false;
    }
    emit touchDown();
    return true;
}

bool RangeSlider::continueTracking(const QPointF& location)
{
    if (type_.kind == SliderType::Kind::segmented) {
        if (dots_.empty()) {
            return false;
        }
        const SelectedValueLayer* nearest = &dots_.front();
        // Distances go to the dots' right edges. With edges at 100 and 200 a drag at 150 keeps the
        // first dot, since only a strictly smaller distance replaces it, and 151 picks the second.
        qreal best = std::fabs(location.x() - nearest->frame.right());
        for (const SelectedValueLayer& dot : dots_) {
            const qreal difference = std::fabs(location.x() - dot.frame.right());
            if (difference < best) {
                best = difference;
                nearest = &dot;
            }
        }
        if (lowerHighlighted_) {
            setLowerValue(nearest->selectedValue());
        } else if (upperHighlighted_) {
            setUpperValue(nearest->selectedValue());
        }
        emit valueChanged();
        return true;
    }
    const QSizeF size = boundsSize();
    // A step is scaled by width less height: at 324 by 24 and a range of 0 to 100, a move of 3
    // adds 3 * 100 / 300 = 1.
    const double delta = (location.x() - previousLocation_.x()) * (maximumValue_ - minimumValue_)
        / (size.width() - size.height());
    // Steps are relative to the last event, so a thumb held at a limit moves back as soon as the
    // drag turns round.
    previousLocation_ = location;
    if (lowerHighlighted_) {
        // Here, unlike in the setter, the other thumb is the limit: with an upper value of 60, a
        // lower value of 58 and a step of 5 stops at 60.
        setLowerValue(std::min(upperValue_, std::max(minimumValue_, lowerValue_ + delta)));
    } else if (upperHighlighted_) {
        setUpperValue(std::min(maximumValue_, std::max(lowerValue_, upperValue_ + delta)));
    }
    emit valueChanged();
    return true;
}

void RangeSlider::endTracking()
{
    lowerHighlighted_ = false;
    upperHighlighted_ = false;
    redraw();
}

void RangeSlider::press(const QPointF& location)
{
    tracking_ = true;
    // A press that hits nothing leaves continuing_ false: moves are ignored, but release still
    // runs endTracking.
    continuing_ = beginTracking(location);
}

void RangeSlider::move(const QPointF& location)
{
    if (tracking_ && continuing_) {
        continuing_ = continueTracking(location);
    }
}

void RangeSlider::release()
{
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    continuing_ = false;
    endTracking();
}

void RangeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    press(event->position());
}

void RangeSlider::mouseMoveEvent(QMouseEvent* event)
{
    move(event->position());
}

void RangeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    release();
}

bool RangeSlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* touch = static_cast<QTouchEvent*>(event);
        // A cancelled touch ends like a release; the values reached so far stay.
        if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
            release();
        } else if (!touch->points().isEmpty()) {
            const QPointF location = touch->points().constFirst().position();
            if (event->type() == QEvent::TouchBegin) {
                press(location);
            } else {
                move(location);
            }
        }
        // Accepting the begin event is what makes Qt deliver the later ones, and it keeps Qt from
        // sending the same touch again as mouse events.
        event->accept();
        return true;
    }
    default: return QWidget::event(event);
    }
}

void RangeSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateLayerFrames();
}

void RangeSlider::paint(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);

    // Track and the highlighted range, in the track's coordinates.
    painter.save();
    painter.translate(trackFrame_.topLeft());
    const qreal trackRadius = trackFrame_.height() * curvaceousness_ / 2;
    const QRectF trackBounds(QPointF(0, 0), trackFrame_.size());
    painter.fillPath(roundedRect(trackBounds, trackRadius), trackTintColor_);
    const qreal h = boundsSize().height();
    // The bar runs a quarter of the height past each value's centre, 6 at a height of 24, so its
    // ends lie beneath the thumbs; equal values still give a bar 12 wide.
    const qreal left = positionForValue(lowerValue_) - h / 4;
    const qreal right = positionForValue(upperValue_) + h / 4;
    painter.fillPath(roundedRect(QRectF(left, 0, right - left, trackFrame_.height()), trackRadius),
                     trackHighlightTintColor_);

    // Dots: white rings over the track.
    for (const SelectedValueLayer& dot : dots_) {
        if (dot.hidden) {
            continue;
        }
        // A pen is centred on its path, so the ring is inset by half the border: an 8 wide dot
        // gets a 6 wide ellipse whose stroke ends at the frame.
        const QRectF ring = dot.frame.adjusted(kDotBorderWidth / 2, kDotBorderWidth / 2, -kDotBorderWidth / 2,
                                               -kDotBorderWidth / 2);
        QPainterPath path;
        path.addEllipse(ring);
        drawShadow(painter, path);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, kDotBorderWidth));
        painter.drawEllipse(ring);
        painter.setPen(Qt::NoPen);
    }
    painter.restore();

    // Thumbs, the upper one on top.
    const auto drawThumb = [&](const QRectF& frame, bool highlighted) {
        const QRectF rect = frame.adjusted(2, 2, -2, -2);
        const qreal radius = rect.height() * curvaceousness_ / 2;
        const QPainterPath path = roundedRect(rect, radius);
        drawShadow(painter, path);
        painter.fillPath(path, thumbTintColor_);
        painter.strokePath(path, QPen(thumbBorderColor_, thumbBorderWidth_));
        if (highlighted) {
            painter.fillPath(path, QColor::fromRgbF(0, 0, 0, 0.1f));
        }
    };
    if (!isLowerThumbHidden()) {
        drawThumb(lowerThumbFrame_, lowerHighlighted_);
    }
    if (!isUpperThumbHidden()) {
        drawThumb(upperThumbFrame_, upperHighlighted_);
    }
}
