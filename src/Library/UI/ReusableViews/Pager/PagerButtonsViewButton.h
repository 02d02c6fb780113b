#pragma once

#include "Library/UI/ReusableViews/ProgressButton.h"

namespace ui {
class Label;
}

// A title button of a pager: white text, and a white rounded border (8 points in from top and
// bottom) while it is selected. Taps run its action block through the button's tap throttle.
class PagerButtonsViewButton : public ProgressButton
{
    Q_OBJECT

public:
    explicit PagerButtonsViewButton(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});

    // Stores the state, then shows the border (width 1) or hides it (width 0).
    void setSelected(bool selected);

    ui::Label* textLabel();
    // Built on the first change of the selected state, above the text label.
    QWidget* borderView();

private:
    ui::Label* textLabel_ = nullptr;
    QWidget* borderView_ = nullptr;
};
