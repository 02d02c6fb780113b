#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/DataSource/SetAlertDataSource.h"

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/DataSource/SetAlertDataSourceDelegate.h"
#include "Library/UI/ReusableViews/Cell/Alert/AlertSwitchCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Alert/SliderCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Button/ButtonCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <L10n.h>

#include <algorithm>

using Criteria = K::AlertModuleType::Criteria;

SetAlertDataSource::SetAlertDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

void SetAlertDataSource::setup(const K::AlertModuleType& alertType, const std::vector<SetAlertDomainModel>& alerts)
{
    std::vector<ui::ViewModelPtr> rows;
    for (const Criteria criterion : alertType.criteria()) {
        if (criterion == Criteria::news) {
            continue;
        }
        std::shared_ptr<SliderCellViewModel> row = sliderRow(alertType, criterion, alerts);
        row->delegate = weak_from_this();
        rows.push_back(row);
    }
    auto button = std::make_shared<ButtonCellViewModel>(L10n::setAlertButtonTitle().toUpper());
    button->delegate = weak_from_this();
    rows.push_back(button);
    storage_->performUpdates([&] {
        storage_->removeAllItems();
        storage_->setItems(std::move(rows), 0);
    });
}

std::shared_ptr<SliderCellViewModel> SetAlertDataSource::sliderRow(const K::AlertModuleType& alertType,
                                                                   Criteria criterion,
                                                                   const std::vector<SetAlertDomainModel>& alerts)
{
    const K::AlertModuleType::Range range = alertType.sliderRange(criterion);
    auto row = std::make_shared<SliderCellViewModel>(SliderCellViewModel::Item { criterion, range.min, range.max });
    const QString raw = K::rawValue(criterion);
    const auto stored = std::find_if(alerts.begin(), alerts.end(),
                                     [&raw](const SetAlertDomainModel& alert) { return alert.criterion == raw; });
    if (stored != alerts.end()) {
        // A stored alert always shows on, at its value: today's range follows the price (or the
        // exercise date), so a value saved earlier may lie outside it, and a row left off would be
        // dropped by the next save. The range widens to take the value instead, so that a save
        // that leaves the row alone sends the value unchanged. The expiry's value is kept as the
        // days the row shows, as the service stores it; its slider counts days 1 to max - min + 1.
        const double value = stored->value;
        if (criterion == Criteria::expiry) {
            row->item.max = std::max(row->item.max, value + row->item.min - 1);
        } else {
            row->item.min = std::min(row->item.min, value);
            row->item.max = std::max(row->item.max, value);
        }
        row->selected = true;
        row->selectedValue = value;
    }
    if (criterion == Criteria::price) {
        row->currentCriteriaValue = alertType.currentPrice();
    }
    const K::AlertModuleType::Kind kind = alertType.kind();
    if (kind == K::AlertModuleType::Kind::currencyPair || kind == K::AlertModuleType::Kind::preciousMetal) {
        row->customValueFormatter = K::ValueFormatter::custom(
            [](double value) { return value; },
            [alertType](double value, K::ValueFormatter::ValueType) { return alertType.formattedValue(value); });
    }
    row->precision = alertType.precision();
    return row;
}

std::vector<SetAlertChoice> SetAlertDataSource::selection() const
{
    std::vector<SetAlertChoice> chosen;
    if (storage_->numberOfSections() == 0) {
        return chosen;
    }
    for (const ui::ViewModelPtr& item : storage_->items(0)) {
        const auto row = std::dynamic_pointer_cast<SliderCellViewModel>(item);
        if (row && row->selected) {
            // What the row shows goes out, not the slider's computed position behind it.
            chosen.push_back(SetAlertChoice { row->item.alertType, row->shownValue() });
        }
    }
    return chosen;
}

void SetAlertDataSource::buttonCellDidTap()
{
    // Read while the editing goes on (a press on the save row or the checkmark leaves it going):
    // its end puts the bounded value in place of the typed one, and the field shows it only then.
    bool typedBeyondRange = false;
    if (storage_->numberOfSections() > 0) {
        for (const ui::ViewModelPtr& item : storage_->items(0)) {
            const auto row = std::dynamic_pointer_cast<SliderCellViewModel>(item);
            typedBeyondRange = typedBeyondRange || (row && row->selected && row->valueLiesBeyondRange());
        }
    }
    const auto delegate = delegate_.lock();
    if (!delegate) {
        return;
    }
    delegate->endEditing();
    if (typedBeyondRange) {
        // What would go out is not what the user saw: the editor stays with the bounded value shown.
        return;
    }
    delegate->saveAlerts(selection());
}

void SetAlertDataSource::sliderCellViewModelDidChange(SliderCellViewModel& viewModel)
{
    reloadRow(viewModel);
}

void SetAlertDataSource::alertSwitchDidToggle(AlertSwitchCellViewModel& model)
{
    reloadRow(model);
}

void SetAlertDataSource::reloadRow(const ui::BaseViewModelInterface& viewModel)
{
    if (storage_->numberOfSections() == 0) {
        return;
    }
    for (const ui::ViewModelPtr& item : storage_->items(0)) {
        if (item.get() == &viewModel) {
            storage_->reloadItem(item);
            return;
        }
    }
}
