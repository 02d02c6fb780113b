#pragma once

#include "Library/UI/ReusableViews/Slider/SliderViewDelegate.h"
#include "Platform/Widgets/LayoutConstraint.h"
#include "Platform/Widgets/TableViewCell.h"
#include "Platform/Widgets/TextFieldDelegate.h"

#include <memory>
#include <optional>

class SliderCellDelegate;
class SliderCellViewModel;
class SliderTextField;
class SliderView;

namespace ui {
class Label;
class Switch;
} // namespace ui

// The alert editor's row for one numeric criterion: a switch with the criterion's title, and when
// it is on, a number field and a one-thumb slider between the criterion's bounds (the time to
// expiry shows no field and counts days backwards with a tip). Typing moves the slider; moving the
// slider rewrites the number while the field is not being edited.
class SliderCell : public ui::TableViewCell, public SliderViewDelegate, public ui::TextFieldDelegate
{
    Q_OBJECT

public:
    explicit SliderCell(QWidget* parent = nullptr);

    // Binds the view model (held weakly).
    void update(const std::shared_ptr<SliderCellViewModel>& viewModel);

    // 78 closed; open 176 for the expiry and 212 for every other (also with no view model).
    qreal cellHeight() const;
    // 0 closed; open 98 for the expiry, 134 for every other.
    qreal openViewHeight() const;

    // False exactly while this cell's own number field is being edited.
    bool isKeyboardHidden() const { return keyboardHidden_; }

    // Sets the field's text to the value with the view model's precision (2 without), queued.
    void updateTextField(double value);

    ui::Switch* selectionSwitch() const { return switch_; }
    ui::Label* titleLabel() const { return titleLabel_; }
    QWidget* openView() const { return openView_; }
    SliderTextField* textField() const { return textField_; }
    SliderView* sliderView() const { return sliderView_; }
    bool chosen() const { return chosen_; }

    // Reads a number without locale, the whole text or nothing ("12." and ".5" are numbers).
    static std::optional<double> number(const QString& text);

    // SliderViewDelegate
    void sliderViewValuesChanged(double min, double max) override;
    void sliderViewTouchDown() override;

    // ui::TextFieldDelegate
    bool shouldChangeCharacters(ui::TextField& field, const ui::TextRange& range, const QString& replacement) override;
    void didBeginEditing(ui::TextField& field) override;
    void didEndEditing(ui::TextField& field) override;
    bool shouldReturn(ui::TextField& field) override;

private:
    void setupViews();
    void bind();
    void switchValueChanged(bool on);

    bool keyboardHidden_ = true;
    std::weak_ptr<SliderCellDelegate> delegate_;
    std::weak_ptr<SliderCellViewModel> viewModel_;
    ui::Switch* switch_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    QWidget* openView_ = nullptr;
    SliderTextField* textField_ = nullptr;
    SliderView* sliderView_ = nullptr;
    bool chosen_ = false;
    ui::LayoutConstraint openViewHeight_;
    ui::LayoutConstraint textFieldHeight_;
    ui::LayoutConstraint sliderTop_;
};
