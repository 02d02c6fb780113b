#pragma once

#include <QString>

// The news list's business side as its presenter sees it.
class NewsInteractorInput
{
public:
    virtual ~NewsInteractorInput() = default;

    // Starts again from the first page: more pages follow, page 0.
    virtual void resetPaging() = 0;
    // Loads the next page; refused (the loading indicator hidden, an offline retry scheduled when
    // the device is offline) while a page loads or after the last page.
    virtual void loadNews() = 0;
    // Deletes the item on the service; the rows go only once the service has confirmed.
    virtual void deleteNews(const QString& id) = 0;
};
