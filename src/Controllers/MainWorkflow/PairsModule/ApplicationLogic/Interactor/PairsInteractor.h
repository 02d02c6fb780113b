#pragma once

#include "PairsInteractorInput.h"

#include "Library/BaseModule/LiveListUpdates.h"

#include <QStringList>

#include <memory>
#include <optional>

class AppActivityService;
class PairContentService;
class PairsInteractorOutput;

// Loads the pairs of the selected currency and keeps their prices live through the feed in its
// fast mode. An answer or a failure for a currency no longer selected is dropped; a load that
// failed offline is tried once more 3 s later with the currency selected then. Every load restarts
// the feed for its rows, whether or not the page shows. Main thread only.
class PairsInteractor : public PairsInteractorInput, public std::enable_shared_from_this<PairsInteractor>
{
public:
    PairsInteractor(K::Pairs::ContentType type, std::unique_ptr<PairContentService> service,
                    SocketsFacadeProvider socketsFacadeProvider,
                    std::unique_ptr<AppActivityService> appActivityService);
    ~PairsInteractor() override;

    void setOutput(std::weak_ptr<PairsInteractorOutput> output) { output_ = std::move(output); }
    // Routes the application's background and foreground here.
    void subscribeToAppActivity();

    void loadPairs(K::Pairs::Currency currency) override;
    K::Pairs::Currency currency() const override { return currency_; }
    K::Pairs::ContentType type() const override { return type_; }
    void startUpdates() override;
    void stopUpdates() override;

    const LiveListUpdates& liveUpdates() const { return *live_; }

private:
    void handlePairs(K::Pairs::Currency currency, std::vector<K::Pairs::PairType> pairs);
    void handleLoadError(K::Pairs::Currency currency, const ErrorBuilder& error);
    std::shared_ptr<PairsInteractorOutput> output() const { return output_.lock(); }

    K::Pairs::ContentType type_;
    std::unique_ptr<PairContentService> service_;
    std::unique_ptr<LiveListUpdates> live_;
    std::optional<QStringList> pairIds_;
    K::Pairs::Currency currency_ = K::Pairs::Currency::chf;
    std::weak_ptr<PairsInteractorOutput> output_;
    // Last: its registrations end before the fields above go.
    std::unique_ptr<AppActivityService> appActivityService_;
};
