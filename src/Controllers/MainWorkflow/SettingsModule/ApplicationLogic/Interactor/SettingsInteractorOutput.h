#pragma once

#include "Library/BaseModule/ShowErrorArgument.h"
#include "Library/BusinessLogic/Models/User/UserProfileDomainModel.h"
#include "Platform/Core/UserNotificationCenter.h"

// What the settings screen's interactor hands its presenter, on the main thread.
class SettingsInteractorOutput
{
public:
    virtual ~SettingsInteractorOutput() = default;

    // The profile arrived and the notification authorization is known.
    virtual void profileLoaded(const UserProfileDomainModel& profile,
                               UserNotificationCenter::AuthorizationStatus status)
        = 0;
    // The service answered without a profile.
    virtual void profileMissing() = 0;
    // A phone number was saved.
    virtual void phoneNumberSaved() = 0;
    // A load, a validation or an update failed.
    virtual void requestFailed(const ShowErrorArgument& error) = 0;
};
