#pragma once

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/Interactor/SetAlertChoice.h"
#include "Library/BusinessLogic/Models/Alerts/SetAlertDomainModel.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertSwitchCellViewModelDelegate.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellViewModelDelegate.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModelDelegate.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <memory>
#include <vector>

class SetAlertDataSourceDelegate;
class SliderCellViewModel;

namespace ui {
class MemoryStorage;
}

// The alert editor's rows, all in section 0: one slider row per criterion the product offers (the
// news criterion never), then the save row. It is the delegate of every row: a switch reloads its
// row (its height follows), the save row hands the chosen rows to the presenter.
class SetAlertDataSource : public ButtonCellViewModelDelegate,
                           public SliderCellViewModelDelegate,
                           public AlertSwitchCellViewModelDelegate,
                           public std::enable_shared_from_this<SetAlertDataSource>
{
public:
    explicit SetAlertDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }
    void setDelegate(const std::weak_ptr<SetAlertDataSourceDelegate>& delegate) { delegate_ = delegate; }

    // Builds the rows anew, filled from the stored alerts.
    void setup(const K::AlertModuleType& alertType, const std::vector<SetAlertDomainModel>& alerts);
    // The switched-on slider rows of section 0 as (criterion, value), in row order.
    std::vector<SetAlertChoice> selection() const;

    // The row of one criterion: the first stored alert of that criterion fills it when its value
    // lies within the slider's bounds (switched on with that value: for the time to expiry the
    // days the row shows); otherwise it starts switched off at its default.
    static std::shared_ptr<SliderCellViewModel> sliderRow(const K::AlertModuleType& alertType,
                                                          K::AlertModuleType::Criteria criterion,
                                                          const std::vector<SetAlertDomainModel>& alerts);

    // ButtonCellViewModelDelegate: the save row (and the checkmark). It ends the editing first; when
    // that bounds a number typed beyond its row's range, nothing is sent: the row shows the bounded
    // value, which the next save sends.
    void buttonCellDidTap() override;
    // SliderCellViewModelDelegate
    void sliderCellViewModelDidChange(SliderCellViewModel& viewModel) override;
    // AlertSwitchCellViewModelDelegate (no such row is made here; its row is reloaded all the same)
    void alertSwitchDidToggle(AlertSwitchCellViewModel& model) override;

private:
    void reloadRow(const ui::BaseViewModelInterface& viewModel);

    std::weak_ptr<SetAlertDataSourceDelegate> delegate_;
    std::shared_ptr<ui::MemoryStorage> storage_;
};
