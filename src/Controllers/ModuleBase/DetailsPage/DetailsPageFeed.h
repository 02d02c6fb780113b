#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoaderImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Platform/Core/MainQueue.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The live prices of a product details page, owned by the page's interactor: the product's one
// topic in 1 s batches, each batch re-posted to the main queue and handed to the interactor while
// it lives; in the background the feed stops and drops its facade, and back in the foreground it
// starts again only for a loaded page on top. The interactor is made with std::make_shared
// (Interactor derives from std::enable_shared_from_this<Interactor>); the batch and life-cycle
// handlers hold it weakly. Main thread only.
template<typename Interactor>
class DetailsPageFeed
{
public:
    // The feed's batch period, in seconds.
    static constexpr double kBatchInterval = 1.0;

    using Batch = std::vector<ProductUpdateModel>;

    struct Hooks {
        // The interactor's type name, which starts the log line of a feed error.
        QString ownerName;
        // The identifiers subscribed, read at every start.
        std::function<QStringList()> identifiers;
        // Whether the product has loaded and the page is the one on top.
        std::function<bool()> isLoadedPageOnTop;
        // Gets each batch, on the main queue.
        void (Interactor::*receive)(const Batch&) = nullptr;
    };

    // The hooks run only while the interactor owns the feed.
    DetailsPageFeed(Interactor& interactor, SocketsFacadeProvider provider,
                    std::unique_ptr<AppActivityService> appActivityService, Hooks hooks)
        : interactor_(interactor)
        , appActivityService_(std::move(appActivityService))
    {
        SocketsUpdatesLoaderImpl::Handlers handlers;
        handlers.identifiers = std::move(hooks.identifiers);
        handlers.products = [&interactor, receive = hooks.receive](const Batch& batch) {
            std::weak_ptr<Interactor> weakSelf = interactor.weak_from_this();
            MainQueue::async([weakSelf, receive, batch] {
                if (auto self = weakSelf.lock()) {
                    ((*self).*receive)(batch);
                }
            });
        };
        handlers.isOnTop = std::move(hooks.isLoadedPageOnTop);
        SocketsUpdatesLoaderImpl::Settings settings;
        settings.interval = kBatchInterval;
        settings.ownerName = std::move(hooks.ownerName);
        loader_ = std::make_unique<SocketsUpdatesLoaderImpl>(std::move(provider), settings, std::move(handlers));
    }

    DetailsPageFeed(const DetailsPageFeed&) = delete;
    DetailsPageFeed& operator=(const DetailsPageFeed&) = delete;

    SocketsUpdatesLoaderImpl& loader() { return *loader_; }
    const SocketsUpdatesLoaderImpl& loader() const { return *loader_; }

    // Routes the application's background and foreground to the feed; once, after the interactor
    // is shared.
    void observeAppActivity()
    {
        if (!appActivityService_) {
            return;
        }
        std::weak_ptr<Interactor> weakSelf = interactor_.weak_from_this();
        appActivityService_->setOnDidEnterBackground([weakSelf, this] {
            if (auto self = weakSelf.lock()) {
                loader_->didEnterBackground();
            }
        });
        appActivityService_->setOnWillEnterForeground([weakSelf, this] {
            if (auto self = weakSelf.lock()) {
                loader_->willEnterForeground();
            }
        });
    }

private:
    Interactor& interactor_;
    std::unique_ptr<SocketsUpdatesLoaderImpl> loader_;
    // Last: its registrations end before the loader goes.
    std::unique_ptr<AppActivityService> appActivityService_;
};
