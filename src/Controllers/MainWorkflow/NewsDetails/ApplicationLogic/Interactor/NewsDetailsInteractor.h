#pragma once

#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/Interactor/NewsDetailsInteractorInput.h"

#include <memory>
#include <optional>

class AppActivityService;
class ErrorBuilder;
class NewsContentService;
class NewsDetailsInteractorOutput;

// Loads the page's one news item and records its reading: a reading starts when the item
// arrives and, for a page that was not opened from a notification, again whenever the
// application becomes active with the page on top. The collector ends every reading when the
// page disappears or the application resigns active.
//
// Main thread only. Made with std::make_shared (its closures hold it weakly).
class NewsDetailsInteractor : public NewsDetailsInteractorInput,
                              public std::enable_shared_from_this<NewsDetailsInteractor>
{
public:
    // The readings go to the process's statistics collector.
    NewsDetailsInteractor(std::unique_ptr<NewsContentService> contentService,
                          std::unique_ptr<AppActivityService> appActivityService);
    ~NewsDetailsInteractor() override;

    void setOutput(std::weak_ptr<NewsDetailsInteractorOutput> output) { output_ = std::move(output); }

    void setNewsId(const std::optional<QString>& newsId) override { newsId_ = newsId; }
    void setSourceType(K::Stats::SourceType sourceType) override { sourceType_ = sourceType; }
    void loadNewsDetails() override;

    const std::optional<QString>& newsId() const { return newsId_; }
    K::Stats::SourceType sourceType() const { return sourceType_; }

private:
    void didBecomeActive();
    void handleError(const ErrorBuilder& error);
    void startReading(K::Stats::SourceType sourceType);

    std::weak_ptr<NewsDetailsInteractorOutput> output_;
    std::unique_ptr<NewsContentService> contentService_;
    std::unique_ptr<AppActivityService> appActivityService_;
    std::optional<QString> newsId_;
    K::Stats::SourceType sourceType_ = K::Stats::SourceType::nonSpecified;
};
