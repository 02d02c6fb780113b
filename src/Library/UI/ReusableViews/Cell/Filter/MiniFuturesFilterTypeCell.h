#pragma once

#include "Library/UI/ReusableViews/Cell/Filter/FilterDirectionCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterTypeCellViewModel.h"

#include <memory>

// The mini-futures filter's direction row: `callButton` "Short" at the left, `putButton` "Long"
// at the right; the choice goes to the view model bound now.
class MiniFuturesFilterTypeCell : public FilterDirectionCell
{
    Q_OBJECT

public:
    // The clock of the buttons' tap throttle defaults to the current time (tests pass their own).
    explicit MiniFuturesFilterTypeCell(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});

    void update(const std::shared_ptr<MiniFuturesFilterTypeCellViewModel>& viewModel);

    ProgressButton* callButton() const { return leftButton(); }
    ProgressButton* putButton() const { return rightButton(); }

protected:
    void choiceChanged(std::optional<Side> side) override;

private:
    std::weak_ptr<MiniFuturesFilterTypeCellViewModel> viewModel_;
};
