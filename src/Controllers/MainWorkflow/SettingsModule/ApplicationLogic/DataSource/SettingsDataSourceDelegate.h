#pragma once

#include <QString>

// What the settings rows ask of the presenter.
class SettingsDataSourceDelegate
{
public:
    virtual ~SettingsDataSourceDelegate() = default;

    virtual void saveTraderPhoneNumber(const QString& phone) = 0;
    virtual void alertsNotificationToggled(bool enabled) = 0;
    virtual void logoutSelected() = 0;
};
