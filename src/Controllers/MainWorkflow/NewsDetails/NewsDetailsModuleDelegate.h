#pragma once

#include <QString>

// What the news page tells the list that opened it.
class NewsDetailsModuleDelegate
{
public:
    virtual ~NewsDetailsModuleDelegate() = default;

    // The item with this id (the loaded item's own id) is shown: the list marks it as read.
    virtual void didReadNews(const QString& id) = 0;
};
