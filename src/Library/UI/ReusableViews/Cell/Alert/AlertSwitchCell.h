#pragma once

#include "Library/UI/ReusableViews/Cell/Alert/AlertSwitchCellDelegate.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertSwitchCellViewModel.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>

namespace ui {
class Label;
class Switch;
} // namespace ui

// A row of the alert editor: a criterion's title and its switch on a light grey area, with a
// white strip near the row's bottom between one criterion and the next (for rows 78 high). The
// title is dark blue while the criterion is on and grey while it is off; a change of the switch
// goes to the bound view model, whose owner reloads the row.
class AlertSwitchCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    explicit AlertSwitchCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<AlertSwitchCellViewModel>& model);

    std::shared_ptr<AlertSwitchCellDelegate> delegate() const { return delegate_.lock(); }
    ui::Switch* selectionSwitch() const { return selectionSwitch_; }
    ui::Label* titleLabel() const { return titleLabel_; }

    // The switch's action for a change of its value.
    void switchValueChanged();

private:
    void setupUI();

    std::weak_ptr<AlertSwitchCellDelegate> delegate_;
    ui::Switch* selectionSwitch_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
};
