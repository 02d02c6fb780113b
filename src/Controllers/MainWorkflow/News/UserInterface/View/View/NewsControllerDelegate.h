#pragma once

#include <QString>

// What the news list's table tells its view controller.
class NewsControllerDelegate
{
public:
    virtual ~NewsControllerDelegate() = default;

    // A row was tapped: its item's id.
    virtual void didSelectNews(const QString& id) = 0;
    // The last row is about to show: the next page, if any, is wanted.
    virtual void willDisplayLastRow() = 0;
};
