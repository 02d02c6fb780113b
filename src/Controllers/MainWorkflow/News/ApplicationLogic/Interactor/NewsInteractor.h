#pragma once

#include "Controllers/MainWorkflow/News/ApplicationLogic/Interactor/NewsInteractorInput.h"
#include "Library/BaseModule/OfflineRetry.h"
#include "Library/BusinessLogic/Services/News/NewsUpdateSubscriber.h"

#include <memory>
#include <optional>

class ErrorBuilder;
class NewsContentService;
class NewsInteractorOutput;
class NewsUpdateSubscribe;

// Pages through the news (20 items a page, from page 0) and deletes items. Each page request
// keeps the page number it asked for: its reply replaces the rows exactly when that number is 0,
// a full page moves the paging to that number plus 1, and the loading flag clears in the same
// step, after the output heard of the page; so a reset while a page loads leaves that page an
// appended one, and no trigger in between asks for a page twice. A load refused or failed while
// the device is offline schedules one retry 3.0 seconds later (at most one is pending). A 401 or
// a failure of the HTTP client itself is not shown. The interactor subscribes to the news-update
// notifier (held weakly) when made and unsubscribes when destroyed; a news update starts again
// from the first page. Main thread only; made with std::make_shared (replies hold it weakly).
class NewsInteractor : public NewsInteractorInput,
                       public NewsUpdateSubscriber,
                       public std::enable_shared_from_this<NewsInteractor>
{
public:
    static constexpr int kPageSize = 20;

    struct Pagination {
        int start = 0;
        int page = 0;
        int count = kPageSize;
        bool hasMoreNext = true;
    };

    NewsInteractor(std::unique_ptr<NewsContentService> contentService,
                   std::weak_ptr<NewsUpdateSubscribe> newsUpdateNotifier);
    ~NewsInteractor() override;

    void setOutput(std::weak_ptr<NewsInteractorOutput> output) { output_ = std::move(output); }

    // NewsInteractorInput
    void resetPaging() override;
    void loadNews() override;
    void deleteNews(const QString& id) override;

    // NewsUpdateSubscriber
    void newsDidUpdate() override;

    const Pagination& pagination() const { return pagination_; }
    bool isLoadingData() const { return isLoadingData_; }
    const OfflineRetry& offlineRetry() const { return offlineRetry_; }

private:
    void retryWhileOffline();
    void didFail(const ErrorBuilder& error);

    std::weak_ptr<NewsInteractorOutput> output_;
    std::unique_ptr<NewsContentService> contentService_;
    std::weak_ptr<NewsUpdateSubscribe> newsUpdateNotifier_;
    Pagination pagination_;
    bool isLoadingData_ = false;
    // No product filter: all news.
    std::optional<QString> underlyingId_;
    bool handleForbidden_ = true;
    OfflineRetry offlineRetry_;
};
