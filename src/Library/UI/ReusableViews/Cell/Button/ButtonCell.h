#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ActionTimeOutValidator.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModel.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class ProgressButton;

// A row with one wide dark blue button, 44 high and centred vertically. An accepted tap reaches
// the delegate of the view model bound now; nothing happens when the view model or its delegate
// is gone.
class ButtonCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    // The clock of the button's tap throttle defaults to the current time (tests pass their own).
    explicit ButtonCell(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});

    void update(const std::shared_ptr<ButtonCellViewModel>& model);

    std::shared_ptr<ButtonCellViewModel> viewModel() const { return viewModel_.lock(); }
    ProgressButton* button() const { return button_; }

private:
    std::weak_ptr<ButtonCellViewModel> viewModel_;
    ProgressButton* button_ = nullptr;
};
