#pragma once

#include "Library/UI/ReusableViews/Slider/SelectedValueLayer.h"
#include "Platform/Widgets/LayoutConstraint.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>

class QPainter;
#include <vector>

// The application's range control: a horizontal track with a highlighted range between two round
// thumbs, the lower and the upper value. Either thumb can be left out, so the control also serves
// as a one-thumb slider. Selected values show as dots on the track: a tap on one moves the thumbs
// there, and a segmented slider's thumbs jump from dot to dot while dragged.
//
// Geometry is kept in floating point, in the control's coordinates (H its height, W its width):
// values span W - H / 3 starting at H / 5, thumbs are H x H squares at the top, the track is H / 6
// high in the middle. Dot frames are in the track's coordinates (same horizontal origin). Nothing
// animates. Setting a property in code sends no signal; drags and dot taps do.
//
// Thumbs and dots at the scale's ends reach beyond the control: it draws on a canvas a little
// larger than itself, which an owner that leaves room for them hosts in an ancestor
// (setOverhangHost); the canvas takes no input.
class RangeSlider : public QWidget
{
    Q_OBJECT

public:
    // Free dragging, or thumbs that snap to the given values (which become the dots).
    struct SliderType {
        enum class Kind { default_, segmented };
        Kind kind = Kind::default_;
        std::vector<double> values;

        static SliderType default_() { return {}; }
        static SliderType segmented(std::vector<double> values) { return { Kind::segmented, std::move(values) }; }
        bool operator==(const SliderType&) const = default;
    };

    enum class ThumbsType { both, onlyLower, onlyUpper };

    // One dot as laid out: its value and its frame in the track's coordinates.
    struct DrawnValue {
        double value = 0;
        QRectF rect;
    };
    using SelectedValuesDrawn = std::function<void(const std::vector<DrawnValue>&)>;

    static constexpr qreal kTapTarget = 44;
    static constexpr qreal kDotBorderWidth = 2;

    explicit RangeSlider(QWidget* parent = nullptr);

    SliderType type() const { return type_; }
    // A segmented type replaces the selected values by its own; the default type keeps the dots.
    void setType(SliderType type);
    ThumbsType thumbsType() const { return thumbsType_; }
    void setThumbsType(ThumbsType thumbsType);

    // Told after every layout of the dots, with every dot (hidden ones too), or an empty list.
    void setOnSelectedValuesDrawn(SelectedValuesDrawn callback) { onSelectedValuesDrawn_ = std::move(callback); }

    double minimumValue() const { return minimumValue_; }
    void setMinimumValue(double value);
    double maximumValue() const { return maximumValue_; }
    void setMaximumValue(double value);
    // Raised to the minimum when below it; the other thumb does not bound it.
    double lowerValue() const { return lowerValue_; }
    void setLowerValue(double value);
    // Lowered to the maximum when above it.
    double upperValue() const { return upperValue_; }
    void setUpperValue(double value);
    const std::vector<double>& selectedValues() const { return selectedValues_; }
    void setSelectedValues(std::vector<double> values);

    QColor trackTintColor() const { return trackTintColor_; }
    void setTrackTintColor(const QColor& color);
    QColor trackHighlightTintColor() const { return trackHighlightTintColor_; }
    void setTrackHighlightTintColor(const QColor& color);
    QColor thumbTintColor() const { return thumbTintColor_; }
    void setThumbTintColor(const QColor& color);
    QColor thumbBorderColor() const { return thumbBorderColor_; }
    void setThumbBorderColor(const QColor& color);
    qreal thumbBorderWidth() const { return thumbBorderWidth_; }
    void setThumbBorderWidth(qreal width);
    // 0 (square corners) to 1 (round ends); clamped.
    qreal curvaceousness() const { return curvaceousness_; }
    void setCurvaceousness(qreal value);

    // One-shot: the next layout pass of the control leaves its elements where they are. An owner
    // that adds views in answer to the dots callback sets it first, so it does not lay out forever.
    bool skipUpdate() const { return skipUpdate_; }
    void setSkipUpdate(bool skip) { skipUpdate_ = skip; }

    // Moves the canvas into the host (an ancestor), so the drawing is not cut at the control's
    // edges.
    void setOverhangHost(QWidget* host);
    // Draws track, dots and thumbs in the control's coordinates.
    void paint(QPainter& painter) const;

    // Sets the frame (in the parent's coordinates) and lays the elements out.
    void setFrame(const QRectF& frame);

    // Lays out track, thumbs and dots, then tells the dots callback.
    void updateLayerFrames();
    // Moves the thumb or thumbs of the thumbs type to the value and sends valueChanged.
    void selectValue(double value);
    // The x of a value's centre in the control (0 on an empty scale).
    qreal positionForValue(double value) const;

    QRectF trackFrame() const { return trackFrame_; }
    QRectF lowerThumbFrame() const { return lowerThumbFrame_; }
    QRectF upperThumbFrame() const { return upperThumbFrame_; }
    bool isLowerThumbHidden() const { return thumbsType_ == ThumbsType::onlyUpper; }
    bool isUpperThumbHidden() const { return thumbsType_ == ThumbsType::onlyLower; }
    bool isLowerThumbHighlighted() const { return lowerHighlighted_; }
    bool isUpperThumbHighlighted() const { return upperHighlighted_; }
    // The dots, one per selected value, in the same order.
    const std::vector<SelectedValueLayer>& dots() const { return dots_; }
    QPointF previousLocation() const { return previousLocation_; }

signals:
    // A drag of a thumb begins.
    void touchDown();
    // After every drag step and every tap on a dot.
    void valueChanged();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSizeF boundsSize() const;
    void layoutSelectedValueLayers();
    void rebuildSelectedValueLayers();
    bool beginTracking(const QPointF& location);
    bool continueTracking(const QPointF& location);
    void endTracking();
    void press(const QPointF& location);
    void move(const QPointF& location);
    void release();
    void redraw();

    SliderType type_;
    ThumbsType thumbsType_ = ThumbsType::both;
    SelectedValuesDrawn onSelectedValuesDrawn_;
    double minimumValue_ = 0.0;
    double maximumValue_ = 1.0;
    double lowerValue_ = 0.0;
    double upperValue_ = 1.0;
    std::vector<double> selectedValues_;
    QColor trackTintColor_ = QColor::fromRgbF(0.9f, 0.9f, 0.9f);
    QColor trackHighlightTintColor_ = QColor::fromRgbF(0.0f, 0.45f, 0.94f);
    QColor thumbTintColor_ = Qt::white;
    QColor thumbBorderColor_ = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    qreal thumbBorderWidth_ = 0.5;
    qreal curvaceousness_ = 1.0;
    bool skipUpdate_ = false;
    QPointF previousLocation_;

    QRectF trackFrame_;
    QRectF lowerThumbFrame_;
    QRectF upperThumbFrame_;
    bool lowerHighlighted_ = false;
    bool upperHighlighted_ = false;
    std::vector<SelectedValueLayer> dots_;

    QWidget* canvas_ = nullptr;
    ui::LayoutConstraint canvasInsets_[4];
    bool tracking_ = false;   // a press went to the control and has not been released
    bool continuing_ = false; // the press is still tracked (a segmented drag without dots stops it)
};
