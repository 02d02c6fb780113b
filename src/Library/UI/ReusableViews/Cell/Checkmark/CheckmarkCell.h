#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ActionTimeOutValidator.h"
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCellViewModelUpdateDelegate.h"
#include "Platform/Widgets/LayoutConstraint.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineView;
class ProgressButton;

namespace ui {
class ImageView;
class Label;
} // namespace ui

// A row with a title and, while selected, a dark blue checkmark at its right end, on a light
// rounded card. The card reaches past the row's edges where the row continues the rows above or
// below it; each row shows its own part, and neighbouring parts read as one card. A transparent
// button covers the row and takes every tap (title and checkmark let taps through).
class CheckmarkCell : public ui::TableViewCell, public CheckmarkCellViewModelUpdateDelegate
{
    Q_OBJECT

public:
    // The clock of the row's tap throttle defaults to the current time (tests pass their own).
    explicit CheckmarkCell(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});
    ~CheckmarkCell() override;

    void update(const std::shared_ptr<CheckmarkCellViewModel>& model);
    void checkmarkCellViewModelDidUpdate(CheckmarkCellViewModel& model) override;

    std::shared_ptr<CheckmarkCellViewModel> viewModel() const { return viewModel_.lock(); }
    bool isCheckmarkSelected() const { return isCheckmarkSelected_; }

    ui::ImageView* checkmarkImageView();
    ui::Label* titleLabel();
    ProgressButton* actionButton() const { return actionButton_; }
    HairlineView* bottomSeparator() const { return bottomSeparator_; }
    QWidget* backgroundWithCorner() const { return backgroundWithCorner_; }

private:
    void tapped();
    void setCheckmarkSelected(bool selected);

    std::weak_ptr<CheckmarkCellViewModel> viewModel_;
    bool isCheckmarkSelected_ = false;
    ui::ImageView* checkmarkImageView_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    ProgressButton* actionButton_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
    QWidget* backgroundWithCorner_ = nullptr;
    ui::LayoutConstraint cardTop_;
    ui::LayoutConstraint cardBottom_;
};
