/*
 * Loads the list of warrants once per request and runs the live feed for the ids it brought. A
 * loaded list passes through handleWarrants(), which stores the ids, starts the feed and then
 * reports to the output; a failure passes through handleError(). LiveListUpdates does the feed
 * work and comes back through the handlers set in the constructor. The object has to be owned by a
 * shared_ptr, since its callbacks rely on weak_from_this().
 */
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/Interactor/MostActiveInteractor.h"

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/Interactor/MostActiveInteractorOutput.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"

MostActiveInteractor::MostActiveInteractor(std::unique_ptr<WarrantsContentService> contentService,
                                           SocketsFacadeProvider socketsFacadeProvider,
                                           std::unique_ptr<AppActivityService> appActivityService)
    : contentService_(std::move(contentService))
    , appActivityService_(std::move(appActivityService))
{
    // The handlers hold the interactor weakly: the facade may outlive a call.
    LiveListUpdates::Handlers handlers;
    // Read at the time of the call, so the feed gets the ids of the latest list, or an empty list
    // before the first one.
    handlers.feed.identifiers = [this] { return warrantsIds_.value_or(QStringList()); };
    handlers.feed.products = [this](const std::vector<ProductUpdateModel>& batch) {
        if (auto self = weak_from_this().lock()) {
            if (auto out = output()) {
                out->receiveProductUpdates(batch);
            }
        }
    };
    // An output that has gone counts as a screen that is not on top.
    handlers.feed.isOnTop = [this] {
        auto out = output();
        return out && out->isViewOnTop();
    };
    LiveListUpdates::Settings settings;
    settings.feed.interval = kBatchInterval;
    settings.feed.ownerName = QStringLiteral("MostActiveInteractor");
    live_ = std::make_unique<LiveListUpdates>(std::move(socketsFacadeProvider), settings, std::move(handlers));
}

MostActiveInteractor::~MostActiveInteractor()
{
    // Ends the activity registrations while live_, which they were routed to, still exists. The
    // order of the fields gives the same result; the explicit reset keeps it if the fields are
    // moved.
    appActivityService_.reset();
}

void MostActiveInteractor::subscribeToAppActivity()
{
    if (appActivityService_) {
        live_->subscribeToAppActivity(*appActivityService_);
    }
}

void MostActiveInteractor::loadWarrants()
{
    // Both callbacks clear the flag, so a new request is possible after a success as well as after
    // a failure.
    if (loading_) {
        return;
    }
    loading_ = true;
    std::weak_ptr<MostActiveInteractor> weakSelf = weak_from_this();
    // Named as the subscriber: a list still being read when the screen closes is dropped.
    contentService_->loadMostActiveWarrants().subscribe(
        weakSelf,
        [weakSelf](std::vector<WarrantDomainModel> warrants) {
            if (auto self = weakSelf.lock()) {
                self->handleWarrants(std::move(warrants));
            }
        },
        [weakSelf](const ErrorBuilder& error) {
            if (auto self = weakSelf.lock()) {
                self->handleError(error);
            }
        });
}

void MostActiveInteractor::handleWarrants(std::vector<WarrantDomainModel> warrants)
{
    loading_ = false;
    QStringList ids;
    ids.reserve(qsizetype(warrants.size()));
    for (const WarrantDomainModel& warrant : warrants) {
        ids.append(warrant.id);
    }
    // Stored before startUpdates(), which does nothing without ids. An empty result is stored too:
    // hasWarrants() is then true, and the presenter does not ask again on the next appearance.
    warrantsIds_ = std::move(ids);
    auto out = output();
    if (!out) {
        return;
    }
    startUpdates();
    out->didLoadWarrants(warrants);
}

void MostActiveInteractor::handleError(const ErrorBuilder& error)
{
    // The ids are left alone. After a failed first load they are still unset, and that is how the
    // presenter knows to try again.
    loading_ = false;
    if (auto out = output()) {
        out->didFail(error);
    }
}

void MostActiveInteractor::setShown(bool shown)
{
    live_->setShown(shown);
}

void MostActiveInteractor::startUpdates()
{
    // Before the first list there is nothing to subscribe to; handleWarrants() calls this again
    // once the ids are known.
    if (warrantsIds_) {
        live_->start();
    }
}

void MostActiveInteractor::stopUpdates()
{
    live_->stop();
}
