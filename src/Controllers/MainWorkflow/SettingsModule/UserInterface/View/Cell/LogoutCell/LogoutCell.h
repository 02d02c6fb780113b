#pragma once

#include "Platform/Widgets/TableViewCell.h"

#include <memory>

class LogoutCellViewModel;
class ProgressButton;

// A logout row: one outlined dark blue button, 26 points from both sides, 44 points high, its
// centre 9 points below the row's; a tap tells the view model's delegate.
class LogoutCell : public ui::TableViewCell
{
    Q_OBJECT

public:
    explicit LogoutCell(QWidget* parent = nullptr);

    void update(const std::shared_ptr<LogoutCellViewModel>& model);

    ProgressButton* logoutButton();

private:
    std::weak_ptr<LogoutCellViewModel> viewModel_;
    ProgressButton* logoutButton_ = nullptr;
};
