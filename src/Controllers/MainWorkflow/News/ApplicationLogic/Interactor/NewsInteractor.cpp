/*
 * Loads news one page at a time, deletes items and passes the results to a weakly held output. The
 * paging state and isLoadingData_ together decide whether loadNews sends a request, and the
 * replies update both. News updates and offline retries go through the same loadNews, so the same
 * check holds for them. A reply that arrives after the interactor is destroyed does nothing.
 */
#include "Controllers/MainWorkflow/News/ApplicationLogic/Interactor/NewsInteractor.h"

#include "Controllers/MainWorkflow/News/ApplicationLogic/Interactor/NewsInteractorOutput.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/News/NewsUpdateSubscribe.h"
#include "Library/Constants/Errors/ErrorBuilder.h"
#include "Library/Logger/Logger.h"

NewsInteractor::NewsInteractor(std::unique_ptr<NewsContentService> contentService,
                               std::weak_ptr<NewsUpdateSubscribe> newsUpdateNotifier)
    : contentService_(std::move(contentService))
    , newsUpdateNotifier_(std::move(newsUpdateNotifier))
{
    // The notifier receives a raw pointer to this object, so the destructor has to unsubscribe it.
    // If the notifier is already gone, no subscription is made.
    if (const auto notifier = newsUpdateNotifier_.lock()) {
        notifier->subscribe(this);
    }
}

NewsInteractor::~NewsInteractor()
{
    if (const auto notifier = newsUpdateNotifier_.lock()) {
        notifier->unsubscribe(this);
    }
}

void NewsInteractor::resetPaging()
{
    // isLoadingData_ is left alone: a page in flight still blocks loadNews after a reset, and its
    // reply then sets the paging from its own number. If page 2 is in flight and comes back full,
    // the next page is 3, not 0.
    pagination_.hasMoreNext = true;
    pagination_.start = 0;
    pagination_.page = 0;
}

void NewsInteractor::loadNews()
{
    // A refused load still has to call hideLoading, because the presenter turns its activity
    // indicator on before it asks.
    if (!pagination_.hasMoreNext || isLoadingData_) {
        retryWhileOffline();
        if (const auto output = output_.lock()) {
            output->hideLoading();
        }
        return;
    }
    isLoadingData_ = true;
    const int page = pagination_.page;
    const int count = pagination_.count;
    const NewsContentService::Paging paging { { K::ApiRoutes::Pagination::page, QString::number(page) },
                                              { K::ApiRoutes::Pagination::count, QString::number(count) } };
    const std::weak_ptr<NewsInteractor> weakSelf = weak_from_this();
    contentService_->loadNews(underlyingId_, paging, handleForbidden_)
        .subscribe(
            weakSelf,
            [weakSelf, page, count](const std::vector<NewsDomainModel>& news) {
                const auto self = weakSelf.lock();
                if (!self) {
                    return;
                }
                // The page this request asked for decides, whatever the paging reads now.
                if (const auto output = self->output_.lock()) {
                    output->didLoadNews(news, page == 0);
                }
                // A page shorter than the count is taken as the last. With a count of 20, 20 items
                // on page 0 lead to page 1 and start 20, while 19 items end the paging. A total
                // that is an exact multiple of 20 costs one more request, which brings an empty
                // page.
                self->pagination_.hasMoreNext = int(news.size()) >= count;
                if (self->pagination_.hasMoreNext) {
                    self->pagination_.page = page + 1;
                    self->pagination_.start = self->pagination_.page * count;
                }
                // Clearing the flag last means that a loadNews called from inside didLoadNews is
                // refused, as the page number may not have moved yet.
                self->isLoadingData_ = false;
            },
            [weakSelf](const ErrorBuilder& error) {
                if (const auto self = weakSelf.lock()) {
                    self->didFail(error);
                }
            });
}

void NewsInteractor::didFail(const ErrorBuilder& error)
{
    Logger::log(
        [&] {
            return QStringLiteral("News page failed: %1 %2 (%3)")
                .arg(error.domain())
                .arg(error.code())
                .arg(error.localizedDescription());
        },
        Logger::LogType::apiError, Logger::Level::error);
    const auto output = output_.lock();
    // These failures end quietly, with no error shown and no retry scheduled. The paging has not
    // moved, so the next loadNews asks for the same page.
    if (NetworkTransport::isClientError(error) || error.code() == int(K::ErrorsConstant::unauthorized)) {
        if (output) {
            output->hideLoading();
        }
        isLoadingData_ = false;
        return;
    }
    // The retry runs later, when the flag below has cleared; unless the paging changes meanwhile,
    // it asks for the page that failed.
    retryWhileOffline();
    if (output) {
        output->didFailLoading(error);
    }
    isLoadingData_ = false;
}

void NewsInteractor::retryWhileOffline()
{
    // The retry asks for the next page as a trigger would: a page still loading then refuses it,
    // so that no page is asked for twice.
    offlineRetry_.retryWhileOffline([weakSelf = weak_from_this()] {
        if (const auto self = weakSelf.lock()) {
            self->loadNews();
        }
    });
}

void NewsInteractor::deleteNews(const QString& id)
{
    // Deletion neither reads nor sets the loading flag and leaves the paging as it is, so it can
    // run beside a page load. The id is captured by value, since the reply may outlive the
    // caller's reference.
    const std::weak_ptr<NewsInteractor> weakSelf = weak_from_this();
    contentService_->deleteNews(id).subscribe(
        [weakSelf, id](const Unit&) {
            if (const auto self = weakSelf.lock()) {
                if (const auto output = self->output_.lock()) {
                    output->didDeleteNews(id);
                }
            }
        },
        [weakSelf](const ErrorBuilder& error) {
            // A failed deletion goes straight to the output, without the quiet cases and the
            // offline retry that didFail has for pages.
            if (const auto self = weakSelf.lock()) {
                if (const auto output = self->output_.lock()) {
                    output->didFailLoading(error);
                }
            }
        });
}

void NewsInteractor::newsDidUpdate()
{
    // The reset has to come first: without it loadNews would ask for the page after the last one
    // loaded, or be refused once the last page was reached.
    resetPaging();
    loadNews();
}
