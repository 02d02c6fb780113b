/*
 * Routes an error to an alert, to the target's no-connection state or to nothing, by its code, by
 * whether data has loaded and by a flag in the user defaults. handle() and didBecomeActive() both
 * set that flag when they show the no-internet alert, and only didBecomeActive() clears it. The
 * flag sits under one key in the standard defaults, so handlers share it and it outlives each of
 * them.
 */
#include "Library/BaseModule/VyxErrorsHandlerImpl.h"

#include "Library/BaseModule/AlertManager.h"
#include "Library/BaseModule/ErrorHandlingTarget.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Platform/Core/UserDefaults.h"

namespace {

void setNoInternetAlertShown(bool shown)
{
    UserDefaults::standard().setBool(QString::fromLatin1(VyxErrorsHandlerImpl::kNoInternetAlertKey), shown);
}

bool noInternetAlertShown()
{
    return UserDefaults::standard().boolForKey(QString::fromLatin1(VyxErrorsHandlerImpl::kNoInternetAlertKey));
}

} // namespace

VyxErrorsHandlerImpl::VyxErrorsHandlerImpl(std::unique_ptr<AppActivityService> appActivityService)
    : appActivityService_(std::move(appActivityService))
    , self_(std::make_shared<VyxErrorsHandlerImpl*>(this))
{
}

VyxErrorsHandlerImpl::~VyxErrorsHandlerImpl()
{
    *self_ = nullptr;
}

void VyxErrorsHandlerImpl::setDataLoadedOnce(bool loaded)
{
    dataLoadedOnce_ = loaded;
    // The flag is already true when the block runs, so a block that asks dataLoadedOnce() sees the
    // new state.
    if (loaded && onDataLoaded_)
        onDataLoaded_();
}

void VyxErrorsHandlerImpl::subscribeToAppActivity()
{
    if (!appActivityService_)
        return;
    // The closure takes a weak reference to the cell instead of this, so a call after the handler
    // is gone does nothing.
    std::weak_ptr<VyxErrorsHandlerImpl*> weakSelf = self_;
    appActivityService_->setOnDidBecomeActive([weakSelf] {
        if (auto self = weakSelf.lock(); self && *self)
            (*self)->didBecomeActive();
    });
}

void VyxErrorsHandlerImpl::didBecomeActive()
{
    // A handler without a block counts as not on top and leaves the shared flag alone.
    if (!isTopVCBlock_ || !isTopVCBlock_())
        return;
    // Offline before the first load also takes the else branch: no alert appears and the flag is
    // cleared.
    if (dataLoadedOnce_ && !NetworkReachability::isConnected()) {
        AlertManager::showNoInternetAlert(ErrorBuilder(K::ErrorsConstant::noInternetConnection));
        setNoInternetAlertShown(true);
    } else {
        setNoInternetAlertShown(false);
    }
}

void VyxErrorsHandlerImpl::handle(const ErrorBuilder& error, ErrorHandlingTarget* target)
{
    const std::optional<K::ErrorsConstant> code = error.errorConstant();
    if (!code) {
        AlertManager::showGenericError(error);
        return;
    }
    switch (*code) {
    case K::ErrorsConstant::invalidPhoneNumber:
    case K::ErrorsConstant::noWarrantsExist:
    case K::ErrorsConstant::noMiniFuturesExist:
    case K::ErrorsConstant::invalidEmail: AlertManager::showError(error); return;
    case K::ErrorsConstant::noInternetConnection:
        if (dataLoadedOnce_) {
            if (noInternetAlertShown())
                return;
            AlertManager::showNoInternetAlert(error);
            setNoInternetAlertShown(true);
        } else if (target) {
            // Without a target, a lost connection before the first load is dropped silently.
            target->showNoConnectionState(error);
        }
        return;
    default: AlertManager::showConnectionError(error); return;
    }
}
