#pragma once

#include "Library/UI/ReusableViews/Cell/Switch/SwitchCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Switch/SwitchCellViewModelUpdateDelegate.h"
#include "Platform/Widgets/LayoutConstraint.h"
#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class HairlineView;
class TitleSwitchView;

// A settings row: a title and a switch on a light rounded card. The title is dark blue while the
// switch is on and grey while it is off. An expandable row whose switch is on shows its
// separator and runs its card on past its bottom edge into the next row.
class SwitchCell : public ui::TableViewCell, public SwitchCellViewModelUpdateDelegate
{
    Q_OBJECT

public:
    explicit SwitchCell(QWidget* parent = nullptr);
    ~SwitchCell() override;

    void update(const std::shared_ptr<SwitchCellViewModel>& model);
    void switchCellViewModelDidUpdate(SwitchCellViewModel& model) override;

    std::shared_ptr<SwitchCellViewModel> viewModel() const { return viewModel_.lock(); }
    TitleSwitchView* titleSwitchView() const { return titleSwitchView_; }
    HairlineView* bottomSeparator() const { return bottomSeparator_; }
    QWidget* backgroundWithCorner() const { return backgroundWithCorner_; }

private:
    std::weak_ptr<SwitchCellViewModel> viewModel_;
    TitleSwitchView* titleSwitchView_ = nullptr;
    HairlineView* bottomSeparator_ = nullptr;
    QWidget* backgroundWithCorner_ = nullptr;
    ui::LayoutConstraint cardTop_;
    ui::LayoutConstraint cardBottom_;
};
