/*
 * Loads one news item, reports the outcome to the output and starts the tracking of its reading. A
 * load ends in one of three ways: an item, an empty result or a failure. Client errors are
 * reported as empty, other errors as failures. The id and source type must be set before
 * loadNewsDetails(), which does not request anything without an id. The output is held weakly, and
 * an outcome it is no longer there for is not reported.
 */
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/Interactor/NewsDetailsInteractor.h"

#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/Interactor/NewsDetailsInteractorOutput.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Statistics/NewsTracker.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"

#include <cstdio>

namespace {

// Load failures the user is not told about go to the standard output, never to the log.
void printError(const ErrorBuilder& error)
{
    const QString text = QStringLiteral("News details: %1 %2 %3")
                             .arg(error.domain())
                             .arg(error.code())
                             .arg(error.localizedDescription());
    std::fputs(text.toUtf8().append('\n').constData(), stdout);
}

} // namespace

NewsDetailsInteractor::NewsDetailsInteractor(std::unique_ptr<NewsContentService> contentService,
                                             std::unique_ptr<AppActivityService> appActivityService)
    : contentService_(std::move(contentService))
    , appActivityService_(std::move(appActivityService))
{
}

NewsDetailsInteractor::~NewsDetailsInteractor() = default;

// Closures capture a weak pointer, so neither the activity service nor a running request keeps the
// interactor alive. The interactor must be owned by a `shared_ptr`: otherwise weak_from_this() is
// empty and every callback does nothing.
void NewsDetailsInteractor::loadNewsDetails()
{
    const std::weak_ptr<NewsDetailsInteractor> weakSelf = weak_from_this();
    // Registered before the id is checked, so an id set later still counts: didBecomeActive()
    // looks at it anew each time.
    appActivityService_->setOnDidBecomeActive([weakSelf] {
        if (const auto self = weakSelf.lock()) {
            self->didBecomeActive();
        }
    });
    if (!newsId_) {
        return;
    }
    // Reported before subscribing, so the output hears of the start before any result, even one
    // delivered during the subscription.
    if (const auto output = output_.lock()) {
        output->newsRequestStarted();
    }
    contentService_->loadNewsDetails(*newsId_).subscribe(
        [weakSelf](const std::optional<NewsDomainModel>& item) {
            // The locked pointer keeps the interactor alive until the callback is done, even if
            // the output lets go of it meanwhile.
            const auto self = weakSelf.lock();
            if (!self) {
                return;
            }
            const auto output = self->output_.lock();
            // An answer without an item is no error: the output is told that the page is empty,
            // and no reading starts.
            if (!item) {
                if (output) {
                    output->newsRequestEndedEmpty();
                }
                return;
            }
            if (output) {
                output->didLoadNews(*item);
            }
            // Checked again because the id may have been cleared while the request ran, and
            // startReading() dereferences it. The reading starts even if the output is gone.
            if (self->newsId_) {
                self->startReading(self->sourceType_);
            }
        },
        [weakSelf](const ErrorBuilder& error) {
            if (const auto self = weakSelf.lock()) {
                self->handleError(error);
            }
        });
}

// Prints the error first, so it is printed even when there is no output left to tell.
void NewsDetailsInteractor::handleError(const ErrorBuilder& error)
{
    printError(error);
    const auto output = output_.lock();
    if (!output) {
        return;
    }
    // A client error is shown to the user as an empty page, not as a failure; the early return
    // keeps the output from being told both.
    if (NetworkTransport::isClientError(error)) {
        output->newsRequestEndedEmpty();
        return;
    }
    output->didFailLoadingNews(error);
}

// Starts a further reading only if the page is on top, has an id and was not opened from a push
// notification. The reading is recorded as `nonSpecified` whatever the page's own source type,
// since this time the user came back to a page already open.
void NewsDetailsInteractor::didBecomeActive()
{
    const auto output = output_.lock();
    if (output && output->isShownOnTop() && sourceType_ != K::Stats::SourceType::pushNotification && newsId_) {
        startReading(K::Stats::SourceType::nonSpecified);
    }
}

// Needs a set `newsId_`; both callers check it first. Each call hands the collector a new tracker.
void NewsDetailsInteractor::startReading(K::Stats::SourceType sourceType)
{
    ZELStatistics::shared().startNewsTracking(std::make_shared<NewsTracker>(*newsId_, sourceType));
}
