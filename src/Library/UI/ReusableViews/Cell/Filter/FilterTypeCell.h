#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/ActionTimeOutValidator.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterCardCell.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterTypeCellViewModel.h"

#include <memory>

class ProgressButton;

// The warrants filter's call-or-put row: on the card titled "Type", two outlined buttons side by
// side, "Call" at the left and "Put" at the right. At most one is chosen (dark blue title and
// border); tapping the chosen one clears the choice. Binding only ever chooses a button.
class FilterTypeCell : public FilterCardCell
{
    Q_OBJECT

public:
    // The clock of the buttons' tap throttle defaults to the current time (tests pass their own).
    explicit FilterTypeCell(QWidget* parent = nullptr, ActionTimeOutValidator::Clock clock = {});

    void update(const std::shared_ptr<FilterTypeCellViewModel>& viewModel);

    void callButtonTapped();
    void putButtonTapped();

    ProgressButton* callButton() const { return callButton_; }
    ProgressButton* putButton() const { return putButton_; }

private:
    // Chooses the tapped side, or clears it when it was chosen.
    void tapped(ProgressButton* button, ProgressButton* other, K::StrikeType side);

    std::weak_ptr<FilterTypeCellViewModel> viewModel_;
    ProgressButton* callButton_ = nullptr;
    ProgressButton* putButton_ = nullptr;
};
