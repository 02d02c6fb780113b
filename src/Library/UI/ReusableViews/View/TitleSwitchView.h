#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class Label;
class Switch;
} // namespace ui

// A title at the left and an on/off switch at the right. The title spans the whole width and has
// no font or colour of its own (the host sets them); every change of the switch by the user is
// reported through onSwitchToggled, when set.
class TitleSwitchView : public QWidget
{
    Q_OBJECT

public:
    explicit TitleSwitchView(QWidget* parent = nullptr);

    std::function<void(bool)> onSwitchToggled;

    ui::Label* titleLabel();
    ui::Switch* enabledSwitch() const { return enabledSwitch_; }

    // The switch's action for a change of its value.
    void switchValueChanged();

private:
    ui::Label* titleLabel_ = nullptr;
    ui::Switch* enabledSwitch_ = nullptr;
};
