/*
 * Puts one category's title and its switched-on checkmark into the row; a null model clears both,
 * so the row keeps nothing of its former category.
 */
#include "Controllers/Debug/LogsSettings/UserInterface/View/Cell/LogsSettingsCell.h"

#include "Controllers/Debug/LogsSettings/UserInterface/View/Cell/LogsSettingsCellViewModel.h"
#include "Platform/Widgets/Label.h"

LogsSettingsCell::LogsSettingsCell(QWidget* parent)
    : DebugCell(parent)
{
}

void LogsSettingsCell::update(const std::shared_ptr<LogsSettingsCellViewModel>& model)
{
    setAccessoryType(model && model->isSelected ? AccessoryType::checkmark : AccessoryType::none);
    titleLabel()->setText(model ? rawValue(model->type) : QString());
}
