#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/FilterDirectionCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterTypeCellViewModel.h"

#include <memory>

// The warrants filter's call-or-put row: "Call" at the left, "Put" at the right; the choice goes
// to the view model bound now.
class FilterTypeCell : public FilterDirectionCell
{
    Q_OBJECT

public:
    // The clock of the buttons' tap throttle defaults to the current time (tests pass their own).
    explicit FilterTypeCell(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});

    void update(const std::shared_ptr<FilterTypeCellViewModel>& viewModel);

    void callButtonTapped() { tapped(Side::left); }
    void putButtonTapped() { tapped(Side::right); }

    ProgressButton* callButton() const { return leftButton(); }
    ProgressButton* putButton() const { return rightButton(); }

protected:
    void choiceChanged(std::optional<Side> side) override;

private:
    std::weak_ptr<FilterTypeCellViewModel> viewModel_;
};
