/*
 * Combines a range slider with two tips, two labels, a button for the current value and optional
 * buttons under the dots. Owner settings go straight to the slider; what the user changes comes
 * back through valueChanged. That signal and each layout pass end in sliderValueChanged, which
 * rewrites the texts, tells the delegate the adjusted values and moves the tips over the thumbs.
 * The dots callback rebuilds the buttons under the dots, and their taps go back through
 * selectValue. The range is set before the selected values, since the slider clamps thumb values
 * to the range it has at that moment.
 */
#include "Library/UI/ReusableViews/Slider/SliderView.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/Slider/RangeSlider.h"
#include "Library/UI/ReusableViews/Slider/SliderViewDelegate.h"
#include "Library/UI/ReusableViews/Slider/TipView.h"
#include "Platform/Core/NumberText.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;
using VT = K::ValueFormatter::ValueType;

QColor primary()
{
    return colorFromHex(QStringLiteral("#141e55"));
}

QColor grey()
{
    return colorFromHex(QStringLiteral("aaaaaa"));
}

void giveLabelLook(ui::Label* label)
{
    label->setAutoFillBackground(true);
    label->setPalette(QPalette(colorFromHex(QStringLiteral("f9f9f9"))));
    label->setFont(brandFont(13, BrandFontWeight::light));
    label->setTextColor(grey());
}

ui::TextAttributes attributes(const QFont& font, const QColor& color)
{
    ui::TextAttributes result;
    result.font = font;
    result.color = color;
    return result;
}

} // namespace

class SliderView::SelectedValueButton : public ProgressButton
{
public:
    SelectedValueButton(double value, QWidget* parent)
        : ProgressButton(parent)
        , value_(value)
    {
    }

    double value() const { return value_; }

private:
    double value_;
};

SliderView::SliderView(QWidget* parent)
    : QWidget(parent)
{
    setupViews();
    // Every pass lays the slider out at once and refreshes; a refresh that changes nothing
    // schedules nothing more.
    Layout::setLayoutHook(this, [this] {
        // The slider goes first because the tips are placed from its width. The delegate is told
        // from here as well, so it also hears of passes that changed no value.
        Layout::setNeedsLayout(slider_);
        Layout::layoutIfNeeded(slider_);
        sliderValueChanged();
    });
}

SliderView::~SliderView() = default;

// Order matters: the slider is constrained to the left tip, the labels to the slider, and the
// current value button to the start label, so each is made before the next.
void SliderView::setupViews()
{
    leftTip_ = new TipView(this);
    Layout::equal(leftTip_, A::top, this, A::top);
    leftTipCenter_ = Layout::equal(leftTip_, A::centerX, this, A::left, 0);
    rightTip_ = new TipView(this);
    Layout::equal(rightTip_, A::top, this, A::top);
    rightTipCenter_ = Layout::equal(rightTip_, A::centerX, this, A::left, 0);

    slider_ = new RangeSlider(this);
    slider_->setThumbBorderWidth(0);
    slider_->setTrackHighlightTintColor(primary());
    slider_->setTrackTintColor(colorFromHex(QStringLiteral("e6e6e6")));
    remakeSliderConstraints();
    slider_->setOnSelectedValuesDrawn([view = QPointer<SliderView>(this)](const auto& drawn) {
        if (!view) {
            return;
        }
        if (view->formatter_.drawButtonsForSelectedValues) {
            view->slider_->setSkipUpdate(true);
            std::vector<std::pair<double, QRectF>> pairs;
            for (const RangeSlider::DrawnValue& value : drawn) {
                pairs.emplace_back(value.value, value.rect);
            }
            view->drawSelectedValueButtons(pairs);
        } else {
            view->removeSelectedValueButtons();
        }
    });
    connect(slider_, &RangeSlider::valueChanged, this, &SliderView::sliderValueChanged);
    connect(slider_, &RangeSlider::touchDown, this, [this] {
        if (SliderViewDelegate* receiver = delegate()) {
            receiver->sliderViewTouchDown();
        }
    });

    startLabel_ = new ui::Label(this);
    giveLabelLook(startLabel_);
    endLabel_ = new ui::Label(this);
    giveLabelLook(endLabel_);
    remakeLabelConstraints();

    currentValueButton_ = new ProgressButton(this);
    currentValueButton_->setActionBlock([view = QPointer<SliderView>(this)] {
        if (!view || !view->currentValue_) {
            return;
        }
        const double value = *view->currentValue_;
        // A current value outside the range is ignored; the slider would clamp it, and with a
        // range of 0 to 10 a current value of 12 would send the thumbs to 10.
        if (view->edgeValues_.min <= value && value <= view->edgeValues_.max) {
            view->slider_->selectValue(value);
        }
    });
    layoutCurrentValueButton();
}

void SliderView::setDelegate(QObject* delegate)
{
    delegate_ = delegate;
}

SliderViewDelegate* SliderView::delegate() const
{
    return dynamic_cast<SliderViewDelegate*>(delegate_.data());
}

void SliderView::setFillColor(const std::optional<QColor>& color)
{
    fillColor_ = color;
    if (color) {
        slider_->setTrackHighlightTintColor(*color);
    }
}

void SliderView::setSelectedValues(Values values)
{
    selectedValues_ = values;
    // A reversed pair, such as 7 and 3, is kept in the field but does not reach the thumbs. The
    // slider sends no signal for values set in code, so labels and tips follow with the next
    // layout pass.
    if (values.min <= values.max) {
        slider_->setLowerValue(values.min);
        slider_->setUpperValue(values.max);
    }
}

void SliderView::setEdgeValues(Values values)
{
    // Written as a negation so that NaN fails as well. An empty or reversed range, such as 5 to 5,
    // becomes 0 to 1, as positionForValue would put everything at 0 on an empty scale.
    if (!(values.max > values.min)) {
        values = Values { 0, 1 };
    }
    edgeValues_ = values;
    slider_->setMinimumValue(values.min);
    slider_->setMaximumValue(values.max);
    layoutLabels();
}

void SliderView::setCurrentValue(std::optional<double> value)
{
    currentValue_ = value;
    if (value) {
        // This replaces the slider's dots, as a segmented type in setFormatter does, so the later
        // of the two calls decides which dots show. An empty value leaves the dots alone.
        slider_->setSelectedValues({ *value });
    }
}

void SliderView::setCurrentValueTitle(const std::optional<QString>& title)
{
    currentValueTitle_ = title;
    if (title) {
        updateCurrentValueButton(*title, currentValueIsEdge());
    }
}

void SliderView::setFormatter(const BaseSliderFormatter& formatter)
{
    // Stored first, as the setters below can call the dots callback at once, and that reads
    // formatter_ to decide on the buttons.
    formatter_ = formatter;
    slider_->setType(formatter_.type);
    showTips();
    remakeSliderConstraints();
    remakeLabelConstraints();
    slider_->setThumbsType(formatter_.thumbsType);
}

void SliderView::showTips()
{
    using Thumbs = RangeSlider::ThumbsType;
    leftTip_->setVisible(formatter_.tipsEnabled && formatter_.thumbsType != Thumbs::onlyUpper);
    rightTip_->setVisible(formatter_.tipsEnabled && formatter_.thumbsType != Thumbs::onlyLower);
}

void SliderView::setEdgesFormatter(const std::optional<BaseSliderFormatter>& formatter)
{
    // remakeLabelConstraints places the labels by this formatter and runs in setFormatter, so set
    // this one first.
    edgesFormatter_ = formatter;
}

void SliderView::setOverhangHost(QWidget* host)
{
    overhangHost_ = host;
    slider_->setOverhangHost(host);
    Layout::host(leftTip_, host);
    Layout::host(rightTip_, host);
    showTips();
    for (const QPointer<SelectedValueButton>& button : selectedValuesButtons_) {
        if (button) {
            Layout::host(button, host);
        }
    }
}

void SliderView::remakeSliderConstraints()
{
    Layout::removeConstraints(slider_);
    if (formatter_.tipsEnabled) {
        Layout::equal(slider_, A::top, leftTip_, A::bottom, 6);
    } else {
        Layout::equal(slider_, A::top, this, A::top);
    }
    Layout::equal(slider_, A::height, 24);
    Layout::equal(slider_, A::left, this, A::left);
    Layout::equal(slider_, A::right, this, A::right);
}

void SliderView::remakeLabelConstraints()
{
    Layout::removeConstraints(startLabel_);
    Layout::removeConstraints(endLabel_);
    Layout::equal(startLabel_, A::top, slider_, A::bottom, 9);
    Layout::equal(endLabel_, A::top, slider_, A::bottom, 9);
    // With an edges formatter the labels follow the tips, which follow the thumbs; otherwise they
    // stay at the slider's two ends.
    if (edgesFormatter_) {
        Layout::equal(startLabel_, A::centerX, leftTip_, A::centerX);
        Layout::equal(endLabel_, A::centerX, rightTip_, A::centerX);
    } else {
        Layout::equal(startLabel_, A::left, slider_, A::left);
        Layout::equal(endLabel_, A::right, slider_, A::right);
    }
}

void SliderView::layoutCurrentValueButton()
{
    Layout::removeConstraints(currentValueButton_);
    Layout::equal(currentValueButton_, A::centerX, slider_, A::centerX);
    if (edgesFormatter_) {
        Layout::equal(currentValueButton_, A::top, startLabel_, A::bottom, -4);
    } else {
        Layout::equal(currentValueButton_, A::centerY, startLabel_, A::centerY);
    }
}

void SliderView::layoutLabels()
{
    if (edgesFormatter_) {
        startLabel_->setText(edgesFormatter_->formattedValue(slider_->lowerValue(), VT::lower));
        endLabel_->setText(edgesFormatter_->formattedValue(slider_->upperValue(), VT::upper));
    } else {
        startLabel_->setText(formatter_.formattedValue(slider_->minimumValue(), VT::lower));
        endLabel_->setText(formatter_.formattedValue(slider_->maximumValue(), VT::upper));
    }
}

bool SliderView::currentValueIsEdge() const
{
    // Edge means a thumb's value here, not an end of the range. Exact comparison works after a
    // tap, since selectValue hands the same double to the thumb.
    return currentValue_ && (*currentValue_ == slider_->lowerValue() || *currentValue_ == slider_->upperValue());
}

QString SliderView::currentValueText(double value, int precision)
{
    // The longest text fits: a double has up to 309 digits before the point, and with a sign, the
    // point and 100 decimals that makes 411 characters. The clamp on precision keeps it so. 2.5 at
    // precision 2 gives 2.50.
    std::array<char, 512> buffer {};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, std::clamp(precision, 0, 100));
    if (error != std::errc()) {
        return NumberText::shortest(value);
    }
    return QString::fromLatin1(buffer.data(), qsizetype(end - buffer.data()));
}

void SliderView::updateCurrentValueButton(const QString& title, bool isEdge)
{
    if (!currentValue_) {
        currentValueButton_->setAttributedTitle(std::nullopt);
        return;
    }
    const QFont font = brandFont(12, BrandFontWeight::regular);
    ui::AttributedString text(title + QLatin1Char(' '), attributes(font, grey()));
    text.append(currentValueText(*currentValue_, precision_.value_or(2)),
                attributes(font, isEdge ? primary() : colorFromHex(QStringLiteral("#4c4c4c"))));
    currentValueButton_->setAttributedTitle(text);
}

void SliderView::sliderValueChanged()
{
    layoutLabels();
    if (SliderViewDelegate* receiver = delegate()) {
        receiver->sliderViewValuesChanged(formatter_.valueFormatter.adjustedValue(slider_->lowerValue()),
                                          formatter_.valueFormatter.adjustedValue(slider_->upperValue()));
    }
    if (currentValueTitle_) {
        updateCurrentValueButton(*currentValueTitle_, currentValueIsEdge());
    }
    for (const QPointer<SelectedValueButton>& button : selectedValuesButtons_) {
        if (button) {
            button->setTitleColor(button->value() == slider_->upperValue() ? primary() : grey());
        }
    }
    // Read again after the delegate call, so a value it sets in answer already shows in the tips.
    const std::array<std::pair<TipView*, double>, 2> tips { std::pair { leftTip_, slider_->lowerValue() },
                                                            std::pair { rightTip_, slider_->upperValue() } };
    for (const auto& [tip, value] : tips) {
        tip->setText(formatter_.formattedValue(value, tip == leftTip_ ? VT::lowerTip : VT::upperTip));
        tip->updateSize();
        tip->update();
    }
    // Runs after both tips have their new text and size, because tipCenter depends on a tip's
    // width.
    for (const auto& [tip, constraint, value] : { std::tuple { leftTip_, &leftTipCenter_, slider_->lowerValue() },
                                                  std::tuple { rightTip_, &rightTipCenter_, slider_->upperValue() } }) {
        const qreal center = tipCenter(*tip, value);
        constraint->setConstant(center);
        // Keeps the pointer over the thumb when the tip was pushed aside: a thumb at 4.8 with the
        // tip centred at 14 gives -9.2.
        tip->setPointerOffset(slider_->positionForValue(value) - center);
    }
}

qreal SliderView::tipCenter(const TipView& tip, double value) const
{
    // Over its thumb, but never beyond the overhang host (the row), or this view without one: a
    // tip wider than the room left of a thumb at the scale's start stays whole on screen.
    const qreal center = slider_->positionForValue(value);
    const QRectF own = Layout::frame(this);
    qreal leftRoom = 0;
    qreal rightRoom = 0;
    if (overhangHost_) {
        qreal x = 0;
        const QWidget* view = this;
        // Adds up the offsets on the way to the host: 10 in the parent plus 6 in the host gives
        // 16. If the host is not an ancestor, the walk ends at null and the rooms stay 0.
        while (view && view != overhangHost_) {
            x += Layout::frame(view).x();
            view = view->parentWidget();
        }
        if (view == overhangHost_) {
            leftRoom = x;
            rightRoom = Layout::frame(overhangHost_).width() - x - own.width();
        }
    }
    // With this view 300 wide, 16 of room on both sides and a tip of 60, the centre may lie
    // between 14 and 286; a thumb at 4.8 gets its tip at 14.
    const qreal half = tip.sizeConstraint().width() / 2;
    const qreal lowest = half - leftRoom;
    const qreal highest = own.width() + rightRoom - half;
    // Before the first layout there is no width, and a tip wider than all the room has no valid
    // position: a tip of 400 gives 184 and 116, bounds std::clamp must not get. Such a tip stays
    // over its thumb.
    if (own.width() <= 0 || lowest > highest) {
        return center;
    }
    return std::clamp(center, lowest, highest);
}

void SliderView::removeSelectedValueButtons()
{
    for (const QPointer<SelectedValueButton>& button : selectedValuesButtons_) {
        if (button) {
            // Out of the view now, so that the pass its removal schedules is the one the new
            // buttons schedule; deleted later, as it may be running its own tap.
            Layout::removeConstraints(button);
            button->hide();
            button->setParent(nullptr);
            button->deleteLater();
        }
    }
    selectedValuesButtons_.clear();
}

void SliderView::drawSelectedValueButtons(const std::vector<std::pair<double, QRectF>>& drawn)
{
    removeSelectedValueButtons();
    for (const auto& [value, rect] : drawn) {
        auto* button = new SelectedValueButton(value, this);
        button->setBackgroundColor(colorFromHex(QStringLiteral("f9f9f9")));
        button->setFont(brandFont(13, BrandFontWeight::light));
        button->setTitleColor(value == selectedValues_.max ? primary() : grey());
        button->setTitle(formatter_.selectedValuesTextFormatter ? formatter_.selectedValuesTextFormatter(value)
                                                                : NumberText::shortest(value));
        Layout::equal(button, A::top, slider_, A::bottom);
        Layout::atLeast(button, A::height, 44);
        // The rect is in the track's coordinates, which share the slider's left edge: x 150.8 and
        // width 8 put the centre at 154.8.
        Layout::equal(button, A::centerX, slider_, A::left, rect.x() + rect.width() / 2);
        // The value is copied into the closure because the drawn list lives only for this call.
        button->setActionBlock([view = QPointer<SliderView>(this), selected = value] {
            if (view) {
                view->slider_->selectValue(selected);
            }
        });
        if (overhangHost_) {
            Layout::host(button, overhangHost_);
        }
        button->show();
        selectedValuesButtons_.emplace_back(button);
    }
}

std::vector<std::pair<double, ProgressButton*>> SliderView::selectedValuesButtons() const
{
    std::vector<std::pair<double, ProgressButton*>> result;
    for (const QPointer<SelectedValueButton>& button : selectedValuesButtons_) {
        // A button deleted elsewhere still has its entry, with value 0 and a null pointer, so
        // callers check the pointer.
        result.emplace_back(button ? button->value() : 0, button.data());
    }
    return result;
}
