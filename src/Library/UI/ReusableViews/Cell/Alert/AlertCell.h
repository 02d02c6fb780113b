#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ActionTimeOutValidator.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertCellViewModel.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineView;
class ProgressButton;

namespace ui {
class Label;
}

// A row of the alerts list: the product's name (at most two lines) and a trash button at the
// right whose accepted tap asks the view model's delegate to delete the product's alerts. Every
// row but the last has a hairline along its bottom.
class AlertCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    // The clock of the trash button's tap throttle defaults to the current time (tests pass their own).
    explicit AlertCell(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});

    void update(const std::shared_ptr<AlertCellViewModel>& model);

    std::shared_ptr<AlertCellViewModel> viewModel() const { return viewModel_.lock(); }
    ui::Label* titleLabel();
    ProgressButton* trashButton() const { return trashButton_; }
    HairlineView* bottomSeparator() const { return bottomSeparator_; }

private:
    std::weak_ptr<AlertCellViewModel> viewModel_;
    ui::Label* titleLabel_ = nullptr;
    ProgressButton* trashButton_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
};
