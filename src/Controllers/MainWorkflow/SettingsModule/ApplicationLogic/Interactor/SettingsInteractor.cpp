/*
 * Loads and updates go to the user service, and their answers come back to the output through
 * subscriptions. A load must have delivered a profile before an edit can be sent, because the two
 * setters change the held copy and pass it to updateUserProfile, which encodes it whole. The phone
 * number is also written to the keychain once the service has answered, and failures of loading,
 * validation and updating all end in the same requestFailed call.
 */
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/Interactor/SettingsInteractor.h"

#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/Interactor/SettingsInteractorOutput.h"
#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/MainQueue.h"

SettingsInteractor::SettingsInteractor(std::shared_ptr<UserContentService> userContentService)
    : userContentService_(std::move(userContentService))
{
}

void SettingsInteractor::loadUserProfile()
{
    std::weak_ptr<SettingsInteractor> weakSelf = weak_from_this();
    userContentService_->loadUserProfile().subscribe(
        [weakSelf](std::optional<UserProfileDomainModel> profile) {
            auto self = weakSelf.lock();
            if (!self) {
                return;
            }
            // An answer without a profile leaves the held profile and the keychain copy as they
            // were.
            if (!profile) {
                if (auto output = self->output_.lock()) {
                    output->profileMissing();
                }
                return;
            }
            self->userProfile_ = profile;
            // The centre answers on its own thread: back to the main thread before anything else.
            UserNotificationCenter::current().getNotificationSettings(
                [weakSelf, received = *profile](UserNotificationCenter::NotificationSettings settings) {
                    // Only the status is taken from the settings, and the interactor is locked
                    // inside the queued block, so if it is destroyed while the block waits, the
                    // output gets no call.
                    MainQueue::async([weakSelf, received, status = settings.authorizationStatus] {
                        auto interactor = weakSelf.lock();
                        auto output = interactor ? interactor->output_.lock() : nullptr;
                        if (output) {
                            output->profileLoaded(received, status);
                        }
                    });
                });
            // Written without waiting for the notification settings, so the keychain can hold the
            // number before the output gets the profile.
            storePhoneNumber(profile->traderPhoneNumber);
        },
        [weakSelf](ErrorBuilder error) {
            auto self = weakSelf.lock();
            auto output = self ? self->output_.lock() : nullptr;
            if (output) {
                output->requestFailed(error);
            }
        });
}

void SettingsInteractor::saveTraderPhoneNumber(const QString& phone)
{
    // Validation comes before the check for a held profile, so a bad number is reported even when
    // none has loaded.
    if (auto error = phoneNumberValidator_.validate(phone)) {
        if (auto output = output_.lock()) {
            output->requestFailed(*error);
        }
        return;
    }
    if (!userProfile_) {
        return;
    }
    userProfile_->traderPhoneNumber = phone;
    updateUserProfile(true);
}

void SettingsInteractor::setAlertsNotificationEnabled(bool enabled)
{
    if (!userProfile_) {
        return;
    }
    userProfile_->alertsNotificationEnabled = enabled;
    // False means a successful toggle is not announced: the output hears of this update only if it
    // fails.
    updateUserProfile(false);
}

void SettingsInteractor::updateUserProfile(bool isPhoneSave)
{
    if (!userProfile_) {
        return;
    }
    // A copy travels with the request, so its answer stores the number it carried: if "111" is
    // sent and the held number becomes "222" before the answer, the first answer still stores
    // "111".
    const UserProfileDomainModel sent = *userProfile_;
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    auto dictionary = mapper.encodeToDictionary(sent);
    const std::optional<QJsonObject> body = dictionary ? std::move(dictionary).value() : std::nullopt;
    std::weak_ptr<SettingsInteractor> weakSelf = weak_from_this();
    userContentService_->updateUserProfile(body).subscribe(
        [weakSelf, sent, isPhoneSave](const QJsonValue&) {
            auto self = weakSelf.lock();
            if (!self) {
                return;
            }
            if (isPhoneSave) {
                if (auto output = self->output_.lock()) {
                    output->phoneNumberSaved();
                }
            }
            storePhoneNumber(sent.traderPhoneNumber);
        },
        [weakSelf](ErrorBuilder error) {
            auto self = weakSelf.lock();
            auto output = self ? self->output_.lock() : nullptr;
            if (output) {
                output->requestFailed(error);
            }
        });
}

void SettingsInteractor::openNotificationSettings()
{
    // The desktop has no settings page of this application's own that an address could open, so
    // the note's tap has nowhere to go.
}

Single<Unit> SettingsInteractor::logout()
{
    return userContentService_->logout();
}

// A missing number is stored as the empty text, which replaces an earlier number.
void SettingsInteractor::storePhoneNumber(const std::optional<QString>& phone)
{
    // A keychain failure leaves the previous copy; nothing to tell the user.
    Keychain::shared().set(QString::fromLatin1(StoredSettings::kPhoneKey), phone.value_or(QString()));
}
