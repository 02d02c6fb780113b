#pragma once

#include "Library/BaseModule/VyxErrorsHandler.h"

#include <memory>

class AppActivityService;

// The error policy of every screen:
// - an error from outside the application's codes: the "Error" alert;
// - input and empty-result errors (903, 904, 905, 101): an alert titled with the description;
// - no connection (503): before the screen had data, the target's no-connection state; after,
//   the no-internet alert once, until the top screen re-arms it when the application becomes
//   active ("kNoInternetAlertKey");
// - every other code: the "Connection error" alert.
class VyxErrorsHandlerImpl : public VyxErrorsHandler
{
public:
    static constexpr const char* kNoInternetAlertKey = "kNoInternetAlertKey";

    explicit VyxErrorsHandlerImpl(std::unique_ptr<AppActivityService> appActivityService);
    ~VyxErrorsHandlerImpl() override;

    bool dataLoadedOnce() const override { return dataLoadedOnce_; }
    void setDataLoadedOnce(bool loaded) override;
    std::function<void()> onDataLoaded() const override { return onDataLoaded_; }
    void setOnDataLoaded(std::function<void()> block) override { onDataLoaded_ = std::move(block); }
    std::function<bool()> isTopVCBlock() const override { return isTopVCBlock_; }
    void setIsTopVCBlock(std::function<bool()> block) override { isTopVCBlock_ = std::move(block); }

    void handle(const ErrorBuilder& error, ErrorHandlingTarget* target) override;

    // Re-checks the connection each time the application becomes active.
    void subscribeToAppActivity();

    AppActivityService* appActivityService() const { return appActivityService_.get(); }

private:
    void didBecomeActive();

    std::unique_ptr<AppActivityService> appActivityService_;
    bool dataLoadedOnce_ = false;
    std::function<void()> onDataLoaded_;
    std::function<bool()> isTopVCBlock_;
    // Lets the activity closure tell whether this handler still exists.
    std::shared_ptr<VyxErrorsHandlerImpl*> self_;
};
