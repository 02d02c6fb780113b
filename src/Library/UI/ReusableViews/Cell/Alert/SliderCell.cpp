/*
 * Keeps three holders of one number in step: the view model's selectedValue, the text field and
 * the slider. update() binds a model weakly, and bind() pushes its state into the views. Typing
 * goes through shouldChangeCharacters() to the model and the slider, dragging through
 * sliderViewValuesChanged() to the model and the field. keyboardHidden_ breaks the loop between
 * the two: while the field is edited, what the slider reports is ignored. While binding, the
 * switch, the title's colour and the field's text are set through the main queue, the rest at
 * once.
 */
#include "Library/UI/ReusableViews/Cell/Alert/SliderCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderTextField.h"
#include "Library/UI/ReusableViews/Slider/SliderView.h"
#include "Platform/Core/MainQueue.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Switch.h"

#include <QPointer>

namespace {

using ui::Layout;
using A = ui::LayoutAttribute;

constexpr qreal kClosedHeight = 78;
// Of the open 134 the field takes 44 and the gap under it 16, which leaves 74 for the slider; the
// expiry has neither and gives its slider the whole 98.
constexpr qreal kOpenExpiry = 98;
constexpr qreal kOpenOther = 134;

QColor primary()
{
    return colorFromHex(QStringLiteral("#141e55"));
}

} // namespace

SliderCell::SliderCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(colorFromHex(QStringLiteral("f9f9f9")));
    setupViews();
}

void SliderCell::setupViews()
{
    QWidget* content = contentView();
    content->setAutoFillBackground(true);
    content->setPalette(QPalette(colorFromHex(QStringLiteral("f9f9f9"))));

    switch_ = new ui::Switch(content);
    switch_->setOnTintColor(primary());
    connect(switch_, &ui::Switch::valueChanged, this, &SliderCell::switchValueChanged);
    Layout::equal(switch_, A::top, content, A::top, 16);
    Layout::equal(switch_, A::right, content, A::right, -16);

    titleLabel_ = new ui::Label(content);
    titleLabel_->setTextColor(primary());
    titleLabel_->setFont(brandFont(15, BrandFontWeight::bold));
    titleLabel_->setAlignment(Qt::AlignLeft);
    titleLabel_->setNumberOfLines(2);
    Layout::equal(titleLabel_, A::centerY, switch_, A::centerY);
    Layout::equal(titleLabel_, A::left, content, A::left, 16);
    Layout::equal(titleLabel_, A::right, switch_, A::left, -13);

    // Its height comes from binding; the row's height (cellHeight) leaves 16 below it.
    openView_ = new QWidget(content);
    Layout::equal(openView_, A::top, switch_, A::bottom, 16);
    Layout::equal(openView_, A::left, content, A::left, 16);
    Layout::equal(openView_, A::right, content, A::right, -16);
    openViewHeight_ = Layout::equal(openView_, A::height, 0);

    textField_ = new SliderTextField(openView_);
    textField_->setBorder(1, colorFromHex(QStringLiteral("e5e5e5")));
    textField_->setBackgroundColor(Qt::white);
    textField_->setTextColor(primary());
    textField_->setFont(brandFont(15, BrandFontWeight::light));
    textField_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textField_->setKeyboardType(ui::TextField::KeyboardType::decimalPad);
    textField_->setReturnKeyType(ui::TextField::ReturnKeyType::done);
    textField_->setDelegate(this);
    auto* left = new QWidget;
    left->resize(44, 44);
    auto* unit = new ui::Label(left);
    unit->setTextColor(primary());
    unit->setFont(brandFont(13, BrandFontWeight::light));
    unit->setGeometry(13, 0, 30, 44);
    textField_->setLeftView(left);
    auto* right = new QWidget;
    right->resize(13, 44);
    textField_->setRightView(right);
    Layout::equal(textField_, A::top, openView_, A::top);
    Layout::equal(textField_, A::left, openView_, A::left);
    Layout::equal(textField_, A::right, openView_, A::right);
    textFieldHeight_ = Layout::equal(textField_, A::height, 44);

    sliderView_ = new SliderView(openView_);
    sliderView_->setDelegate(this);
    sliderTop_ = Layout::equal(sliderView_, A::top, textField_, A::bottom, 16);
    Layout::equal(sliderView_, A::left, content, A::left, 16);
    Layout::equal(sliderView_, A::right, content, A::right, -16);
    Layout::equal(sliderView_, A::bottom, openView_, A::bottom);
    // Thumbs and the tip over a thumb at an end of the scale reach into the row's margin.
    sliderView_->setOverhangHost(content);

    auto* strip = new QWidget(content);
    strip->setAutoFillBackground(true);
    strip->setPalette(QPalette(Qt::white));
    Layout::equal(strip, A::left, content, A::left);
    Layout::equal(strip, A::right, content, A::right);
    Layout::equal(strip, A::top, openView_, A::bottom);
    Layout::equal(strip, A::height, 14);
}

qreal SliderCell::cellHeight() const
{
    return kClosedHeight + openViewHeight();
}

qreal SliderCell::openViewHeight() const
{
    const auto model = viewModel_.lock();
    if (!model) {
        return kOpenOther;
    }
    if (!model->selected) {
        return 0;
    }
    return model->isExpiry() ? kOpenExpiry : kOpenOther;
}

void SliderCell::update(const std::shared_ptr<SliderCellViewModel>& viewModel)
{
    viewModel_ = viewModel;
    bind();
}

void SliderCell::bind()
{
    const auto model = viewModel_.lock();
    if (!model) {
        return;
    }
    delegate_ = model;
    titleLabel_->setText(K::title(model->item.alertType).toUpper());
    const bool expiry = model->isExpiry();
    if (!expiry) {
        updateTextField(model->selectedValue);
    }

    chosen_ = model->selected;
    // The block carries its own copy of the state and a guarded pointer, since by the time it runs
    // the cell may be bound to another model or destroyed.
    MainQueue::async([cell = QPointer<SliderCell>(this), chosen = chosen_] {
        if (!cell) {
            return;
        }
        cell->switch_->setOn(chosen, true);
        cell->titleLabel_->setTextColor(chosen ? primary() : colorFromHex(QStringLiteral("#4c4c4c")));
    });
    openView_->setHidden(!chosen_);
    openViewHeight_.setConstant(openViewHeight());

    // For the expiry the field and the gap shrink to 0, which moves the slider up to the top of
    // the open area.
    textFieldHeight_.setConstant(expiry ? 0 : 44);
    textField_->setHidden(expiry);
    sliderTop_.setConstant(expiry ? 0 : 16);

    sliderView_->setFormatter(model->formatter());
    sliderView_->setEdgeValues({ model->item.min, model->item.max });
    // The expiry keeps a count of days; the slider counts them backwards from its max.
    const double position = expiry ? model->item.max - model->selectedValue + 1 : model->selectedValue;
    // With a max of 30, a count of 10 puts the thumb at 30 - 10 + 1 = 21, and a count of 1 puts it
    // at 30. The first value stays 0, as the formatter asks for the upper thumb only.
    sliderView_->setSelectedValues({ 0, position });
    sliderView_->setCurrentValueTitle(SliderCellViewModel::currentPriceTitle());
    sliderView_->setCurrentValue(model->currentCriteriaValue);
    sliderView_->setPrecision(model->precision);
}

void SliderCell::updateTextField(double value)
{
    const auto model = viewModel_.lock();
    const int precision = model && model->precision ? *model->precision : 2;
    MainQueue::async([cell = QPointer<SliderCell>(this), text = formatDecimal(value, precision)] {
        if (cell) {
            cell->textField_->setText(text);
        }
    });
}

void SliderCell::switchValueChanged(bool on)
{
    // The row does not open here: the view model records the state, and the open area follows at
    // the next bind().
    if (const auto receiver = delegate_.lock()) {
        receiver->sliderCellDidChange(on);
    }
}

void SliderCell::sliderViewValuesChanged(double, double max)
{
    // A typed digit moves the slider, which may report back here; rewriting the field then would
    // disturb the text and the cursor in mid-typing.
    if (!keyboardHidden_) {
        return;
    }
    if (const auto model = viewModel_.lock()) {
        model->selectedValue = max;
    }
    updateTextField(max);
}

void SliderCell::sliderViewTouchDown()
{
    // Ending the editing sets keyboardHidden_ again through didEndEditing(), so the drag that
    // follows is no longer ignored.
    textField_->endEditing();
}

std::optional<double> SliderCell::number(const QString& text)
{
    int digits = 0;
    int points = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // isDigit() is also true for digits of other scripts; the bound of 128 leaves 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            ++digits;
        } else if (c == QLatin1Char('.')) {
            ++points;
        } else if (!(c == QLatin1Char('-') && i == 0)) {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Returns true to let the field make the edit itself, and false to refuse it or when the edit was
// already made here. The text that would result is built first, since the rules apply to the
// whole: a "," typed after "12" gives "12.", read as 12, while in "1.5" it would be a second point
// and is refused.
bool SliderCell::shouldChangeCharacters(ui::TextField& field, const ui::TextRange& range, const QString& received)
{
    // Only what one types: digits and a decimal separator; a comma is taken as a point.
    for (const QChar c : received) {
        if (!((c.isDigit() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char(','))) {
            return false;
        }
    }
    QString replacement = received;
    replacement.replace(QLatin1Char(','), QLatin1Char('.'));
    const QString current = field.text();
    // The range is cut to the current text: with 3 characters, location 5 becomes 3 and the length
    // 0.
    const int location = std::clamp(range.location, 0, int(current.size()));
    const int length = std::clamp(range.length, 0, int(current.size()) - location);
    const QString candidate = QString(current).replace(location, length, replacement);
    if (candidate.count(QLatin1Char('.')) > 1) {
        return false;
    }
    const auto model = viewModel_.lock();
    if (!model) {
        return true;
    }
    // An edit that leaves no number, such as emptying the field, is allowed but leaves the model
    // and the slider at the last value.
    if (const std::optional<double> value = number(candidate)) {
        model->selectedValue = *value;
        sliderView_->setSelectedValues({ 0, *value });
        sliderView_->sliderValueChanged();
    }
    if (replacement != received) {
        // The field would insert the comma: put the point there instead.
        field.setText(candidate);
        field.setCursorPosition(location + int(replacement.size()));
        return false;
    }
    return true;
}

void SliderCell::didBeginEditing(ui::TextField& field)
{
    if (&field == textField_) {
        keyboardHidden_ = false;
    }
}

void SliderCell::didEndEditing(ui::TextField& field)
{
    if (&field != textField_) {
        return;
    }
    // Set before the slider is told below, because sliderViewValuesChanged() drops reports while
    // this is false.
    keyboardHidden_ = true;
    // For the expiry, reading the hidden field would overwrite the day count with text that does
    // not belong to it.
    if (textField_->isHidden()) {
        return;
    }
    const auto model = viewModel_.lock();
    const std::optional<double> value = number(textField_->text());
    if (!value) {
        // Emptied, or left without a number: the row keeps its value, and the field shows again
        // the value that a save sends.
        if (model) {
            textField_->setText(formatDecimal(model->selectedValue, model->fieldPrecision()));
        }
        return;
    }
    textField_->setText(formatDecimal(*value, model && model->precision ? *model->precision : 2));
    if (model) {
        model->selectedValue = *value;
        // bind() moves the slider to the number first; the call after it then lets the slider
        // report, which can write its own value to the model and the field.
        bind();
        sliderView_->sliderValueChanged();
    }
}

bool SliderCell::shouldReturn(ui::TextField& field)
{
    // Return (the keyboard's "done") ends the editing as leaving the field does: the field is read
    // again and shows the value the slider keeps.
    field.endEditing();
    return true;
}
