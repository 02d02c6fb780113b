#pragma once

#include "Library/UI/ReusableViews/Slider/BaseSliderFormatter.h"
#include "Platform/Widgets/LayoutConstraint.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class ProgressButton;
class RangeSlider;
class SliderViewDelegate;
class TipView;

namespace ui {
class Label;
}

// The complete slider that cells place: a range slider 24 high, a tip over each thumb, two edge
// labels under it, a current-value button (a title and the current value; a tap moves the thumb
// there) and, when the formatter asks for them, one button under each dot. A formatter shapes what
// it shows; its delegate hears every refresh with values adjusted by the formatter.
//
// Every layout pass refreshes (labels, delegate, tips, buttons); passes come to rest once nothing
// changes. Tips and dot buttons reach beyond the view at the scale's ends: an owner that leaves
// room for them names the ancestor that hosts them (setOverhangHost).
class SliderView : public QWidget
{
    Q_OBJECT

public:
    struct Values {
        double min = 0;
        double max = 1;
        bool operator==(const Values&) const = default;
    };

    explicit SliderView(QWidget* parent = nullptr);
    ~SliderView() override;

    // A QObject that is a SliderViewDelegate, held weakly.
    void setDelegate(QObject* delegate);

    // The highlighted range's colour; no colour keeps the one the slider has.
    std::optional<QColor> fillColor() const { return fillColor_; }
    void setFillColor(const std::optional<QColor>& color);

    // The thumbs' values; a pair with min above max is ignored.
    Values selectedValues() const { return selectedValues_; }
    void setSelectedValues(Values values);
    // The scale; a pair whose max is not above its min becomes (0, 1).
    Values edgeValues() const { return edgeValues_; }
    void setEdgeValues(Values values);

    std::optional<double> currentValue() const { return currentValue_; }
    // Stores the value; a value also becomes the slider's one dot (replacing every other).
    void setCurrentValue(std::optional<double> value);
    // Fraction digits of the current value's text (2 without).
    std::optional<int> precision() const { return precision_; }
    void setPrecision(std::optional<int> precision) { precision_ = precision; }
    std::optional<QString> currentValueTitle() const { return currentValueTitle_; }
    void setCurrentValueTitle(const std::optional<QString>& title);

    // The formatter and the edges formatter are SliderViewFormatters.
    const BaseSliderFormatter& formatter() const { return formatter_; }
    void setFormatter(const BaseSliderFormatter& formatter);
    // With one, the edge labels show the thumbs' values and stand under the tips.
    const std::optional<BaseSliderFormatter>& edgesFormatter() const { return edgesFormatter_; }
    void setEdgesFormatter(const std::optional<BaseSliderFormatter>& formatter);

    // Moves the slider's drawing, the tips and the dot buttons into the host (an ancestor), so they are not cut at this
    // view's edges; their constraints stay this view's.
    void setOverhangHost(QWidget* host);

    // The refresh: labels, delegate, current-value title, button colours, tips.
    void sliderValueChanged();
    // The current-value button's place: under the start label with an edges formatter, beside it
    // without.
    void layoutCurrentValueButton();

    RangeSlider* slider() const { return slider_; }
    TipView* leftTipView() const { return leftTip_; }
    TipView* rightTipView() const { return rightTip_; }
    ui::Label* startLabel() const { return startLabel_; }
    ui::Label* endLabel() const { return endLabel_; }
    ProgressButton* currentValueButton() const { return currentValueButton_; }
    // The dot buttons, in dot order, with their values.
    std::vector<std::pair<double, ProgressButton*>> selectedValuesButtons() const;

    // The current value as the button writes it: fixed-point with `precision` digits.
    static QString currentValueText(double value, int precision);

private:
    // A button under one dot, made with the dot's value.
    class SelectedValueButton;

    void setupViews();
    void showTips();
    void remakeSliderConstraints();
    void remakeLabelConstraints();
    void layoutLabels();
    void updateCurrentValueButton(const QString& title, bool isEdge);
    void drawSelectedValueButtons(const std::vector<std::pair<double, QRectF>>& drawn);
    void removeSelectedValueButtons();
    // Where a tip over the thumb at `value` is centred, in this view's coordinates.
    qreal tipCenter(const TipView& tip, double value) const;
    bool currentValueIsEdge() const;
    SliderViewDelegate* delegate() const;

    QPointer<QObject> delegate_;
    std::optional<QColor> fillColor_;
    Values selectedValues_;
    Values edgeValues_;
    std::optional<double> currentValue_;
    std::optional<int> precision_;
    std::optional<QString> currentValueTitle_;
    BaseSliderFormatter formatter_;
    std::optional<BaseSliderFormatter> edgesFormatter_;
    QPointer<QWidget> overhangHost_;

    TipView* leftTip_ = nullptr;
    TipView* rightTip_ = nullptr;
    RangeSlider* slider_ = nullptr;
    ui::Label* startLabel_ = nullptr;
    ui::Label* endLabel_ = nullptr;
    ProgressButton* currentValueButton_ = nullptr;
    std::vector<QPointer<SelectedValueButton>> selectedValuesButtons_;
    ui::LayoutConstraint leftTipCenter_;
    ui::LayoutConstraint rightTipCenter_;
};
