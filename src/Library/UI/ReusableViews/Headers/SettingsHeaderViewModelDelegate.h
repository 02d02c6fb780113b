#pragma once

// Told when the button of a settings section header is tapped (after the button accepted the tap).
class SettingsHeaderViewModelDelegate
{
public:
    virtual ~SettingsHeaderViewModelDelegate() = default;
    virtual void settingsHeaderActionTapped() = 0;
};
