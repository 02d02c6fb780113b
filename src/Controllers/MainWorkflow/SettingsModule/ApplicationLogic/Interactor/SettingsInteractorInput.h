#pragma once

#include "Library/Constants/Errors/Single.h"

#include <QString>

// What the settings screen's presenter asks of its interactor.
class SettingsInteractorInput
{
public:
    virtual ~SettingsInteractorInput() = default;

    // Loads the profile; the output gets it with the notification authorization, or the error.
    virtual void loadUserProfile() = 0;
    // Validates the number and, with a profile held, sends the profile with it.
    virtual void saveTraderPhoneNumber(const QString& phone) = 0;
    // With a profile held, sends the profile with the alerts switch in the new state.
    virtual void setAlertsNotificationEnabled(bool enabled) = 0;
    // Sends the held profile (nothing without one).
    virtual void updateUserProfile(bool isPhoneSave) = 0;
    virtual void openNotificationSettings() = 0;
    virtual Single<Unit> logout() = 0;
};
