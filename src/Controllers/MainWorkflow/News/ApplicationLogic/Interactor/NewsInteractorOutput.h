#pragma once

#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"

#include <QString>

#include <vector>

class ErrorBuilder;

// What the news list's interactor tells its presenter, always on the main thread.
class NewsInteractorOutput
{
public:
    virtual ~NewsInteractorOutput() = default;

    // A page arrived, in the service's order; the first page replaces the rows.
    virtual void didLoadNews(const std::vector<NewsDomainModel>& news, bool isFirstPage) = 0;
    // The service deleted the item with this id.
    virtual void didDeleteNews(const QString& id) = 0;
    // A request failed with an error the user is shown.
    virtual void didFailLoading(const ErrorBuilder& error) = 0;
    // A load was refused, or failed in a way the user is not shown.
    virtual void hideLoading() = 0;
};
