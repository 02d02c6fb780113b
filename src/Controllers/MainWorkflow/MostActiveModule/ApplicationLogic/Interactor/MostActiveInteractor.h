#pragma once

#include "MostActiveInteractorInput.h"

#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class AppActivityService;
class MostActiveInteractorOutput;
class WarrantsContentService;

// Loads the most-traded warrants, sorted as they arrive, and keeps their traded volumes live
// through the feed while the tab is shown (LiveListUpdates without a refresh). Main thread only.
class MostActiveInteractor : public MostActiveInteractorInput, public std::enable_shared_from_this<MostActiveInteractor>
{
public:
    // The feed's batch period of this list, in seconds.
    static constexpr double kBatchInterval = 3.0;

    MostActiveInteractor(std::unique_ptr<WarrantsContentService> contentService,
                         SocketsFacadeProvider socketsFacadeProvider,
                         std::unique_ptr<AppActivityService> appActivityService);
    ~MostActiveInteractor() override;

    void setOutput(std::weak_ptr<MostActiveInteractorOutput> output) { output_ = std::move(output); }
    // Routes the application's background and foreground here.
    void subscribeToAppActivity();

    void loadWarrants() override;
    void setShown(bool shown) override;
    bool hasWarrants() const override { return warrantsIds_.has_value(); }
    bool isLoading() const override { return loading_; }
    void startUpdates() override;
    void stopUpdates() override;

    const std::optional<QStringList>& warrantsIds() const { return warrantsIds_; }
    const LiveListUpdates& liveUpdates() const { return *live_; }

private:
    void handleWarrants(std::vector<WarrantDomainModel> warrants);
    void handleError(const ErrorBuilder& error);
    std::shared_ptr<MostActiveInteractorOutput> output() const { return output_.lock(); }

    std::unique_ptr<WarrantsContentService> contentService_;
    std::unique_ptr<LiveListUpdates> live_;
    std::optional<QStringList> warrantsIds_;
    bool loading_ = false;
    std::weak_ptr<MostActiveInteractorOutput> output_;
    // Last: its registrations end before the fields above go.
    std::unique_ptr<AppActivityService> appActivityService_;
};
