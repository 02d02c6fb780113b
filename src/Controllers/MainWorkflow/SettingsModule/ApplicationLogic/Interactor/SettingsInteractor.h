#pragma once

#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/Interactor/SettingsInteractorInput.h"
#include "Library/BusinessLogic/Models/User/UserProfileDomainModel.h"
#include "Library/Extensions/PhoneNumberValidator.h"

#include <memory>
#include <optional>

class SettingsInteractorOutput;
class UserContentService;

// Loads and updates the user's profile for the settings screen. The profile held is the last one
// received, with the user's edits: every update sends all of it. The keychain copy of the trader's
// number ("kPhoneKey") follows every profile received and every successful update. Asynchronous
// work holds the interactor weakly and does nothing once it is gone.
class SettingsInteractor : public SettingsInteractorInput, public std::enable_shared_from_this<SettingsInteractor>
{
public:
    explicit SettingsInteractor(std::shared_ptr<UserContentService> userContentService);

    void setOutput(const std::weak_ptr<SettingsInteractorOutput>& output) { output_ = output; }
    const std::optional<UserProfileDomainModel>& userProfile() const { return userProfile_; }

    void loadUserProfile() override;
    void saveTraderPhoneNumber(const QString& phone) override;
    void setAlertsNotificationEnabled(bool enabled) override;
    void updateUserProfile(bool isPhoneSave) override;
    void openNotificationSettings() override;
    Single<Unit> logout() override;

private:
    static void storePhoneNumber(const std::optional<QString>& phone);

    std::weak_ptr<SettingsInteractorOutput> output_;
    std::shared_ptr<UserContentService> userContentService_;
    PhoneNumberValidator phoneNumberValidator_;
    std::optional<UserProfileDomainModel> userProfile_;
};
