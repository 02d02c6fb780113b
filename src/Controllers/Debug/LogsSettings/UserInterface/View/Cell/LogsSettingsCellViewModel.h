#pragma once

#include "Controllers/Debug/LogsSettings/UserInterface/View/View/LogsSettingsTableItem.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

// One row of the log settings: the category's row and whether the category is switched on.
class LogsSettingsCellViewModel : public ui::BaseViewModelInterface
{
public:
    LogsSettingsCellViewModel(LogsSettingsTableItem item, bool selected)
        : type(item)
        , isSelected(selected)
    {
    }

    LogsSettingsTableItem type;
    bool isSelected;

    friend bool operator==(const LogsSettingsCellViewModel& a, const LogsSettingsCellViewModel& b)
    {
        return a.type == b.type && a.isSelected == b.isSelected;
    }
};
