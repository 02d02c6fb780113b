#pragma once

#include "Library/BusinessLogic/Services/Statistics/Stats.h"

#include <QString>

#include <optional>

// The news page's interactor as its presenter sees it.
class NewsDetailsInteractorInput
{
public:
    virtual ~NewsDetailsInteractorInput() = default;

    virtual void setNewsId(const std::optional<QString>& newsId) = 0;
    virtual void setSourceType(K::Stats::SourceType sourceType) = 0;

    // Starts listening for the application becoming active, then loads the item once (nothing
    // without an id).
    virtual void loadNewsDetails() = 0;
};
